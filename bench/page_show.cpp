// First-show benchmark (not a test): the time from a navigation click to the page drawn, for
// every page the first time it is shown (its widgets built then) and once more afterwards, on
// the real main window. Prints one line a page and the worst first show, in milliseconds.
// Run it on a display (bench/page_show.sh starts its own Xvfb) or offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/main_dlg.h"
#include "qt/dialog_view.h"
#include "qt/qt_host.h"
#include "qt/translations.h"

namespace {

// Shows the page and draws the window at once, as the first frame after the click would.
double ShowAndDraw(ohm::CMainDlg& main, QWidget& window, int page) {
  QElapsedTimer timer;
  timer.start();
  main.ShowPage(page);
  QApplication::processEvents();
  window.repaint();
  return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ohm::qt::InstallQtTranslations();
  ohm::qt::QtHost host;
  ohm::CMainDlg main;
  main.InitWindow();
  ohm::qt::DialogWindow window(main, nullptr);
  ohm::qt::QtDialogView view(main, &window);
  window.show();
  QApplication::processEvents();
  window.repaint();

  std::printf("%-6s %12s %12s\n", "page", "first (ms)", "again (ms)");
  std::vector<double> firsts;
  for (ohm::CDialog* page : main.Pages()) {
    const int id = page->GetTemplateId();
    if (id == 143) continue;  // shown at start
    const double first = ShowAndDraw(main, window, id);
    ShowAndDraw(main, window, 143);
    const double again = ShowAndDraw(main, window, id);
    firsts.push_back(first);
    std::printf("%-6d %12.2f %12.2f\n", id, first, again);
  }
  std::sort(firsts.begin(), firsts.end());
  std::printf("first show: median %.2f ms, worst %.2f ms (one 60 Hz frame: 16.7 ms)\n",
              firsts[firsts.size() / 2], firsts.back());
  return 0;
}
