// The window zooms with its size and with Ctrl+= / Ctrl+- / Ctrl+0, and remembers its size.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "qt/qt_fixture.h"

namespace ohm::test {
namespace {

// Where a control should sit at a zoom, worked out apart from the view. The edges are scaled and
// rounded, and the size is the difference of the rounded edges, so controls that share an edge
// still meet. At 1.25, left 10 and right 21 become 13 and 26: a width of 13, where scaling the
// width 11 itself would round to 14.
QRect Expected(const CDialog& dialog, const ControlTemplate& control, double zoom) {
  const PixelRect r = dialog.MapDialogRect(control.rect);
  auto s = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
  return QRect(s(r.left), s(r.top), s(r.right) - s(r.left), s(r.bottom) - s(r.top));
}

TEST_F(QtMainWindowTest, TheWindowAtTwiceItsSizeDrawsEveryControlAndFontTwiceAsLarge) {
  Click(MainWidget(1345));
  const QSize base = window->size();
  // Page 131 was opened first so that its view exists, and its font is read before the resize, as
  // the measure for the doubled one.
  const double points = PageView(131).Root()->font().pointSizeF();
  window->resize(base * 2);
  // Delivers the pending resize and layout events; the geometry below would otherwise be read too
  // early.
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view->Zoom(), 2.0);
  EXPECT_DOUBLE_EQ(PageView(131).Root()->font().pointSizeF(), 2 * points);
  for (const ControlTemplate& control : main->Template().controls) {
    // Controls with IDC_STATIC have no number of their own to find a widget by.
    if (control.id == IDC_STATIC) continue;
    EXPECT_EQ(MainWidget(control.id)->geometry(), Expected(*main, control, 2.0)) << control.id;
  }
  const PixelRect area = main->PageArea();
  EXPECT_EQ(PageView(131).Root()->geometry(),
            QRect(2 * area.left, 2 * area.top, 2 * area.Width(), 2 * area.Height()));
  CDialog& page = *main->FindPage(131);
  for (const ControlTemplate& control : page.Template().controls) {
    if (control.id == IDC_STATIC || control.kind == ControlKind::Static) continue;
    EXPECT_EQ(PageWidget(131, control.id)->geometry(), Expected(page, control, 2.0)) << control.id;
  }
  // A page shown for the first time after the zoom is built at it.
  Click(MainWidget(1368));
  EXPECT_DOUBLE_EQ(PageView(151).Zoom(), 2.0);
  // Wider than tall: the zoom follows the smaller ratio and the content is centred.
  window->resize(base.width() * 3, base.height() * 2);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view->Zoom(), 2.0);
  // The window is three base widths wide and the content two, so one base width is spare and half
  // of it lies to the left.
  EXPECT_EQ(MainWidget(1344)->x(), Expected(*main, *main->Template().Find(1344), 2.0).x() +
                                       (base.width() * 3 - base.width() * 2) / 2);
}

TEST_F(QtMainWindowTest, ControlPlusMinusAndZeroStepTheZoom) {
  // Qt matches a window's shortcuts only while that window is active.
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  const QSize base = window->size();
  QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view->Zoom(), 1.25);
  EXPECT_EQ(window->size(),
            QSize(std::lround(base.width() * 1.25), std::lround(base.height() * 1.25)));
  // The first press goes from 1.25 back to 1.0; the second meets the lower limit and must change
  // nothing.
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  QApplication::processEvents();
  // The smallest zoom is the layout's own.
  EXPECT_DOUBLE_EQ(view->Zoom(), 1.0);
  EXPECT_EQ(window->size(), base);
  // Beyond the screen (800 x 600 offscreen), the window stops at the screen's size.
  for (int i = 0; i < 8; ++i) QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_LE(window->width(), window->screen()->availableGeometry().width());
  // One key returns from whatever zoom the eight presses reached, to exactly the first size, with
  // no rounding left over.
  QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view->Zoom(), 1.0);
  EXPECT_EQ(window->size(), base);
}

TEST_F(QtMainWindowTest, TheWindowCannotBeShrunkBelowTheLayoutsSize) {
  const QSize base = window->size();
  EXPECT_EQ(window->minimumSize(), base);
  // QWidget::resize is bounded by the minimum size, so asking for 80 % leaves the window as it
  // was.
  window->resize(base * 0.8);
  QApplication::processEvents();
  EXPECT_EQ(window->size(), base);
  EXPECT_DOUBLE_EQ(view->Zoom(), 1.0);
}

// The schematic window, run through the host as the program runs it, twice.
class RememberedSize : public QtMainWindowTest {
 protected:
  // Returns the window's size just before it closes, after `whileOpen`, if given, has acted on it.
  // The hook refers to locals of this call, so it is cleared before returning; a later modal
  // window would otherwise write to a variable that is gone.
  QSize OpenSchematic(const std::function<void(QWidget&)>& whileOpen = nullptr) {
    QSize shown;
    host.onModalShown = [&](CDialog& dialog, QWidget& modal) {
      // Lets the window settle at its opening size before `whileOpen` changes it; the second call
      // delivers that change before the size is read.
      QApplication::processEvents();
      if (whileOpen) whileOpen(modal);
      QApplication::processEvents();
      shown = modal.size();
      dialog.UserKey(IDC_STATIC, Key::Escape);
    };
    Click(MainWidget(1375));
    Click(PageWidget(161, 1384));
    host.onModalShown = nullptr;
    return shown;
  }
  static QString ConfigFile() {
    return QSettings(QStringLiteral("Ohmbox"), QStringLiteral("ohmbox")).fileName();
  }
  void SetUp() override {
    // Removed before the base fixture sets up, so nothing created there can read a size left by an
    // earlier run.
    QFile::remove(ConfigFile());
    QtMainWindowTest::SetUp();
  }
  void TearDown() override {
    QtMainWindowTest::TearDown();
    // Removed last, so that anything saved during the base teardown goes too.
    QFile::remove(ConfigFile());
  }
};

TEST_F(RememberedSize, TheSchematicWindowComesBackAtTheSizeItWasLeftAt) {
  const QSize base = OpenSchematic();
  const QSize larger = OpenSchematic([&](QWidget& modal) { modal.resize(base * 2); });
  EXPECT_EQ(larger, base * 2);
  // Nothing resizes the window this time, so the doubled size can only be a remembered one.
  EXPECT_EQ(OpenSchematic(), base * 2);
  QSettings settings(QStringLiteral("Ohmbox"), QStringLiteral("ohmbox"));
  EXPECT_DOUBLE_EQ(settings.value(QStringLiteral("window/165/zoom")).toDouble(), 2.0);
}

TEST_F(RememberedSize, ADamagedOrNonsensicalFileGivesTheDefaultSize) {
  const QSize base = OpenSchematic();
  // In an INI file QSettings reads a backslash in a key as a group separator, so 165\size is
  // window/165/size. The cases are broken syntax, a 1 x 1 size beside a valid zoom, a zoom that is
  // no number, and one far too large.
  for (const QByteArray& content :
       {QByteArray("\x01\x02[window\n165/size=@Size(garbage\n\xff\xfe"),
        QByteArray("[window]\n165\\size=@Size(1 1)\n165\\zoom=2\n"),
        QByteArray("[window]\n165\\size=@Size(800 600)\n165\\zoom=nan\n"),
        QByteArray("[window]\n165\\size=@Size(800 600)\n165\\zoom=400\n")}) {
    // Opening a file for writing does not create its folder.
    QDir().mkpath(QFileInfo(ConfigFile()).path());
    QFile file(ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    EXPECT_EQ(OpenSchematic(), base) << content.toStdString();
  }
}

}  // namespace
}  // namespace ohm::test
