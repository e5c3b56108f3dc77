// The engineering panel beside the main window's page area: a table of the standard parts of
// the visible page's last computation and the curves of its design. A button in the free cell
// of the navigation column and F9 show and hide it; the choice is remembered ("panel/visible").
// Hidden, the window is as it always was; shown, the window grows to its right by the panel.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ohm {
class CMainDlg;
namespace eng {
class PanelController;
struct PanelModel;
}  // namespace eng
}  // namespace ohm

namespace ohm::qt {

class CurveChart;
class DialogWindow;
class QtDialogView;

class EngineeringPanel : public QObject {
 public:
  // `remember`: read and write the shown or hidden state in the user's settings (the
  // screenshot tool and the tests leave them alone).
  EngineeringPanel(CMainDlg& main, DialogWindow& window, QtDialogView& view, bool remember = true);
  ~EngineeringPanel() override;

  void SetVisible(bool visible);
  bool IsVisible() const { return m_visible; }
  // Shows what the visible page's panel holds now.
  void Refresh();

  // The widgets, for tests and screenshots (the panel's own are null until it first shows).
  QWidget* Panel() const { return m_panel; }
  QPushButton* Toggle() const { return m_toggle; }
  QTableWidget* Table() const { return m_table; }
  CurveChart* Chart() const { return m_chart; }

  static constexpr int kWidth = 460;  // pixels at the right of the window

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets();
  void PlaceToggle();
  void PlacePanel();
  void FillTable(const eng::PanelModel* model);
  void CopyTable();
  void Export(const QString& kind);

  CMainDlg& m_main;
  DialogWindow& m_window;
  QtDialogView& m_view;
  std::unique_ptr<eng::PanelController> m_controller;
  QPushButton* m_toggle = nullptr;
  QWidget* m_panel = nullptr;
  QLabel* m_title = nullptr;
  QLabel* m_note = nullptr;
  QTableWidget* m_table = nullptr;
  CurveChart* m_chart = nullptr;
  QWidget* m_chartHolder = nullptr;
  QWidget* m_buttons = nullptr;
  QPushButton* m_copy = nullptr;
  std::vector<QPushButton*> m_exports;  // PNG, SVG, CSV
  bool m_visible = false;
  bool m_remember;
  const eng::PanelModel* m_shown = nullptr;
  int m_shownPage = 0;
  bool m_dirty = true;
};

}  // namespace ohm::qt
