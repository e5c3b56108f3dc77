// Ohmbox: calculators for electronics and audio DIY work.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/calc_app.h"
#include "dialog/win_app.h"
#include "qt/display_check.h"
#include "qt/qt_host.h"
#include "qt/quit_on_signal.h"
#include "qt/text_measure.h"
#include "qt/translations.h"
#include "qt/widgets.h"

int main(int argc, char* argv[]) {
  if (ohm::qt::NoDisplayToOpen(argc, argv)) {
    std::fprintf(stderr, "%s\n", ohm::qt::kNeedsDisplayMessage);
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setWindowIcon(ohm::qt::ApplicationIcon());
  // Lets a Wayland compositor match the window with its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.ohmbox.Ohmbox"));
  ohm::AfxSetAppNameFromPath(argc > 0 ? argv[0] : "ohmbox");
  ohm::qt::InstallQtTranslations();
  // The template's texts measured in a font once are not measured again at the next start.
  ohm::qt::RememberFittedTexts(true);
  ohm::qt::QtHost host;
  ohm::qt::QuitMainWindowOnTerminate();
  ohm::theApp.InitInstance();
  return 0;
}
