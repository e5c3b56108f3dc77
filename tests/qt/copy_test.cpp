// Results can be selected and copied, in greyed fields and in labels too, and Ctrl+Shift+C
// copies the page on show as text.
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "app/page_text.h"
#include "qt/qt_fixture.h"

namespace ohm::test {
namespace {

TEST_F(QtMainWindowTest, ControlShiftCCopiesThePageOnShowLineByLine) {
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  Click(MainWidget(1345));
  Type(131, 1007, QStringLiteral("100"));
  Type(131, 1008, QStringLiteral("50"));
  Click(PageWidget(131, 1009));
  // Emptied first, so the text read below can only come from this key press.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied.toStdString(), PageText(*main->FindPage(131)));
  // 100 and 50 in parallel give 5000 / 150 = 33.33…; this literal checks the value itself, which
  // comparing with PageText alone would not.
  EXPECT_TRUE(copied.contains(QStringLiteral("33.333333333333 Ω\n"))) << copied.toStdString();
}

TEST_F(QtMainWindowTest, AGreyedResultCanBeSelectedAndCopiedButNotTypedInto) {
  Click(MainWidget(1345));
  Type(131, 1007, QStringLiteral("100"));
  Type(131, 1008, QStringLiteral("50"));
  Click(PageWidget(131, 1009));
  auto* result = qobject_cast<QLineEdit*>(PageWidget(131, 1007));
  ASSERT_FALSE(qt::ShownEnabled(result));  // greyed after the computation
  // Qt sends no mouse input to a disabled widget, so the greyed field stays enabled; read-only
  // keeps typing out, and NoFocus keeps a click from moving the focus here.
  EXPECT_TRUE(result->isEnabled());
  EXPECT_TRUE(result->isReadOnly());
  EXPECT_EQ(result->focusPolicy(), Qt::NoFocus);
  // A drag across the text selects it, as in any field.
  QTest::mousePress(result, Qt::LeftButton, Qt::NoModifier, QPoint(3, result->height() / 2));
  QTest::mouseMove(result, QPoint(result->width() - 3, result->height() / 2));
  QTest::mouseRelease(result, Qt::LeftButton, Qt::NoModifier,
                      QPoint(result->width() - 3, result->height() / 2));
  QApplication::processEvents();
  EXPECT_FALSE(result->selectedText().isEmpty());
  EXPECT_FALSE(result->hasFocus());
  EXPECT_EQ(main->FindPage(131)->FindControl(1007)->selStart, 0);  // the dialog's caret stays
  // Its menu copies and offers the page command.
  QStringList entries;
  // Set before the event is sent: the entries are read right after sendEvent, so the test counts
  // on the menu holding that call until this has run and closed it.
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      // Greyed entries are left out, so copying must be on offer, not merely listed.
      if (!action->isSeparator() && action->isEnabled()) entries << action->text();
    }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                          result->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(result, &event);
  EXPECT_TRUE(entries.contains(QStringLiteral("复制本页"))) << entries.join(',').toStdString();
  // filter matches part of a text, so a shortcut shown after the name does no harm; the count of
  // one rules out a second copy entry.
  EXPECT_TRUE(entries.filter(QStringLiteral("复制(&C)")).size() == 1)
      << entries.join(',').toStdString();
}

TEST_F(QtMainWindowTest, ResultsShownAsLabelsCanBeSelected) {
  for (const int pageId : {151, 157, 161}) {
    CDialog& page = *main->FindPage(pageId);
    main->ShowPage(pageId);
    QApplication::processEvents();
    int selectable = 0;
    for (const ControlState& control : page.Controls()) {
      // Captions share IDC_STATIC, so that id cannot pick out one widget.
      if (control.kind() != ControlKind::Static || control.id() == IDC_STATIC) continue;
      auto* label = qobject_cast<QLabel*>(PageWidget(pageId, control.id()));
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse) << control.id();
      // With this attribute the mouse would pass through to the parent, and the selectable flag
      // would have no effect.
      EXPECT_FALSE(label->testAttribute(Qt::WA_TransparentForMouseEvents)) << control.id();
      ++selectable;
    }
    // Guards against a loop that skipped every control and so checked nothing.
    EXPECT_GT(selectable, 3) << pageId;
  }
}

}  // namespace
}  // namespace ohm::test
