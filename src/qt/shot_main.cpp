// ohmbox-shot: draws the real widgets of a page after a scenario and saves a PNG, without a
// display. For looking at layouts, for the README gallery, and for tests that need the pixel
// positions of controls.
//
//   ohmbox-shot --page 131 --steps '[{"set":1007,"value":"100"},{"click":1009}]' --out p.png
//   ohmbox-shot --page 102 --geometry 1345,1343     prints "id x y w h" in window pixels
//   ohmbox-shot --list navigation    prints the navigation buttons a user can click, one a line
// Options: --what window|page (what to save; default window), --modal-out FILE (saves the
// first modal window a step opens, then closes it), --palette light|dark (default: the
// desktop's), --font FAMILY (in place of the Song face), --zoom Z (the window at Z times its
// size), --text yes (prints the page's text as "复制本页" copies it), --panel on (the engineering
// panel shown), --buy-out FILE (saves the panel's 选购 window after the steps), --export DIR (the
// panel's exports after the steps: DIR/panel.png, .svg, .csv, .pdf). Message boxes are printed on
// stderr.
//   ohmbox-shot --gallery scenarios.jsonl --out DIR   every scenario marked "shot", each on a
//                                                     fresh window, saved as DIR/page_<N>.png
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/main_dlg.h"
#include "app/page_text.h"
#include "drive/scenario_engine.h"
#include "qt/dialog_view.h"
#include "qt/engineering_panel.h"
#include "qt/font_map.h"
#include "qt/palette.h"
#include "qt/qt_host.h"
#include "qt/translations.h"
#include "qt/widgets.h"

namespace {

struct Options {
  int page = 102;
  std::string steps = "[]";
  std::string out;
  std::string modalOut;
  std::string what = "window";
  std::string geometry;
  std::string list;
  std::string palette;
  std::string font;
  double zoom = 1.0;
  bool text = false;
  std::string gallery;
  bool panel = false;
  std::string exportDir;
  std::string buyOut;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--page") {
      options.page = std::atoi(value.c_str());
    } else if (name == "--steps") {
      options.steps = value;
    } else if (name == "--out") {
      options.out = value;
    } else if (name == "--modal-out") {
      options.modalOut = value;
    } else if (name == "--what") {
      options.what = value;
    } else if (name == "--geometry") {
      options.geometry = value;
    } else if (name == "--list" && value == "navigation") {
      options.list = value;
    } else if (name == "--palette" && (value == "light" || value == "dark")) {
      options.palette = value;
    } else if (name == "--gallery") {
      options.gallery = value;
    } else if (name == "--text") {
      options.text = value == "yes";
    } else if (name == "--font") {
      options.font = value;
    } else if (name == "--export") {
      options.exportDir = value;
    } else if (name == "--buy-out") {
      options.buyOut = value;
    } else if (name == "--panel") {
      options.panel = value == "on";
    } else if (name == "--zoom") {
      options.zoom = std::atof(value.c_str());
      if (!(options.zoom > 0)) return false;
    } else {
      return false;
    }
  }
  return (argc % 2) == 1;
}

// Every page after its computation: the scenarios marked "shot", each on a window of its own.
int Gallery(const Options& options) {
  std::ifstream in(options.gallery);
  if (!in) {
    std::cerr << "cannot read " << options.gallery << '\n';
    return 2;
  }
  QDir().mkpath(QString::fromStdString(options.out));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("//", 0) == 0 || line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const nlohmann::json scenario = nlohmann::json::parse(line, nullptr, false);
    if (!scenario.is_object() || !scenario.value("shot", false)) continue;
    const int page = scenario.value("page", 0);
    ohm::CMainDlg main;
    main.InitWindow();
    ohm::qt::DialogWindow window(main, nullptr);
    ohm::qt::QtDialogView view(main, &window);
    if (options.zoom != 1.0) window.resize(window.size() * options.zoom);  // past the screen too
    window.show();
    ohm::CDialog* dialog = main.FindPage(page);
    if (dialog == nullptr) continue;
    main.ShowPage(page);
    for (const auto& step : scenario["steps"]) {
      try {
        ohm::drive::ApplyStep(main, *dialog, step);
      } catch (const std::exception& error) {
        std::cerr << "page " << page << ": " << error.what() << '\n';
      }
      QApplication::processEvents();
    }
    QApplication::processEvents();
    const QString file =
        QStringLiteral("%1/page_%2.png").arg(QString::fromStdString(options.out)).arg(page);
    if (!window.grab().save(file)) {
      std::cerr << "cannot write " << file.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << "usage: ohmbox-shot --page N [--steps JSON] [--out FILE] [--what window|page]"
                 " [--modal-out FILE] [--geometry ID,ID,...] [--palette light|dark] [--font FAMILY]"
                 " [--zoom Z] [--text yes] [--list navigation] [--panel on] [--export DIR]"
                 " [--buy-out FILE]\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ohm::qt::InstallQtTranslations();
  ohm::qt::QtHost host;
  if (options.palette == "light") ohm::qt::QtHost::UsePalette(ohm::qt::LightPalette());
  if (options.palette == "dark") ohm::qt::QtHost::UsePalette(ohm::qt::DarkPalette());
  if (!options.font.empty()) ohm::qt::OverrideSongFamily(QString::fromStdString(options.font));
  host.onMessageBox = [](const std::string& text, ohm::MessageKind) {
    std::cerr << "message: " << text << '\n';
  };
  host.onModalShown = [&options](ohm::CDialog& dialog, QWidget& window) {
    QApplication::processEvents();
    if (!options.modalOut.empty()) window.grab().save(QString::fromStdString(options.modalOut));
    dialog.EndDialog(ohm::IDCANCEL);
  };

  if (!options.gallery.empty()) return Gallery(options);
  ohm::CMainDlg main;
  main.InitWindow();
  if (options.list == "navigation") {
    // The main window's navigation table, less the buttons a user cannot reach.
    for (const ohm::NavigationEntry& entry : ohm::CMainDlg::Navigation()) {
      const ohm::ControlState* button = main.FindControl(entry.controlId);
      if (button != nullptr && button->visible && button->enabled) {
        std::printf("%d\n", entry.controlId);
      }
    }
    return 0;
  }
  ohm::qt::DialogWindow window(main, nullptr);
  window.setWindowIcon(ohm::qt::ApplicationIcon());
  ohm::qt::QtDialogView view(main, &window);
  ohm::qt::EngineeringPanel panel(main, window, view, /*remember=*/false);
  if (options.zoom != 1.0) window.resize(window.size() * options.zoom);  // past the screen too
  window.show();

  ohm::CDialog* dialog = &main;
  if (options.page != ohm::CMainDlg::IDD) {
    dialog = main.FindPage(options.page);
    if (dialog == nullptr) {
      std::cerr << "unknown page " << options.page << '\n';
      return 2;
    }
    main.ShowPage(options.page);
  }
  // Shown once the page is: the panel then starts from the page it follows.
  if (options.panel) panel.SetVisible(true);
  try {
    for (const auto& step : nlohmann::json::parse(options.steps)) {
      if (!ohm::drive::ApplyStep(main, *dialog, step)) std::cerr << "refused: " << step << '\n';
      QApplication::processEvents();
    }
  } catch (const std::exception& error) {
    std::cerr << "bad steps: " << error.what() << '\n';
    return 2;
  }
  QApplication::processEvents();

  if (!options.geometry.empty()) {
    ohm::qt::QtDialogView* target = ohm::qt::QtDialogView::ViewOf(*dialog);
    for (const QString& id : QString::fromStdString(options.geometry).split(QLatin1Char(','))) {
      QWidget* widget = target->WidgetFor(id.toInt());
      if (widget == nullptr) continue;
      const QPoint origin = widget->mapTo(&window, QPoint(0, 0));
      std::printf("%d %d %d %d %d\n", id.toInt(), origin.x(), origin.y(), widget->width(),
                  widget->height());
    }
  }
  if (options.text) std::cout << ohm::PageText(*dialog);
  if (!options.exportDir.empty()) {
    QDir().mkpath(QString::fromStdString(options.exportDir));
    for (const char* kind : {"png", "svg", "csv", "pdf"}) {
      const QString path =
          QStringLiteral("%1/panel.%2").arg(QString::fromStdString(options.exportDir), kind);
      if (!panel.ExportTo(QString::fromLatin1(kind), path)) {
        std::cerr << "no " << kind << " export (no panel computed on this page?)\n";
        return 1;
      }
    }
  }
  if (!options.buyOut.empty() && panel.BuyWindow() != nullptr) {
    panel.BuyWindow()->resize(panel.BuyWindow()->size() * options.zoom);
    panel.BuyWindow()->show();
    QApplication::processEvents();
    if (!panel.BuyWindow()->grab().save(QString::fromStdString(options.buyOut))) {
      std::cerr << "cannot write " << options.buyOut << '\n';
      return 1;
    }
  }
  if (!options.out.empty()) {
    QWidget* subject = &window;
    if (options.what == "page") subject = ohm::qt::QtDialogView::ViewOf(*dialog)->Root();
    if (!subject->grab().save(QString::fromStdString(options.out))) {
      std::cerr << "cannot write " << options.out << '\n';
      return 1;
    }
  }
  return 0;
}
