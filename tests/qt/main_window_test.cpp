// The rendered main window and the resistor page on real widgets.
#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>

#include "dialog/win_app.h"
#include "qt/qt_fixture.h"
#include "qt/translations.h"

namespace ohm::test {
namespace {

// Drives the main window with clicks, typed text and key presses, then reads back the widgets and
// the dialog model behind them. Tests that work on a page first click a navigation button to open
// it. A message box holds up the click that raises it, so a timer is queued before that click to
// read and accept the box from within its event loop.
TEST_F(QtMainWindowTest, MainWindowHasItsControlsAtTheTemplateRectangles) {
  int placed = 0;
  for (QObject* child : window->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Only widgets carrying this property count, so other direct children of the window do not
    // disturb the total.
    if (widget == nullptr || !widget->property("ohmboxControl").isValid()) continue;
    ++placed;
  }
  EXPECT_EQ(placed, 23);
  for (const ControlTemplate& control : main->Template().controls) {
    // IDC_STATIC is shared by several controls, so it cannot pick out one widget.
    if (control.id == IDC_STATIC) continue;
    const PixelRect r = main->MapDialogRect(control.rect);
    EXPECT_EQ(MainWidget(control.id)->geometry(), QRect(r.left, r.top, r.Width(), r.Height()))
        << control.id;
  }
  EXPECT_FALSE(MainWidget(CMainDlg::IDC_TONE)->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Ohmbox V2.0"));
}

TEST_F(QtMainWindowTest, NavigationButtonShowsItsPageInThePageArea) {
  EXPECT_TRUE(PageView(143).Root()->isVisible());
  Click(MainWidget(CMainDlg::IDC_NAV_RESISTOR_NET));
  EXPECT_TRUE(PageView(131).Root()->isVisible());
  EXPECT_FALSE(PageView(143).Root()->isVisible());
  const PixelRect area = main->PageArea();
  // geometry() is relative to the parent, which the next check pins to the page frame, so the page
  // area has to be in the frame's coordinates.
  EXPECT_EQ(PageView(131).Root()->geometry(),
            QRect(area.left, area.top, area.Width(), area.Height()));
  EXPECT_EQ(PageView(131).Root()->parentWidget(), MainWidget(CMainDlg::IDC_PAGE_FRAME));
}

TEST_F(QtMainWindowTest, TypingAndComputeShowTheResultAndTheChain) {
  Click(MainWidget(CMainDlg::IDC_NAV_RESISTOR_NET));
  Type(131, 1007, QStringLiteral("100"));
  Type(131, 1008, QStringLiteral("50"));
  Click(PageWidget(131, 1009));
  // The result replaces the first operand: 100 * 50 / 150 = 33.33. The second round types only
  // field 1008 and continues from there: 33.33 * 10 / 43.33 = 7.69, with the chain growing by one
  // term.
  EXPECT_EQ(Text(131, 1007), QStringLiteral("33.333333333333"));
  EXPECT_EQ(Text(131, 1021), QStringLiteral("100.00R//50.00R"));
  // Once a chain has begun, its running value can no longer be edited.
  EXPECT_FALSE(qt::ShownEnabled(PageWidget(131, 1007)));
  EXPECT_FALSE(qt::ShownEnabled(PageWidget(131, 1079)));
  Type(131, 1008, QStringLiteral("10"));
  Click(PageWidget(131, 1009));
  EXPECT_EQ(Text(131, 1007), QStringLiteral("7.692307692308"));
  EXPECT_EQ(Text(131, 1021), QStringLiteral("100.00R//50.00R//10.00R"));
}

TEST_F(QtMainWindowTest, PageMessageBoxShowsTheTextWithTheApplicationName) {
  Click(MainWidget(CMainDlg::IDC_NAV_RESISTOR_NET));
  Click(PageWidget(131, 1079));
  // With 1079 clicked, 1007 holds the wanted total. Parallel resistors give less than either one
  // alone, so 20 cannot be reached from a known 5 and the input is refused.
  Type(131, 1007, QStringLiteral("20"));
  Type(131, 1008, QStringLiteral("5"));
  QString text;
  QString caption;
  int buttons = 0;
  // Queued before the click because the click does not return until the box is closed. The box's
  // properties are copied out while it is still open.
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    caption = box->windowTitle();
    buttons = static_cast<int>(box->buttons().size());
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    box->accept();
  });
  Click(PageWidget(131, 1009));
  EXPECT_EQ(text, QStringLiteral("目标值比已知值大,请输入R1<=R2"));
  EXPECT_EQ(caption, QString::fromStdString(AfxGetAppName()));
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(Text(131, 1007), QStringLiteral("20"));  // nothing pushed
}

TEST_F(QtMainWindowTest, KeysGoThroughThePageAndMainWindowFilters) {
  Click(MainWidget(CMainDlg::IDC_NAV_RESISTOR_NET));
  Type(131, 1007, QStringLiteral("100"));
  QTest::keyClick(PageWidget(131, 1007), Qt::Key_Return);
  QTest::keyClick(PageWidget(131, 1007), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  // Neither Return nor Escape in a field computes anything: the chain is still empty, and the
  // window stays open.
  EXPECT_EQ(Text(131, 1021), QString());
  QTest::keyClick(PageWidget(131, 1007), Qt::Key_F12);
  QTest::keyClick(MainWidget(CMainDlg::IDC_NAV_EQUATION), Qt::Key_F12);
  QTest::keyClick(MainWidget(CMainDlg::IDC_NAV_EQUATION), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  // One request came from the page's field and one from a main window button, so F12 works through
  // both filters.
  EXPECT_EQ(host.calculatorRequests, 2);
  // Enter presses the focused navigation button.
  MainWidget(CMainDlg::IDC_NAV_RC_TIME)->setFocus();
  QTest::keyClick(MainWidget(CMainDlg::IDC_NAV_RC_TIME), Qt::Key_Return);
  EXPECT_TRUE(PageView(159).Root()->isVisible());
}

TEST_F(QtMainWindowTest, RejectedNumberGetsTheMessageAndTheFocus) {
  Click(MainWidget(CMainDlg::IDC_NAV_RESISTOR_NET));
  Type(131, 1008, QStringLiteral("abc"));
  QString text;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->accept();
  });
  Click(PageWidget(131, 1011));  // series compute pulls every field, the parallel ones too
  EXPECT_EQ(text, QStringLiteral("请输入一个数字。"));
  EXPECT_EQ(main->GetFocusId(), 1008);
  QApplication::processEvents();
  // Checked again after the pending events have run, since a queued focus change could still move
  // it away from the rejected field.
  EXPECT_EQ(main->GetFocusId(), 1008);
  // focusWidget() also answers when the window is not the active one, unlike hasFocus().
  EXPECT_EQ(window->focusWidget(), PageWidget(131, 1008));
  EXPECT_EQ(qobject_cast<QLineEdit*>(PageWidget(131, 1008))->selectedText(),
            QString());  // the push wrote "0" over it
}

TEST_F(QtMainWindowTest, AChineseFontIsInstalledForTheInterface) {
  // Without a family covering this writing system the Chinese captions could not be drawn
  // properly.
  EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
}

}  // namespace
}  // namespace ohm::test

namespace ohm::test {
namespace {

TEST_F(QtMainWindowTest, AMessageBoxShowsItsCaptionAndTextCentredOverTheMainWindow) {
  Click(MainWidget(1345));
  Click(PageWidget(131, 1079));
  Type(131, 1007, QStringLiteral("20"));
  Type(131, 1008, QStringLiteral("5"));
  QRect box;
  int captionWidth = 0;
  int textWidth = 0;
  QTimer::singleShot(50, [&] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    // The frame is included here and for the main window below, so the two centres are comparable.
    box = shown->frameGeometry();
    captionWidth = shown->fontMetrics().horizontalAdvance(shown->windowTitle());
    textWidth = shown->fontMetrics().horizontalAdvance(shown->text());
    shown->accept();
  });
  Click(PageWidget(131, 1009));
  EXPECT_GE(box.width(), captionWidth + 150);
  EXPECT_GE(box.width(), textWidth + 20);
  // Halving odd sizes rounds, so the centres may differ by two pixels in all, across and down
  // together.
  EXPECT_LE((box.center() - window->frameGeometry().center()).manhattanLength(), 2);
}

TEST(QtTranslations, QtsOwnTextsAreInChinese) {
  ASSERT_TRUE(qt::InstallQtTranslations());
  // translate() hands back the source text when no catalogue has the entry, so a missing
  // translation shows up as a plain "OK".
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("复制(&C)"));
}

}  // namespace
}  // namespace ohm::test
