// What the user reads off the screen, from rendered pixels: every field's text against its
// background in a light and a dark palette, the link, and the keyboard focus on buttons, check
// boxes and radio buttons.
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>

#include "qt/page_tour.h"
#include "qt/palette.h"
#include "qt/qt_fixture.h"
#include "qt/widgets.h"
#include "res/ids/color_code_page_ids.h"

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

// The most common colour of an image: the background a control is drawn on.
QColor CommonColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) counts[image.pixel(x, y)]++;
  }
  QRgb common = counts.begin()->first;
  for (const auto& [rgb, count] : counts) {
    if (count > counts[common]) common = rgb;
  }
  return QColor(common);
}

// The indicator's square of a check box or radio button, in the widget.
QRect IndicatorRect(QWidget* widget) {
  QStyleOptionButton option;
  option.initFrom(widget);
  option.rect = widget->rect();
  const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
  return widget->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, widget);
}

// Non-text contrast: every check box and radio button of every page, checked or not, shows an
// indicator that stands out from the window at 3:1 (its rim where it is unchecked).
TEST_P(Palettes, EveryIndicatorStandsOutFromTheWindowAtThreeToOne) {
  int measured = 0;
  for (CDialog* page : main->Pages()) {
    const int id = page->GetTemplateId();
    main->ShowPage(id);
    QApplication::processEvents();
    for (const ControlState& control : page->Controls()) {
      if (control.kind() != ControlKind::CheckBox && control.kind() != ControlKind::RadioButton) {
        continue;
      }
      QWidget* widget = PageWidget(id, control.id());
      if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) continue;
      const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QColor window = CommonColour(image);
      const QRect indicator = IndicatorRect(widget) & image.rect();
      double best = 1.0;
      for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
          best = std::max(best, qt::ContrastRatio(QColor(image.pixel(x, y)), window));
        }
      }
      ++measured;
      EXPECT_GE(best, 3.0) << "page " << id << " control " << control.id() << " \"" << control.text
                           << "\"" << (control.checked ? " checked" : "");
    }
  }
  EXPECT_GT(measured, 60);
}

// The schematics in the palette's colours: no box of their own on the window, lines and
// texts in the window's text colour (the legend's swatches keep the colours they name). Every
// picture the program has, drawn as a page draws it.
TEST_P(Palettes, EverySchematicIsDrawnInTheWindowsColours) {
  const QColor window = QApplication::palette().color(QPalette::Window);
  const QColor text = QApplication::palette().color(QPalette::WindowText);
  const QStringList pictures =
      QDir(QStringLiteral(":/images")).entryList({QStringLiteral("bitmap_*.svg")});
  EXPECT_GE(pictures.size(), 14);
  for (const QString& name : pictures) {
    QWidget holder;
    qt::SvgPicture picture(QStringLiteral(":/images/") + name, &holder);
    ASSERT_TRUE(picture.IsLoaded()) << name.toStdString();
    picture.resize(240, 180);
    const QImage image = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    int foreign = 0;  // neither the window, the text nor a blend of the two
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c(image.pixel(x, y));
        ink += qt::ContrastRatio(c, text) < 1.2;
        const bool grey = std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8;
        foreign += !grey || qt::ContrastRatio(c, window) > qt::ContrastRatio(text, window) + 0.1 ||
                   qt::ContrastRatio(c, text) > qt::ContrastRatio(text, window) + 0.1;
      }
    }
    EXPECT_EQ(CommonColour(image), window) << name.toStdString();
    EXPECT_GT(ink, 50) << name.toStdString();
    if (name != QStringLiteral("bitmap_134.svg")) {
      EXPECT_LT(foreign, image.width() * image.height() / 200) << name.toStdString();
    }
  }
}

// The button of the open page carries a mark under its text that stands out at 3:1 from the
// button as it is drawn when another page is open.
TEST_P(Palettes, TheMarkOfTheOpenPageStandsOutFromItsButtonAtThreeToOne) {
  auto strip = [](const QImage& image, const QColor& face) {
    int count = 0;
    // The bottom of the button, inside its frame, under its text.
    for (int y = image.height() * 3 / 4; y < image.height() - 2; ++y) {
      for (int x = 2; x < image.width() - 2; ++x) {
        count += qt::ContrastRatio(QColor(image.pixel(x, y)), face) >= 3.0;
      }
    }
    return count;
  };
  // 色环电阻: a short text, well inside its button.
  QWidget* button = MainWidget(1360);
  Click(MainWidget(1345));
  main->SetFocusTo(*main, 1344);
  QApplication::processEvents();
  const QImage closed = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Click(button);
  main->SetFocusTo(*main, 1344);
  QApplication::processEvents();
  const QImage open = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The faces beside the strip, half way down (a face may be a gradient).
  const QPoint beside(3, button->height() / 2);
  const QColor face(closed.pixel(beside));
  const QColor pressedFace(open.pixel(beside));
  EXPECT_GE(strip(open, face) - strip(closed, face), button->height() / 2)
      << "faces " << face.name().toStdString() << " and " << pressedFace.name().toStdString();
  EXPECT_GE(strip(open, pressedFace) - strip(closed, pressedFace), button->height() / 2);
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

// The indicator of a radio button as drawn, measured across: about twice as wide at twice the
// size, as every other part of the window is.
TEST_F(QtMainWindowTest, IndicatorsGrowWithTheZoom) {
  main->ShowPage(133);
  QApplication::processEvents();
  auto inkWidth = [this](int id) {
    QWidget* widget = PageWidget(133, id);
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor window = CommonColour(image);
    auto inked = [&](int x) {
      for (int y = 0; y < image.height(); ++y) {
        if (qt::ContrastRatio(QColor(image.pixel(x, y)), window) >= 1.5) return true;
      }
      return false;
    };
    int x = 0;
    while (x < image.width() && !inked(x)) ++x;
    const int first = x;
    while (x < image.width() && inked(x)) ++x;
    return x - first;
  };
  const int radio = ids::ColorCodePage::IDC_ROW1_FIRST;
  const int check = ids::ColorCodePage::IDC_REVERSE;
  ASSERT_NE(qobject_cast<QRadioButton*>(PageWidget(133, radio)), nullptr);
  ASSERT_NE(qobject_cast<QCheckBox*>(PageWidget(133, check)), nullptr);
  const int radioAtOne = inkWidth(radio);
  const int checkAtOne = inkWidth(check);
  ASSERT_GE(radioAtOne, 8);
  window->resize(window->size() * 2);
  QApplication::processEvents();
  ASSERT_DOUBLE_EQ(view->Zoom(), 2.0);
  EXPECT_GE(inkWidth(radio), 1.8 * radioAtOne);
  EXPECT_GE(inkWidth(check), 1.8 * checkAtOne);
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
