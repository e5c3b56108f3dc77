// The engineering panel on real widgets: F9 and the navigation-column button show and hide it,
// the pane scales with the window's zoom and takes its share of a larger window, it follows the
// visible page (and is not there on a page without a panel), the keyboard reaches it, and its
// table, chart and exports hold the last computation.
#include "qt/engineering_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "drive/scenario_engine.h"
#include "qt/curve_chart.h"
#include "qt/panel_export.h"
#include "qt_fixture.h"
#include "res/ids/lm317_page_ids.h"
#include "res/ids/main_dlg_ids.h"
#include "res/ids/rc_filter_page_ids.h"

namespace ohm::test {
namespace {

using Nav = ids::MainDlg;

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
    Click(MainWidget(Nav::IDC_NAV_RC_FILTER));
    Type(Rc::IDD, Rc::IDC_RESISTANCE, QStringLiteral("10000"));
    Type(Rc::IDD, Rc::IDC_CAPACITANCE, QStringLiteral("1000"));
    Click(PageWidget(Rc::IDD, Rc::IDC_CALC));
  }
  // A page's scenario steps, played on the real window as a user would.
  void Play(int navigation, int page, const char* steps) {
    Click(MainWidget(navigation));
    for (const auto& step : nlohmann::json::parse(steps)) {
      drive::ApplyStep(*main, *main->FindPage(page), step);
      QApplication::processEvents();
    }
    QApplication::processEvents();
  }
  void ComputeCrossover3() {
    Play(Nav::IDC_NAV_CROSSOVER3, 161,
         R"([{"set":"IDC_WOOFER_FREQ","value":"500"},{"set":"IDC_WOOFER_IMPEDANCE","value":"8"},
             {"set":"IDC_MID_LOW_FREQ","value":"500"},{"set":"IDC_MID_LOW_IMPEDANCE","value":"8"},
             {"set":"IDC_MID_HIGH_FREQ","value":"4000"},{"set":"IDC_MID_HIGH_IMPEDANCE","value":"8"},
             {"set":"IDC_TWEETER_FREQ","value":"4000"},{"set":"IDC_TWEETER_IMPEDANCE","value":"8"},
             {"click":"IDC_CALC"}])");
  }
  // The window at `zoom`, whatever the screen (the offscreen one is 800 x 600).
  void ZoomWindow(double zoom) {
    const QSize base = view->BaseSize() + QSize(view->ReservedRightBase(), 0);
    window->resize(base * zoom);
    QApplication::processEvents();
  }
  void ComputeZobel() {
    Play(Nav::IDC_NAV_COMPENSATION, 166,
         R"([{"set":"IDC_ZOBEL_IMPEDANCE","value":"8"},{"set":"IDC_ZOBEL_FREQ","value":"5000"},
             {"click":"IDC_ZOBEL_CALC"}])");
  }
  QPushButton* Button(const QString& text) {
    for (QPushButton* button : panel->Buttons()) {
      if (button->text() == text) return button;
    }
    return nullptr;
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window.get(), static_cast<Qt::Key>(key),
                    modifiers);
    QApplication::processEvents();
  }

  std::unique_ptr<qt::EngineeringPanel> panel;
};

TEST_F(EngineeringPanelTest, TheButtonSitsInTheFreeCellBesideCompensation) {
  const QRect compensation = MainWidget(Nav::IDC_NAV_COMPENSATION)->geometry();
  const QRect above = MainWidget(Nav::IDC_NAV_CROSSOVER3)->geometry();
  const QRect toggle = panel->Toggle()->geometry();
  EXPECT_EQ(toggle.top(), compensation.top());
  EXPECT_EQ(toggle.left(), above.left());
  EXPECT_EQ(toggle.size(), above.size());
  EXPECT_TRUE(panel->Toggle()->isVisible());
}

TEST_F(EngineeringPanelTest, OnAPageWithoutAPanelTheButtonIsGreyedAndNoStripIsAdded) {
  // The window opens on the information page, which has no panel.
  const QSize before = window->size();
  EXPECT_FALSE(panel->Toggle()->isEnabled());
  EXPECT_TRUE(panel->Toggle()->toolTip().contains(QStringLiteral("本页没有工程面板")))
      << panel->Toggle()->toolTip().toStdString();
  QTest::keyClick(window.get(), Qt::Key_F9);
  QApplication::processEvents();
  EXPECT_FALSE(panel->IsVisible()) << "F9 does nothing where the button is greyed";
  panel->SetVisible(true);
  EXPECT_FALSE(panel->PaneShown());
  EXPECT_EQ(window->size(), before) << "no empty strip";
  // A page with a panel: the pane shows and the page keeps its size and zoom.
  const double zoom = view->Zoom();
  Click(MainWidget(Nav::IDC_NAV_RC_FILTER));
  EXPECT_TRUE(panel->Toggle()->isEnabled());
  EXPECT_TRUE(panel->PaneShown());
  EXPECT_EQ(window->width(), before.width() + qt::EngineeringPanel::kDefaultWidth);
  EXPECT_DOUBLE_EQ(view->Zoom(), zoom);
  // Back to a page without one: the strip goes and the window is as it was.
  Click(MainWidget(Nav::IDC_NAV_EQUATION));
  EXPECT_FALSE(panel->PaneShown());
  EXPECT_FALSE(panel->Panel()->isVisible());
  EXPECT_EQ(window->size(), before);
  EXPECT_TRUE(panel->IsVisible()) << "the user's choice stays for the next page with a panel";
}

TEST_F(EngineeringPanelTest, HiddenTheWindowIsAsBeforeAndF9TogglesIt) {
  Click(MainWidget(Nav::IDC_NAV_RC_FILTER));
  const QSize before = window->size();
  const double zoom = view->Zoom();
  EXPECT_EQ(panel->Panel(), nullptr) << "nothing of the panel is built before it shows";
  QTest::keyClick(window.get(), Qt::Key_F9);
  QApplication::processEvents();
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_TRUE(panel->Panel()->isVisible());
  EXPECT_EQ(window->width(), before.width() + qt::EngineeringPanel::kDefaultWidth);
  EXPECT_DOUBLE_EQ(view->Zoom(), zoom) << "the page area keeps its zoom beside the panel";
  EXPECT_TRUE(panel->Toggle()->isChecked());
  Click(panel->Toggle());
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(window->size(), before);
  EXPECT_DOUBLE_EQ(view->Zoom(), zoom);
}

TEST_F(EngineeringPanelTest, ThePaneScalesWithTheZoomAndTakesItsShareOfALargerWindow) {
  panel->SetVisible(true);
  ComputeRc();
  const int width = panel->Panel()->width();
  const int font = QFontInfo(panel->Table()->font()).pixelSize();
  const int row = panel->Table()->rowHeight(0);
  EXPECT_EQ(width, qt::EngineeringPanel::kDefaultWidth);
  ZoomWindow(2.0);
  ASSERT_DOUBLE_EQ(view->Zoom(), 2.0);
  EXPECT_NEAR(panel->Panel()->width(), 2 * width, 2);
  EXPECT_NEAR(QFontInfo(panel->Table()->font()).pixelSize(), 2 * font, 1);
  EXPECT_NEAR(panel->Table()->rowHeight(0), 2 * row, 2);
  EXPECT_DOUBLE_EQ(panel->Chart()->Scale(), 2.0) << "lines and markers twice as large";
  EXPECT_EQ(panel->Panel()->geometry().right(), window->width() - 1);
  // Back at 1x, a window half as wide again at the same height: the page is held by the
  // height, and the pane takes its share of the width.
  ZoomWindow(1.0);
  window->resize(window->width() * 3 / 2, window->height());
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view->Zoom(), 1.0);
  EXPECT_GT(panel->Panel()->width(), width * 5 / 4);
}

TEST_F(EngineeringPanelTest, TheHandleMovesTheBorderBetweenPageAndPane) {
  panel->SetVisible(true);
  ComputeRc();
  // A window half as large again: the page, drawn larger, has room to give up (never below
  // its normal size).
  window->resize(window->size() * 3 / 2);
  QApplication::processEvents();
  const double zoom = view->Zoom();
  ASSERT_GT(zoom, 1.2);
  const int windowWidth = window->width();
  const int width = panel->Panel()->width();
  QWidget* handle = panel->Handle();
  ASSERT_NE(handle, nullptr);
  const QPoint grip = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
  QMouseEvent move(QEvent::MouseMove, QPointF(grip - QPoint(120, 0)),
                   QPointF(handle->mapToGlobal(grip - QPoint(120, 0))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &move);
  QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip - QPoint(120, 0));
  QApplication::processEvents();
  EXPECT_EQ(window->width(), windowWidth) << "the window keeps its size";
  EXPECT_NEAR(panel->Panel()->width(), width + 120, 3 * zoom);  // whole pixels at zoom 1
  EXPECT_GT(panel->BaseWidth(), qt::EngineeringPanel::kDefaultWidth);
  EXPECT_LT(view->Zoom(), zoom) << "the page zooms into the room left to it";
  EXPECT_GE(view->Zoom(), 1.0);
  // The page at its normal size gives up no more: the border stays.
  const int wide = panel->Panel()->width();
  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
  QMouseEvent further(QEvent::MouseMove, QPointF(grip - QPoint(600, 0)),
                      QPointF(handle->mapToGlobal(grip - QPoint(600, 0))), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &further);
  QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip - QPoint(600, 0));
  QApplication::processEvents();
  EXPECT_GE(view->Zoom(), 1.0);
  EXPECT_GT(panel->Panel()->width(), wide);
  EXPECT_LE(window->width() - panel->Panel()->width(), view->BaseSize().width() + 3);
}

TEST_F(EngineeringPanelTest, AtTheNormalSizeTheTableShowsSixRows) {
  panel->SetVisible(true);
  // The three-way crossover (twelve rows), and the differential filter, whose columns are wider
  // than the pane and whose notes take two lines under it.
  for (const bool differential : {false, true}) {
    if (differential) {
      Play(Nav::IDC_NAV_DIFF_LPF, 148,
           R"([{"set":"IDC_GAIN","value":"1"},{"set":"IDC_FREQUENCY","value":"20"},
               {"set":"IDC_C5","value":"1000"},{"set":"IDC_C2","value":"10000"},
               {"click":"IDC_CALC"}])");
    } else {
      ComputeCrossover3();
    }
    QTableWidget* table = panel->Table();
    ASSERT_GE(table->rowCount(), 6);
    EXPECT_DOUBLE_EQ(view->Zoom(), 1.0);
    const int sixth = table->rowViewportPosition(5) + table->rowHeight(5);
    EXPECT_LE(sixth, table->viewport()->height())
        << "six rows need " << sixth << " px, the table shows " << table->viewport()->height();
    EXPECT_GE(panel->Chart()->height(), 40) << "and the chart keeps room above it";
  }
  // The two are parted by a splitter.
  ASSERT_NE(panel->Splitter(), nullptr);
  EXPECT_EQ(panel->Splitter()->indexOf(panel->Table()), 1);
}

TEST_F(EngineeringPanelTest, F6StepsThroughNavigationPageAndPane) {
  panel->SetVisible(true);
  ComputeRc();
  MainWidget(Nav::IDC_NAV_RC_FILTER)->setFocus();
  QApplication::processEvents();
  CDialog* dialog = nullptr;
  int id = 0;
  Key(Qt::Key_F6);
  ASSERT_TRUE(qt::QtDialogView::FindControlOf(QApplication::focusWidget(), &dialog, &id));
  EXPECT_EQ(dialog, main->FindPage(ids::RcFilterPage::IDD)) << "the page";
  Key(Qt::Key_F6);
  EXPECT_EQ(QApplication::focusWidget(), panel->Table()) << "the pane";
  Key(Qt::Key_F6);
  EXPECT_EQ(QApplication::focusWidget(), MainWidget(Nav::IDC_NAV_RC_FILTER))
      << "the navigation, at the page's button";
  Key(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), panel->Table()) << "Shift+F6 goes back";
}

TEST_F(EngineeringPanelTest, TabReachesTheButtonTheTableAndTheButtonsOfThePane) {
  panel->SetVisible(true);
  ComputeRc();
  panel->Toggle()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), panel->Table());
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("复制表格")));
  for (std::size_t i = 1; i < panel->Buttons().size(); ++i) Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), panel->Buttons().back());
  // From the pane's last button to the window's first control, and back again.
  Key(Qt::Key_Tab);
  CDialog* dialog = nullptr;
  int id = 0;
  ASSERT_TRUE(qt::QtDialogView::FindControlOf(QApplication::focusWidget(), &dialog, &id));
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), panel->Buttons().back());
  // From the window's last control, Tab goes to the panel's button.
  for (int i = 0; i < static_cast<int>(panel->Buttons().size()) + 2; ++i) {
    Key(Qt::Key_Tab, Qt::ShiftModifier);
  }
  EXPECT_TRUE(qt::QtDialogView::FindControlOf(QApplication::focusWidget(), &dialog, &id));
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), panel->Toggle());
}

TEST_F(EngineeringPanelTest, CopyingGivesTheHeaderAndTheRows) {
  panel->SetVisible(true);
  ComputeRc();
  QTableWidget* table = panel->Table();
  const int columns = table->columnCount();
  QStringList header;
  for (int c = 0; c < columns; ++c) header << table->horizontalHeaderItem(c)->text();
  EXPECT_EQ(header.value(0), QStringLiteral("元件"));
  // "复制表格" with nothing selected: the header and every row.
  table->clearSelection();
  Click(Button(QStringLiteral("复制表格")));
  QStringList lines =
      QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), table->rowCount() + 1);
  EXPECT_EQ(lines[0], header.join(QLatin1Char('\t')));
  EXPECT_EQ(lines[1].split(QLatin1Char('\t')).value(0), table->item(0, 0)->text());
  // Ctrl+C in the table: the header and the selected row.
  table->setFocus();
  table->selectRow(1);
  QApplication::clipboard()->clear();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  QApplication::processEvents();
  lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << QApplication::clipboard()->text().toStdString();
  EXPECT_EQ(lines[0], header.join(QLatin1Char('\t')));
  EXPECT_EQ(lines[1].split(QLatin1Char('\t')).value(3), table->item(1, 3)->text());
}

TEST_F(EngineeringPanelTest, ItShowsTheVisiblePagesLastComputation) {
  panel->SetVisible(true);
  ComputeRc();
  ASSERT_EQ(panel->Table()->rowCount(), 4);  // R and C, two series each
  EXPECT_EQ(panel->Table()->item(0, 0)->text(), QStringLiteral("R"));
  EXPECT_FALSE(panel->Chart()->Content().Empty());
  // Another page: its own (still empty) panel; back again: the RC filter's.
  Click(MainWidget(Nav::IDC_NAV_LM317));
  EXPECT_FALSE(panel->Table()->isVisible());
  Click(MainWidget(Nav::IDC_NAV_RC_FILTER));
  EXPECT_EQ(panel->Table()->rowCount(), 4);
  // The value under the mouse: the frequency and the response there, in the line under the chart.
  auto* readout = panel->Chart()->parentWidget()->findChild<QLabel*>();
  ASSERT_NE(readout, nullptr);
  const QString captions = readout->text();
  EXPECT_TRUE(captions.contains(QStringLiteral("fc"))) << captions.toStdString();
  QMouseEvent hover(QEvent::MouseMove, QPointF(panel->Chart()->rect().center()),
                    QPointF(panel->Chart()->mapToGlobal(panel->Chart()->rect().center())),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(panel->Chart(), &hover);
  QApplication::processEvents();
  EXPECT_NE(readout->text(), captions);
  EXPECT_TRUE(readout->text().contains(QStringLiteral("频率响应")))
      << readout->text().toStdString();
  // Typing alone changes nothing.
  const QString standard = panel->Table()->item(1, 3)->text();
  Type(ids::RcFilterPage::IDD, ids::RcFilterPage::IDC_RESISTANCE, QStringLiteral("470"));
  EXPECT_EQ(panel->Table()->item(1, 3)->text(), standard);
}

TEST_F(EngineeringPanelTest, TheYAxisLabelsAreWholeOnTheRcFilterAndZobelPages) {
  panel->SetVisible(true);
  for (const bool zobel : {false, true}) {
    if (zobel) {
      ComputeZobel();
    } else {
      ComputeRc();
    }
    const qt::ChartContent& chart = panel->Chart()->Content();
    ASSERT_FALSE(chart.Empty());
    int labelled = 0;
    for (const qt::ChartTick& tick : chart.y.ticks) {
      EXPECT_FALSE(tick.label.contains(QChar(0x2026))) << tick.label.toStdString();
      labelled += tick.label.isEmpty() ? 0 : 1;
    }
    EXPECT_GE(labelled, 3);
    // Drawn: the room left of the plot holds the widest label whole, at 1x and at 2x.
    for (const double zoom : {1.0, 2.0}) {
      ZoomWindow(zoom);
      const QRectF area = panel->Chart()->rect();
      const QRectF plot =
          qt::ChartPlotArea(area, chart, panel->Chart()->font(), panel->Chart()->Scale());
      const QFontMetricsF metrics(panel->Chart()->font(), panel->Chart());
      for (const qt::ChartTick& tick : panel->Chart()->Content().y.ticks) {
        EXPECT_LE(metrics.horizontalAdvance(tick.label), plot.left() - area.left())
            << tick.label.toStdString() << " at " << zoom;
      }
    }
    ZoomWindow(1.0);
  }
}

TEST_F(EngineeringPanelTest, TheCheckedButtonDoesNotLookLikeThePressedPageButton) {
  panel->SetVisible(true);
  Click(MainWidget(Nav::IDC_NAV_RC_FILTER));
  ASSERT_TRUE(panel->Toggle()->isChecked());
  const QColor highlight = panel->Toggle()->palette().color(QPalette::Highlight);
  auto count = [&highlight](QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)) == highlight ? 1 : 0;
    }
    return n;
  };
  EXPECT_GT(count(panel->Toggle()), panel->Toggle()->width()) << "a bar in the highlight colour";
  EXPECT_EQ(count(MainWidget(Nav::IDC_NAV_RC_FILTER)), 0);
}

TEST_F(EngineeringPanelTest, ExportsAreMadeToBeHandedOn) {
  panel->SetVisible(true);
  ComputeRc();
  QTemporaryDir dir;
  // The file dialog: Chinese texts, the documents folder, a name made from the page's name.
  QString asked;
  QString suggested;
  panel->SetFileChooser([&](const QString& title, const QString& path, const QString&) {
    asked = title;
    suggested = path;
    return dir.filePath(QStringLiteral("chosen.png"));
  });
  ASSERT_NE(panel->ExportAction(QStringLiteral("png")), nullptr);
  panel->ExportAction(QStringLiteral("png"))->trigger();
  EXPECT_EQ(asked, QStringLiteral("导出图片"));
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_TRUE(suggested.startsWith(documents)) << suggested.toStdString();
  EXPECT_TRUE(suggested.endsWith(QStringLiteral("RC无源滤波-工程面板.png")))
      << suggested.toStdString();
  // PNG: the same size at any window size, wide enough to print.
  const QImage chosen(dir.filePath(QStringLiteral("chosen.png")));
  ASSERT_FALSE(chosen.isNull());
  EXPECT_GE(chosen.width(), 1600);
  ZoomWindow(2.0);
  ASSERT_TRUE(panel->ExportTo(QStringLiteral("png"), dir.filePath(QStringLiteral("big.png"))));
  EXPECT_EQ(QImage(dir.filePath(QStringLiteral("big.png"))).size(), chosen.size());
  // SVG: the page's name and the markers' captions as text.
  ASSERT_TRUE(panel->ExportTo(QStringLiteral("svg"), dir.filePath(QStringLiteral("c.svg"))));
  QFile svg(dir.filePath(QStringLiteral("c.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QString svgText = QString::fromUtf8(svg.readAll());
  EXPECT_TRUE(svgText.contains(QStringLiteral("<svg")));
  EXPECT_TRUE(svgText.contains(QStringLiteral("RC无源滤波")));
  // CSV: read by a spreadsheet (a byte-order mark), Chinese headers.
  ASSERT_TRUE(panel->ExportTo(QStringLiteral("csv"), dir.filePath(QStringLiteral("c.csv"))));
  QFile csv(dir.filePath(QStringLiteral("c.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QByteArray csvBytes = csv.readAll();
  EXPECT_TRUE(csvBytes.startsWith("\xEF\xBB\xBF"));
  const QString firstLine = QString::fromUtf8(csvBytes.mid(3)).section(QLatin1Char('\n'), 0, 0);
  EXPECT_TRUE(firstLine.contains(QStringLiteral("频率"))) << firstLine.toStdString();
  // PDF: a report with the page's name and its parts table.
  const QString pdfPath = dir.filePath(QStringLiteral("c.pdf"));
  ASSERT_TRUE(panel->ExportTo(QStringLiteral("pdf"), pdfPath));
  QFile pdf(pdfPath);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 2000);
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("RC无源滤波"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("标准元件"))) << words.toStdString();
    EXPECT_TRUE(words.contains(panel->Table()->item(0, 3)->text())) << words.toStdString();
  }
  // A place that cannot be written: each export says so and leaves nothing behind.
  for (const char* kind : {"png", "svg", "csv", "pdf"}) {
    const QString nowhere = dir.filePath(QStringLiteral("missing/c.") + QLatin1String(kind));
    EXPECT_FALSE(panel->ExportTo(QLatin1String(kind), nowhere)) << kind;
    EXPECT_FALSE(QFile::exists(nowhere)) << kind;
  }
}

// What a builder buys, in its window: the sets' rows (the selected one drawn dashed over the
// ideal response with its band), a click on another row draws that set, and a panel input typed
// in its field rebuilds the panel; a value out of range is said in words and changes nothing.
TEST_F(EngineeringPanelTest, TheBuyWindowPicksASetAndTakesThePanelsInputs) {
  panel->SetVisible(true);
  ComputeRc();
  QApplication::processEvents();
  QPushButton* buy = Button(QStringLiteral("选购…"));
  ASSERT_NE(buy, nullptr);
  Click(buy);
  QApplication::processEvents();
  ASSERT_TRUE(panel->BuyWindow()->isVisible());
  // R 10 kΩ typed, C 1000 pF typed: one set of the typed parts.
  QTableWidget* sets = panel->SetsTable();
  ASSERT_EQ(sets->rowCount(), 1);
  EXPECT_EQ(sets->item(0, 0)->text(), QStringLiteral("所填"));
  EXPECT_TRUE(sets->item(0, 0)->isSelected());
  const auto dashed = [&] {
    int count = 0;
    for (const auto& series : panel->Chart()->Content().series) count += series.dashed ? 1 : 0;
    return count;
  };
  EXPECT_EQ(dashed(), 1);
  EXPECT_FALSE(panel->Chart()->Content().bands.empty());
  // Every part ±1 %: fc = 1/(2π·10 kΩ·1 nF) = 15.92 kHz moves to fc/1.01² = 15.6 kHz at least.
  QLineEdit* r = panel->InputField("tolerance_r");
  QLineEdit* c = panel->InputField("tolerance_c");
  ASSERT_NE(r, nullptr);
  ASSERT_NE(c, nullptr);
  r->setText(QStringLiteral("1"));
  emit r->editingFinished();
  c->setText(QStringLiteral("1"));
  emit c->editingFinished();
  QApplication::processEvents();
  const int minColumn = 5;  // 组, R, C, fc, fc 偏差, fc 最小
  EXPECT_EQ(sets->horizontalHeaderItem(minColumn)->text(), QStringLiteral("fc 最小"));
  EXPECT_EQ(sets->item(0, minColumn)->text(), QStringLiteral("15.6 kHz"));
  // Out of range: said under the fields, the panel as it was.
  r->setText(QStringLiteral("80"));
  emit r->editingFinished();
  QApplication::processEvents();
  EXPECT_EQ(sets->item(0, minColumn)->text(), QStringLiteral("15.6 kHz"));
  bool said = false;
  for (QLabel* label : panel->BuyWindow()->findChildren<QLabel*>()) {
    said = said || (!label->isHidden() && label->text().contains(QStringLiteral("电阻容差应在")));
  }
  EXPECT_TRUE(said);
  // The active filter's two sets: a click on the second draws it instead.
  Play(Nav::IDC_NAV_ACTIVE_FILTER, 149,
       R"([{"set":"IDC_R1","value":"10000"},{"set":"IDC_R2","value":"10000"},
           {"set":"IDC_FREQUENCY","value":"1"},{"click":"IDC_LOW_PASS_CALC"}])");
  ASSERT_EQ(sets->rowCount(), 2);
  const auto setLabel = [&] {
    for (const auto& series : panel->Chart()->Content().series) {
      if (series.dashed) return series.label;
    }
    return QString();
  };
  EXPECT_EQ(setLabel(), QStringLiteral("E6 组"));
  sets->selectRow(1);
  QApplication::processEvents();
  EXPECT_EQ(setLabel(), QStringLiteral("E12 组"));
}

}  // namespace
}  // namespace ohm::test
