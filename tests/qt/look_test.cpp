// What the user reads off the screen, from rendered pixels: every field's text against its
// background in a light and a dark palette, the link, and the keyboard focus on buttons, check
// boxes and radio buttons.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "qt/page_tour.h"
#include "qt/palette.h"
#include "qt/qt_fixture.h"

namespace ohm::test {
namespace {

// The contrast of a widget's text as drawn: the most common colour is the background, the
// colour farthest from it in luminance the text (glyph stems are drawn solid).
double DrawnContrast(QWidget* widget) {
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> counts;
  // Inside the frame: the outline of a field is not its text.
  for (int y = 3; y < image.height() - 3; ++y) {
    for (int x = 3; x < image.width() - 3; ++x) counts[image.pixel(x, y)]++;
  }
  if (counts.empty()) return 0;
  QRgb background = counts.begin()->first;
  for (const auto& [rgb, count] : counts) {
    if (count > counts[background]) background = rgb;
  }
  double best = 1.0;
  for (const auto& [rgb, count] : counts) {
    best = std::max(best, qt::ContrastRatio(QColor(rgb), QColor(background)));
  }
  return best;
}

class Palettes : public QtMainWindowTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    saved = QApplication::palette();
    qt::QtHost::UsePalette(std::string(GetParam()) == "dark" ? qt::DarkPalette()
                                                             : qt::LightPalette());
    QtMainWindowTest::SetUp();
  }
  void TearDown() override {
    QtMainWindowTest::TearDown();
    QApplication::setPalette(saved);
  }
  QPalette saved;
};

TEST_P(Palettes, EveryFieldAndResultReadsAtAContrastOfFourAndAHalf) {
  const auto steps = ComputedPageSteps();
  host.onMessageBox = [](const std::string&, MessageKind) {};
  int measured = 0;
  int greyed = 0;
  for (CDialog* page : main->Pages()) {
    const int id = page->GetTemplateId();
    if (steps.find(id) == steps.end()) continue;
    ComputePage(*main, id, steps);
    QApplication::processEvents();
    for (const ControlState& control : page->Controls()) {
      QWidget* widget = PageWidget(id, control.id());
      if (widget == nullptr || !widget->isVisible() || control.text.empty()) continue;
      const bool field = qobject_cast<QLineEdit*>(widget) != nullptr;
      const bool result = qobject_cast<QLabel*>(widget) != nullptr &&
                          control.kind() == ControlKind::Static && !control.tpl->notify;
      if (!field && !result) continue;
      ++measured;
      if (!qt::ShownEnabled(widget) || control.readOnly) ++greyed;
      EXPECT_GE(DrawnContrast(widget), 4.5)
          << "page " << id << " control " << control.id() << " \"" << control.text << "\"";
    }
  }
  EXPECT_GT(measured, 100);
  EXPECT_GT(greyed, 20);  // the results in greyed and read-only fields are among them
}

TEST_P(Palettes, TheForumLinkReadsInThePalettesLinkColour) {
  const CDialog& info = *main->FindPage(143);
  for (const ControlState& control : info.Controls()) {
    if (!control.tpl->notify || control.kind() != ControlKind::Static) continue;
    QWidget* link = PageWidget(143, control.id());
    EXPECT_EQ(link->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::Link));
    EXPECT_GE(DrawnContrast(link), 4.5);
  }
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, Palettes, testing::Values("light", "dark"));

TEST_F(QtMainWindowTest, AFocusedButtonCheckBoxAndRadioLookDifferentFromUnfocusedOnes) {
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  Click(MainWidget(1369));  // the sealed box page: a check box and a radio group
  CDialog& page = *main->FindPage(152);
  std::vector<int> targets = {1369};
  for (const ControlState& control : page.Controls()) {
    if ((control.kind() == ControlKind::CheckBox || control.kind() == ControlKind::RadioButton) &&
        control.enabled && control.visible) {
      targets.push_back(control.id());
      break;
    }
  }
  ASSERT_EQ(targets.size(), 2u);
  for (const int id : targets) {
    QWidget* widget = id == 1369 ? MainWidget(id) : PageWidget(152, id);
    // The model moves the focus there, as it does after a rejected field.
    main->SetFocusTo(id == 1369 ? *main : page, id);
    QApplication::processEvents();
    ASSERT_TRUE(widget->hasFocus()) << id;
    const QImage focused = widget->grab().toImage();
    main->SetFocusTo(*main, 1344);
    QApplication::processEvents();
    ASSERT_FALSE(widget->hasFocus()) << id;
    EXPECT_NE(focused, widget->grab().toImage()) << "control " << id;
  }
}

TEST_F(QtMainWindowTest, TheButtonOfTheOpenPageIsDrawnPressed) {
  Click(MainWidget(1345));
  main->SetFocusTo(*main, 1344);
  QApplication::processEvents();
  const QImage open = MainWidget(1345)->grab().toImage();
  Click(MainWidget(1360));
  main->SetFocusTo(*main, 1344);
  QApplication::processEvents();
  EXPECT_NE(open, MainWidget(1345)->grab().toImage());
  EXPECT_TRUE(MainWidget(1360)->property("ohmboxCurrent").toBool());
  EXPECT_FALSE(MainWidget(1345)->property("ohmboxCurrent").toBool());
}

}  // namespace
}  // namespace ohm::test
