// Panel refresh benchmark (not a test): the time from a click on a page's compute button to
// the panel redrawn (model, table, chart, paint), with the panel shown, against the same click
// with the panel hidden; median of 50 clicks for each page with curves; and before them the
// panel's first show on a page that has computed (its widgets built, filled and painted).
//   build/src/qt/ohmbox-panel-bench        (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/main_dlg.h"
#include "drive/scenario_engine.h"
#include "qt/dialog_view.h"
#include "qt/engineering_panel.h"
#include "qt/qt_host.h"

namespace {

struct Case {
  int page;
  const char* steps;  // everything but the last click, which is timed
  int calc;
};

const Case kCases[] = {
    {158, R"([{"set":1322,"value":"10000"},{"set":1321,"value":"1000"}])", 1324},
    {149, R"([{"set":1160,"value":"10000"},{"set":1148,"value":"10000"},{"set":1150,"value":"1"}])",
     1151},
    {157, R"([{"set":1303,"value":"3000"},{"set":1178,"value":"8"},{"set":1304,"value":"3000"},
              {"set":1179,"value":"8"},{"click":1302}])",
     1309},
    {161, R"([{"set":1357,"value":"400"},{"set":1358,"value":"8"},{"set":1385,"value":"600"},
              {"set":1386,"value":"6"},{"set":1374,"value":"3000"},{"set":1375,"value":"6"},
              {"set":1359,"value":"5000"},{"set":1360,"value":"4"},{"click":1371}])",
     1361},
    {156, R"([{"set":1279,"value":"20"},{"set":1280,"value":"80"},{"set":1281,"value":"40"},
              {"set":1282,"value":"0.4"},{"set":1283,"value":"50"},{"set":1299,"value":"70"}])",
     1193},
    {166, R"([{"set":1389,"value":"8"},{"set":1388,"value":"5000"}])", 1393},
};

double MedianClickMs(ohm::CDialog& page, int calc, QWidget& window) {
  std::vector<double> times;
  for (int i = 0; i < 50; ++i) {
    QElapsedTimer timer;
    timer.start();
    page.UserClick(calc);
    QApplication::processEvents();
    window.repaint();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  if (qEnvironmentVariableIsSet("OHMBOX_BENCH_TRACE")) {
    std::fprintf(stderr, "first %.2f last %.2f\n", times.front(), times.back());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ohm::qt::QtHost host;
  ohm::CMainDlg main;
  main.InitWindow();
  ohm::qt::DialogWindow window(main, nullptr);
  ohm::qt::QtDialogView view(main, &window);
  ohm::qt::EngineeringPanel panel(main, window, view, /*remember=*/false);
  window.show();
  // The panel's first show on a page that has computed: its widgets built, the table and the
  // chart filled, the window painted.
  {
    const Case& first = kCases[0];
    main.ShowPage(first.page);
    ohm::CDialog& page = *main.FindPage(first.page);
    for (const auto& step : nlohmann::json::parse(first.steps)) {
      ohm::drive::ApplyStep(main, page, step);
    }
    page.UserClick(first.calc);
    QApplication::processEvents();
    window.repaint();
    QElapsedTimer timer;
    timer.start();
    panel.SetVisible(true);
    QApplication::processEvents();
    window.repaint();
    std::printf("first show of the panel (page %d): %.2f ms\n", first.page,
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
    panel.SetVisible(false);
    QApplication::processEvents();
  }
  std::printf("page  hidden (ms)  shown (ms)  panel's share (ms)\n");
  const int only = argc > 1 ? std::atoi(argv[1]) : 0;
  for (const Case& c : kCases) {
    if (only != 0 && c.page != only) continue;
    main.ShowPage(c.page);
    ohm::CDialog& page = *main.FindPage(c.page);
    for (const auto& step : nlohmann::json::parse(c.steps)) ohm::drive::ApplyStep(main, page, step);
    QApplication::processEvents();
    panel.SetVisible(false);
    const double hidden = MedianClickMs(page, c.calc, window);
    panel.SetVisible(true);
    const double shown = MedianClickMs(page, c.calc, window);
    std::printf("%4d  %11.2f  %10.2f  %18.2f\n", c.page, hidden, shown, shown - hidden);
  }
  return 0;
}
