// The engineering panel on Windows: a pane at the right of the main window with the standard
// parts of the visible page's last computation and the curves of its design, drawn from the
// core's panel view (PanelSource). The button "工程面板" in the free cell of the navigation
// column and F9 show and hide it; the window grows by the pane's width so that the page keeps
// its size, and the choice is remembered with the window. The chart is drawn with GDI+
// (anti-aliased lines, the view's ticks and labels, the roles' colours, markers, the set's band),
// the tables are list views; the pane copies its table and exports the chart as PNG and the
// panel as CSV.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win32/model_bridge.h"
#include "win32/windows_api.h"

namespace ohm::win32 {

class DialogWindow;

class EngineeringPanel {
 public:
  // `notice` tells the user what could not be done (a file not written).
  EngineeringPanel(DialogWindow& main, std::function<void(const std::wstring&)> notice);
  ~EngineeringPanel();
  EngineeringPanel(const EngineeringPanel&) = delete;
  EngineeringPanel& operator=(const EngineeringPanel&) = delete;

  // Whether the user wants the panel (F9, the button); the pane shows on pages with a panel.
  void SetWanted(bool wanted);
  bool Wanted() const { return m_wanted; }
  void Toggle();
  bool PaneShown() const { return m_paneShown; }
  // Shows what the visible page's panel holds now.
  void Refresh();
  // The pane's width at the window's zoom, while it shows (for the size remembered).
  int PaneWidth() const;

  // What the pane shows, read back from its windows where it can be: the title, the table's
  // cells from the list view, the series as drawn, the note lines.
  struct Shown {
    bool paneShown = false;
    bool buttonEnabled = false;
    bool buttonChecked = false;
    std::string title;
    PanelTable table;
    std::vector<PanelSeries> series;
    std::vector<std::string> notes;
    RECT pane{};
  };
  Shown Read() const;

  // The table as "复制表格" puts it on the clipboard: the header, then the selected rows (every
  // row when none is selected), tab-separated.
  std::wstring TableText() const;
  // Writes the export of `kind` ("png" or "csv") to `path`; false when it could not.
  bool ExportTo(const std::string& kind, const std::wstring& path) const;

  static constexpr int kBaseWidth = 520;  // the pane at zoom 1

 private:
  static LRESULT CALLBACK PaneProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ChartProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Build();
  void Layout();
  void ShowPane(bool shown);
  void UpdateButton();
  void FillTables();
  void FillList(HWND list, const PanelTable& table, int selected);
  void DrawButton(const DRAWITEMSTRUCT& item) const;
  void Export(const std::string& kind);
  void CopyTable();
  double Scale() const;

  DialogWindow& m_main;
  std::function<void(const std::wstring&)> m_notice;
  std::unique_ptr<PanelSource> m_source;
  PanelShown m_view;
  HWND m_button = nullptr;
  HWND m_pane = nullptr;
  HWND m_title = nullptr;
  HWND m_chart = nullptr;
  HWND m_table = nullptr;
  HWND m_sets = nullptr;
  HWND m_checks = nullptr;
  HWND m_notes = nullptr;
  HWND m_copy = nullptr;
  HWND m_png = nullptr;
  HWND m_csv = nullptr;
  bool m_wanted = false;
  bool m_paneShown = false;
  bool m_filling = false;
  unsigned long long m_gdiplusToken = 0;
};

}  // namespace ohm::win32
