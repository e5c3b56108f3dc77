// What pages change on their own widgets: captions of group boxes and radios, a row of radios
// hidden and shown, pictures swapped, a modal window over the main window.
#include <QGroupBox>
#include <QRadioButton>

#include "dialog/headless_host.h"
#include "qt/qt_fixture.h"
#include "qt/widgets.h"

namespace ohm::test {
namespace {

// Clicks through pages and checks what they change on their own widgets: captions, visibility,
// checked radios and pictures. Each page is opened before its widgets are examined. Modal windows
// are inspected in the host's onModalShown callback, which records their state and sends Escape
// while they are still up; the test compares the records afterwards.
QString Title(QWidget* widget) { return qobject_cast<QGroupBox*>(widget)->title(); }
// Radio buttons share QAbstractButton's text(). The widget must be a button, as the cast is not
// checked.
QString Caption(QWidget* widget) { return qobject_cast<QAbstractButton*>(widget)->text(); }

TEST_F(QtMainWindowTest, FourBandModeRetitlesTheRowsAndHidesTheFirst) {
  Click(MainWidget(1360));
  EXPECT_EQ(Title(PageWidget(133, 1065)), QStringLiteral("环一"));
  EXPECT_TRUE(PageWidget(133, 1025)->isVisible());
  Click(PageWidget(133, 1075));  // 4环
  EXPECT_FALSE(PageWidget(133, 1065)->isVisible());
  // The radio is tested besides its group box, because hiding the box takes the radio along only
  // if it is a child of it.
  EXPECT_FALSE(PageWidget(133, 1025)->isVisible());
  // With the first row gone the titles move up by one: 1066 is ring two in five-band mode and ring
  // one here.
  EXPECT_EQ(Title(PageWidget(133, 1066)), QStringLiteral("环一"));
  EXPECT_EQ(Title(PageWidget(133, 1068)), QStringLiteral("环三"));
  EXPECT_EQ(Caption(PageWidget(133, 1069)), QStringLiteral("金"));
  EXPECT_TRUE(PageWidget(133, 1071)->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(PageWidget(133, 1077))->text(), QStringLiteral("精度5%"));
  Click(PageWidget(133, 1074));  // back to 5环
  EXPECT_TRUE(PageWidget(133, 1025)->isVisible());
  EXPECT_EQ(Title(PageWidget(133, 1066)), QStringLiteral("环二"));
  EXPECT_FALSE(PageWidget(133, 1071)->isVisible());
}

TEST_F(QtMainWindowTest, RadioGroupsStayExclusiveThroughTheModel) {
  Click(MainWidget(1360));
  Click(PageWidget(133, 1027));
  EXPECT_TRUE(qobject_cast<QRadioButton*>(PageWidget(133, 1027))->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(PageWidget(133, 1025))->isChecked());
  Click(PageWidget(133, 1027));  // clicking the checked radio again keeps it checked
  EXPECT_TRUE(qobject_cast<QRadioButton*>(PageWidget(133, 1027))->isChecked());
  // The model has to agree with the widgets, or a later push could undo the choice.
  EXPECT_EQ(main->FindPage(133)->FindControl(1027)->checked, 1);
}

TEST_F(QtMainWindowTest, CurrentSourceModeSwapsTheLm317Pictures) {
  Click(MainWidget(1361));
  EXPECT_TRUE(PageWidget(138, 1080)->isVisible());
  EXPECT_FALSE(PageWidget(138, 1320)->isVisible());
  EXPECT_TRUE(static_cast<qt::SvgPicture*>(PageWidget(138, 1080))->IsLoaded());
  for (const ControlState& control : main->FindPage(138)->Controls()) {
    // The check box is found by its caption. If no caption matched, nothing would be clicked and
    // the checks after the loop would fail.
    if (control.kind() == ControlKind::CheckBox && control.text == "恒流源") {
      Click(PageWidget(138, control.id()));
    }
  }
  EXPECT_FALSE(PageWidget(138, 1080)->isVisible());
  EXPECT_TRUE(PageWidget(138, 1320)->isVisible());
}

TEST_F(QtMainWindowTest, EveryPictureOfEveryPageHasItsImage) {
  for (CDialog* page : main->Pages()) {
    main->ShowPage(page->GetTemplateId());
    QApplication::processEvents();
    qt::QtDialogView* pageView = view->ChildView(*page);
    ASSERT_NE(pageView, nullptr);
    for (const ControlTemplate& control : page->Template().controls) {
      if (control.kind != ControlKind::Picture) continue;
      const auto pictures = pageView->Root()->findChildren<qt::SvgPicture*>();
      // Reached only for a template that has a picture, so finding no picture widget counts as a
      // failure. All pictures of the page are tested together, so the resource named in the
      // message need not be the one that failed to load.
      bool loaded = !pictures.isEmpty();
      for (qt::SvgPicture* picture : pictures) loaded = loaded && picture->IsLoaded();
      EXPECT_TRUE(loaded) << "template " << page->GetTemplateId() << " picture "
                          << control.resource;
    }
  }
}

TEST_F(QtMainWindowTest, TheAboutEntryOpensAModalBoxOverTheMainWindow) {
  bool shown = false;
  int templateId = 0;
  host.onModalShown = [&](CDialog& dialog, QWidget& modal) {
    // Read inside the callback, since the box is no longer up once UserSysCommand returns.
    shown = modal.isVisible() && modal.isModal();
    templateId = dialog.GetTemplateId();
    dialog.UserKey(IDC_STATIC, Key::Escape);
  };
  Click(MainWidget(1345));
  main->UserSysCommand(16);
  EXPECT_TRUE(shown);
  EXPECT_EQ(templateId, 100);
  EXPECT_TRUE(PageView(131).Root()->isVisible());
}

TEST_F(QtMainWindowTest, TheSchematicWindowIsATopmostModalBoxAndLeavesThePageAsItWas) {
  Click(MainWidget(1375));
  Type(161, 1357, QStringLiteral("abc"));
  bool topmost = false;
  bool modal = false;
  // Starts as "?" so that the empty title expected below can only come from the callback.
  QString title = QStringLiteral("?");
  bool pictureLoaded = false;
  // The parameter hides the fixture's window of the same name: inside the callback it means the
  // modal one.
  host.onModalShown = [&](CDialog& dialog, QWidget& window) {
    topmost = window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    modal = window.isModal() && window.isVisible();
    title = window.windowTitle();
    const auto pictures = window.findChildren<qt::SvgPicture*>();
    // Exactly one picture is expected; the size test comes first so that front() is not called on
    // an empty list.
    pictureLoaded = pictures.size() == 1 && pictures.front()->IsLoaded();
    dialog.UserKey(IDC_STATIC, Key::Escape);
  };
  Click(PageWidget(161, 1384));
  EXPECT_TRUE(topmost);
  EXPECT_TRUE(modal);
  EXPECT_EQ(title, QString());
  EXPECT_TRUE(pictureLoaded);
  // The typed text is read back to show that opening and closing the window neither cleared nor
  // rewrote the field.
  EXPECT_EQ(Text(161, 1357), QStringLiteral("abc"));
  EXPECT_TRUE(PageView(161).Root()->isVisible());
}

}  // namespace
}  // namespace ohm::test
