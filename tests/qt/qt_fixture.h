// A main window rendered with real widgets on the offscreen platform, with a host that records
// calculator requests instead of starting one.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/main_dlg.h"
#include "qt/dialog_view.h"
#include "qt/qt_host.h"

namespace ohm::test {

class RecordingQtHost : public qt::QtHost {
 public:
  void StartCalculator() override { calculatorRequests++; }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  int calculatorRequests = 0;
  std::vector<std::string> urls;
};

// Builds the model first, then the window and the view that take references to it.
class QtMainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    main = std::make_unique<CMainDlg>();
    main->InitWindow();
    window = std::make_unique<qt::DialogWindow>(*main, nullptr);
    view = std::make_unique<qt::QtDialogView>(*main, window.get());
    window->show();
    // Lets Qt handle the queued show and layout events, so a test starts with the window already
    // laid out.
    QApplication::processEvents();
  }
  void TearDown() override {
    // Reverse order of SetUp: the view was given the window and the model, so it goes before both.
    view.reset();
    window.reset();
    main.reset();
  }

  // Both lookups are dereferenced unchecked, so templateId must be that of an existing page.
  qt::QtDialogView& PageView(int templateId) {
    return *view->ChildView(*main->FindPage(templateId));
  }
  QWidget* MainWidget(int id) { return view->WidgetFor(id); }
  QWidget* PageWidget(int page, int id) { return PageView(page).WidgetFor(id); }
  QString Text(int page, int id) { return qobject_cast<QLineEdit*>(PageWidget(page, id))->text(); }
  void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    QApplication::processEvents();
  }
  // The selection makes the first key replace the old text: typing 47 over 120 leaves 47. An empty
  // text sends no keys and leaves the field as it was.
  void Type(int page, int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(PageWidget(page, id));
    Click(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  // Declared first, so it exists before SetUp builds the model and is destroyed after the other
  // members.
  RecordingQtHost host;
  std::unique_ptr<CMainDlg> main;
  std::unique_ptr<qt::DialogWindow> window;
  std::unique_ptr<qt::QtDialogView> view;
};

}  // namespace ohm::test
