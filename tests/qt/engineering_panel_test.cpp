// The engineering panel on real widgets: F9 and the navigation-column button show and hide it,
// hidden the window keeps its size and zoom, it follows the visible page, and its table and
// chart hold the last computation.
#include "qt/engineering_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include "qt/curve_chart.h"
#include "qt_fixture.h"
#include "res/ids/lm317_page_ids.h"
#include "res/ids/main_dlg_ids.h"
#include "res/ids/rc_filter_page_ids.h"

namespace ohm::test {
namespace {

QStringList LabelTexts(const QWidget& widget) {
  QStringList texts;
  for (const QLabel* label : widget.findChildren<QLabel*>()) texts << label->text();
  return texts;
}

class EngineeringPanelTest : public QtMainWindowTest {
 protected:
  void SetUp() override {
    QtMainWindowTest::SetUp();
    panel = std::make_unique<qt::EngineeringPanel>(*main, *window, *view, /*remember=*/false);
    QApplication::processEvents();
  }
  void TearDown() override {
    panel.reset();
    QtMainWindowTest::TearDown();
  }
  void ComputeRc() {
    using Rc = ids::RcFilterPage;
    Click(MainWidget(ids::MainDlg::IDC_NAV_RC_FILTER));
    Type(Rc::IDD, Rc::IDC_RESISTANCE, QStringLiteral("10000"));
    Type(Rc::IDD, Rc::IDC_CAPACITANCE, QStringLiteral("1000"));
    Click(PageWidget(Rc::IDD, Rc::IDC_CALC));
  }

  std::unique_ptr<qt::EngineeringPanel> panel;
};

TEST_F(EngineeringPanelTest, TheButtonSitsInTheFreeCellBesideCompensation) {
  const QRect compensation = MainWidget(ids::MainDlg::IDC_NAV_COMPENSATION)->geometry();
  const QRect above = MainWidget(ids::MainDlg::IDC_NAV_CROSSOVER3)->geometry();
  const QRect toggle = panel->Toggle()->geometry();
  EXPECT_EQ(toggle.top(), compensation.top());
  EXPECT_EQ(toggle.left(), above.left());
  EXPECT_EQ(toggle.size(), above.size());
  EXPECT_TRUE(panel->Toggle()->isVisible());
}

TEST_F(EngineeringPanelTest, HiddenTheWindowIsAsBeforeAndF9TogglesIt) {
  const QSize before = window->size();
  const double zoom = view->Zoom();
  EXPECT_EQ(panel->Panel(), nullptr) << "nothing of the panel is built before it shows";
  QTest::keyClick(window.get(), Qt::Key_F9);
  QApplication::processEvents();
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_TRUE(panel->Panel()->isVisible());
  EXPECT_EQ(window->width(), before.width() + qt::EngineeringPanel::kWidth);
  EXPECT_DOUBLE_EQ(view->Zoom(), zoom) << "the page area keeps its zoom beside the panel";
  EXPECT_TRUE(panel->Toggle()->isChecked());
  Click(panel->Toggle());
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(window->size(), before);
  EXPECT_DOUBLE_EQ(view->Zoom(), zoom);
}

TEST_F(EngineeringPanelTest, ItShowsTheVisiblePagesLastComputation) {
  panel->SetVisible(true);
  ComputeRc();
  ASSERT_EQ(panel->Table()->rowCount(), 4);  // R and C, two series each
  EXPECT_EQ(panel->Table()->item(0, 0)->text(), QStringLiteral("R"));
  EXPECT_EQ(panel->Table()->item(0, 4)->text(), QStringLiteral("fc = 15.92 kHz"));
  EXPECT_NE(panel->Chart(), nullptr) << "the chart module loads when the panel shows";
  // Another page: its own (still empty) panel; back again: the RC filter's.
  Click(MainWidget(ids::MainDlg::IDC_NAV_LM317));
  EXPECT_FALSE(panel->Table()->isVisible());
  Click(MainWidget(ids::MainDlg::IDC_NAV_RC_FILTER));
  EXPECT_EQ(panel->Table()->rowCount(), 4);
  // The table copies as tab-separated rows; the chart saves as PNG and SVG.
  panel->Table()->clearSelection();
  for (QPushButton* button : panel->Panel()->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("复制表格")) Click(button);
  }
  const QStringList rows = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_GE(rows.size(), 4);
  EXPECT_EQ(rows[0].split(QLatin1Char('\t')).value(3), QStringLiteral("10 kΩ"));
  QTemporaryDir dir;
  ASSERT_TRUE(panel->Chart()->SaveImage(dir.filePath(QStringLiteral("c.png")), false));
  ASSERT_TRUE(panel->Chart()->SaveImage(dir.filePath(QStringLiteral("c.svg")), true));
  EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("c.png"))).isNull());
  QFile svg(dir.filePath(QStringLiteral("c.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  // The value under the mouse: the frequency and the response there, in the line under the chart.
  auto* chartView = panel->Chart()->findChild<QGraphicsView*>();
  ASSERT_NE(chartView, nullptr);
  const QStringList before = LabelTexts(*panel->Chart());
  QTest::mouseMove(chartView->viewport(), chartView->viewport()->rect().center());
  QApplication::processEvents();
  const QStringList after = LabelTexts(*panel->Chart());
  EXPECT_NE(before, after);
  EXPECT_TRUE(after.join(QLatin1Char(' ')).contains(QStringLiteral("频率响应")))
      << after.join(QLatin1Char('|')).toStdString();
  // Typing alone changes nothing.
  Type(ids::RcFilterPage::IDD, ids::RcFilterPage::IDC_RESISTANCE, QStringLiteral("470"));
  EXPECT_EQ(panel->Table()->item(1, 3)->text(), QStringLiteral("10 kΩ"));
}

}  // namespace
}  // namespace ohm::test
