// The generic renderer: turns any dialog model into Qt widgets and keeps the two in step.
// Model changes (texts, states, pages shown and hidden) update the widgets; clicks, typing,
// list picks, keys and focus changes go to the model's User* entry points, which run the same
// code the scenario runner and the tests run. Nothing here knows any particular page.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "dialog/dialog.h"
#include "dialog/text_fit.h"
#include "qt/text_measure.h"

namespace ohm::qt {

class QtDialogView : public QObject, public DialogView {
 public:
  // Builds the widgets of `dialog` in `root` (a top-level window, or the widget that stands for
  // a child dialog), then those of every child dialog inside the control that holds it.
  QtDialogView(CDialog& dialog, QWidget* root);
  ~QtDialogView() override;

  CDialog& Dialog() const { return m_dialog; }
  QWidget* Root() const { return m_root; }
  QWidget* WidgetFor(int controlId) const;
  // The view of a child dialog; null while the child has never been shown.
  QtDialogView* ChildView(const CDialog& child) const;

  void ControlChanged(int controlId, unsigned changes) override;
  void WindowChanged() override;
  void ChildWindowChanged(CDialog& child) override;

  // Moves the keyboard focus to the widget of a control (the model decided it).
  void FocusControl(int controlId);

  // Zoom: every control, font and picture of this dialog and of the dialogs inside it drawn at
  // `zoom` times the template's size, the controls of a top-level window shifted by `offset`.
  void SetZoom(double zoom, QPoint offset = QPoint());
  // Fits every text of this dialog and of the dialogs inside it again (measured afresh where
  // a memo was emptied).
  void Refit();
  double Zoom() const { return m_zoom; }
  // A template rectangle in pixels at the current zoom.
  QRect Scaled(const QRect& rect) const;
  // The size of the dialog at zoom 1.
  QSize BaseSize() const;
  // A top-level window: a pane at its right edge that holds something of the window's own (the
  // engineering panel), `basePixels` wide at zoom 1. The zoom fits the dialog and the pane side
  // by side, and the pane scales with it: of a window wider or narrower than that the pane takes
  // its share, basePixels / (dialog width + basePixels). 0: no pane.
  void SetReservedRight(int basePixels);
  int ReservedRightBase() const { return m_reservedBase; }
  // The pane's width in pixels now.
  int ReservedRight() const { return m_reservedRight; }

  // The text of the page on show in this dialog (or of the dialog itself when it shows no
  // page), as "复制本页" puts it on the clipboard.
  QString ShownPageText() const;
  void CopyShownPage() const;

  static QtDialogView* ViewOf(const CDialog& dialog);
  // The dialog and control a widget belongs to, if it is one of ours.
  static bool FindControlOf(QWidget* widget, CDialog** dialog, int* controlId);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    QWidget* widget;
    std::size_t index;  // in the template, and in the fitting rules
  };

  void BuildControl(ControlState& control);
  void Place(const Placed& placed);
  void PlaceWidget(QWidget* widget);
  void FitEditText(QLineEdit* edit);
  void FitToWindow();
  void ShowCurrentPage();
  void NameFields();
  QtDialogView& BuildChild(CDialog& child);
  void Sync(const ControlState& control, QWidget* widget, unsigned changes);
  void ShowSystemMenu(const QPoint& globalPosition);
  void ShowContextMenu(QWidget* widget, const QPoint& globalPosition);
  void AddCopyPage(QMenu& menu) const;
  QtDialogView& TopView();
  int ControlIdOf(QObject* object) const;

  CDialog& m_dialog;
  QWidget* m_root;
  std::map<int, QWidget*> m_widgets;
  std::vector<QWidget*> m_stacking;  // every control's widget, in tab order, while building
  std::vector<Placed> m_placed;
  std::unique_ptr<QtTextMeasure> m_measure;  // the dialog's font at the current zoom
  std::unique_ptr<TextFit> m_fit;
  double m_zoom = 1.0;
  QPoint m_offset;
  int m_reservedBase = 0;
  int m_reservedRight = 0;
  std::vector<std::unique_ptr<QWidget>> m_childRoots;
  std::vector<std::unique_ptr<QtDialogView>> m_children;
  bool m_syncing = false;
  bool m_namingQueued = false;
};

// Whether the widget shows its control enabled. A greyed field is drawn with the palette's
// greyed colours but stays enabled for Qt, so that its text can still be selected and copied;
// it takes no focus and no typing.
bool ShownEnabled(const QWidget* widget);
// Whether a field is read-only for the model (a greyed field is read-only for Qt as well).
bool ShownReadOnly(const QLineEdit* edit);

// The top-level window of a dialog run modally. The close box and Qt's own cancel paths go to
// the model, which decides whether the dialog ends.
// It can be resized: the content zooms with it, and Ctrl+= / Ctrl+- / Ctrl+0 step the zoom.
class DialogWindow : public QDialog {
 public:
  DialogWindow(CDialog& dialog, QWidget* parent);
  void reject() override;

  // Resizes the window to show the dialog at `zoom` (kept within the screen).
  void ZoomTo(double zoom);
  // One step of the zoom ladder up (+1) or down (-1).
  void ZoomStep(int direction);
  // Never smaller than the layout: below it a 10-point face falls under 8 pixels.
  static constexpr double kMinZoom = 1.0;
  static constexpr double kMaxZoom = 4.0;

 private:
  CDialog& m_dialog;
};

}  // namespace ohm::qt
