// The engineering panel: a pane at the right of the main window with the standard parts of the
// visible page's last computation and the curves of its design. A button in the free cell of
// the navigation column and F9 show and hide it; the choice is remembered ("panel/visible").
//
// The pane scales with the window's zoom like the page beside it (its fonts, lines and markers)
// and takes its share of a larger window; the handle between page and pane moves that border
// (its width is remembered, "window/<template>/panel"), and a second splitter parts the chart
// from the table. On a page without a panel the pane is not there at all and the button is
// greyed with the reason in its tooltip. F6 steps the focus through the navigation, the page and
// the pane; Tab reaches the pane's button, table and buttons after the page's last control.
#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qt/panel_drawing.h"
#include "qt/panel_export.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QTabWidget;
class QSplitter;
class QTableWidget;
class QWidget;

namespace ohm {
class CDialog;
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

// An event filter made of a function.
class KeyFilter : public QObject {
 public:
  explicit KeyFilter(std::function<bool(QObject*, QEvent*)> filter) : m_filter(std::move(filter)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return m_filter(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> m_filter;
};

// The panel's button: checkable, and drawn checked in a way of its own (raised, with a bar in
// the highlight colour), so that it never looks like the pressed button of the page on show.
class PanelToggle : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class EngineeringPanel : public QObject {
 public:
  // `remember`: read and write the shown or hidden state and the pane's width in the user's
  // settings (the screenshot tool and the tests leave them alone).
  EngineeringPanel(CMainDlg& main, DialogWindow& window, QtDialogView& view, bool remember = true);
  ~EngineeringPanel() override;

  // Whether the user wants the panel (F9, the button); the pane shows on pages with a panel.
  void SetVisible(bool visible);
  bool IsVisible() const { return m_visible; }
  // Whether the pane is on screen now.
  bool PaneShown() const { return m_paneShown; }
  // Shows what the visible page's panel holds now.
  void Refresh();
  // The host placed the window at a remembered size: the pane's width is added when it shows.
  void WindowPlaced();
  // The window's size without the pane, as the host remembers it.
  QSize SizeWithoutPane(QSize size) const;

  // The pane's width at zoom 1 (the handle sets it).
  int BaseWidth() const { return m_baseWidth; }
  void SetBaseWidth(int pixels);

  // F6: the focus to the next (or previous) of navigation, page and pane.
  void CycleFocus(bool forward);

  // The table as "复制表格" and Ctrl+C put it on the clipboard: the header, then the selected
  // rows (every row when none is selected), tab-separated.
  QString TableText() const;
  // Exports: `kind` is "png", "svg", "csv" or "pdf". The path the file dialog suggests (the
  // documents folder, a name made from the page's), and writing to a path.
  QString SuggestedPath(const QString& kind) const;
  bool ExportTo(const QString& kind, const QString& path) const;
  // Asks where to save (a file dialog unless replaced, as the tests do) and writes there.
  using FileChooser =
      std::function<QString(const QString& title, const QString& suggested, const QString& filter)>;
  void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

  // The widgets, for tests and screenshots (the panel's own are null until it first shows).
  QWidget* Panel() const { return m_panel; }
  QPushButton* Toggle() const { return m_toggle; }
  QTableWidget* Table() const { return m_table; }
  // What a builder buys, in its window ("选购…"): the tabs 标准组, 检查 and 面板输入, the table of
  // standard sets (a click on a row draws that set over the ideal response), the checks, and
  // the panel's own inputs as fields.
  QDialog* BuyWindow() const { return m_buyWindow; }
  QTabWidget* Tabs() const { return m_tabs; }
  QTableWidget* SetsTable() const { return m_sets; }
  QTableWidget* ChecksTable() const { return m_checks; }
  QLineEdit* InputField(const std::string& name) const;
  CurveChart* Chart() const { return m_chart; }
  QSplitter* Splitter() const { return m_split; }
  QWidget* Handle() const { return m_handle; }
  std::vector<QPushButton*> Buttons() const;  // "复制表格", "导出"
  // The entry of the export menu for "png", "svg", "csv" or "pdf".
  QAction* ExportAction(const QString& kind) const;

  static constexpr int kDefaultWidth = 520;  // the pane at zoom 1
  static constexpr int kMinWidth = 300;
  static constexpr int kTableRows = 6;  // the most rows the table shows at its default height

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets();
  void PlaceToggle();
  void PlacePanel();
  void ShowPane(bool shown);
  void UpdateToggle();
  void ApplyScale();
  void FillTable(const TableContent& table);
  void FillBuy(const eng::PanelView& view);
  void BuildInputs(QWidget* page);
  void InputEdited(const std::string& name);
  // The chart again for its present size (`sameCurves`: only the room changed).
  void FillChart(bool sameCurves = false);
  void ShowChart(const ChartContent& content, bool sameCurves);
  bool DarkWindow() const;
  void CopyTable();
  void Export(const QString& kind);
  ExportContent Contents() const;
  bool HandleTab(QWidget* focus, bool forward);
  std::vector<QWidget*> PaneStops() const;
  void DragHandle(int globalX);

  CMainDlg& m_main;
  DialogWindow& m_window;
  QtDialogView& m_view;
  std::unique_ptr<eng::PanelController> m_controller;
  std::unique_ptr<KeyFilter> m_tabFilter;
  PanelToggle* m_toggle = nullptr;
  QWidget* m_panel = nullptr;
  QWidget* m_handle = nullptr;
  QLabel* m_title = nullptr;
  QSplitter* m_split = nullptr;
  QWidget* m_chartBox = nullptr;
  CurveChart* m_chart = nullptr;
  QLabel* m_readout = nullptr;
  QTableWidget* m_table = nullptr;
  QDialog* m_buyWindow = nullptr;
  QPushButton* m_buy = nullptr;
  QTabWidget* m_tabs = nullptr;
  QTableWidget* m_sets = nullptr;
  QLabel* m_setNote = nullptr;
  QTableWidget* m_checks = nullptr;
  std::vector<std::pair<std::string, QLineEdit*>> m_inputs;
  QLabel* m_inputError = nullptr;
  QLabel* m_note = nullptr;
  QLabel* m_warning = nullptr;
  QWidget* m_buttons = nullptr;
  QPushButton* m_copy = nullptr;
  QPushButton* m_export = nullptr;        // with a menu:
  std::vector<QAction*> m_exportActions;  // PNG, SVG, CSV, PDF
  FileChooser m_chooseFile;
  bool m_visible = false;
  bool m_paneShown = false;
  bool m_remember;
  int m_baseWidth = kDefaultWidth;
  int m_tableBase = 0;  // the table's height at zoom 1 in the chart/table splitter; 0: default
  double m_scale = 0;   // the zoom the pane's sizes were last set for
  const eng::PanelModel* m_shown = nullptr;
  int m_shownPage = 0;
  bool m_dirty = true;
  bool m_buyStale = true;  // the 选购 window not filled since the last refresh
  bool m_placing = false;
};

}  // namespace ohm::qt
