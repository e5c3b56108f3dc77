// Every text of every page fits its control in each of the Chinese faces the program runs with:
// labels, buttons, check boxes, radio buttons, group titles, list items and the results of a
// computation, measured with the font each widget draws in. A label of one line never wraps.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <map>
#include <sstream>

#include "qt/font_map.h"
#include "qt/page_tour.h"
#include "qt/qt_fixture.h"
#include "qt/text_measure.h"
#include "res/ids/color_code_page_ids.h"

namespace ohm::test {
namespace {

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// What does not fit, one line per text; empty when everything fits.
std::string Misfits(QWidget* widget, const std::string& where) {
  std::ostringstream out;
  const QFontMetrics fm(widget->font());
  const int w = widget->width();
  const int h = widget->height();
  auto report = [&](const QString& text, int need, int needHeight) {
    if (need > w || needHeight > h) {
      out << where << " \"" << text.toStdString() << "\" needs " << need << "x" << needHeight
          << ", has " << w << "x" << h << "\n";
    }
  };
  QStyle* style = widget->style();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const bool singleLine = h < 2 * fm.lineSpacing();
    if (singleLine) {
      if (label->wordWrap()) out << where << " a one-line label wraps\n";
      report(label->text(), fm.horizontalAdvance(label->text()), fm.height());
    } else {
      report(label->text(), 0, label->heightForWidth(w));
    }
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    report(check->text(),
           style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget) +
               fm.horizontalAdvance(check->text()),
           fm.height());
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    report(radio->text(),
           style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget) +
               fm.horizontalAdvance(radio->text()),
           fm.height());
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    report(button->text(), fm.horizontalAdvance(button->text()) + 2, fm.height());
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    if (!group->title().isEmpty()) {
      report(group->title(), fm.horizontalAdvance(group->title()) + 2 * fm.averageCharWidth(),
             fm.height());
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (!edit->text().isEmpty()) {
      // The frame and Qt's own margin of two pixels on either side of the text.
      const int frame = edit->hasFrame()
                            ? 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget)
                            : 0;
      report(edit->text(), fm.horizontalAdvance(edit->text()) + frame + 4, fm.height());
    }
  } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    for (int i = 0; i < box->count(); ++i) {
      const int need = fm.horizontalAdvance(box->itemText(i)) + (w - field.width());
      report(box->itemText(i), need, fm.height());
    }
  }
  return out.str();
}

class TextFit : public QtMainWindowTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (!QFontDatabase::families().contains(QString::fromUtf8(GetParam()))) {
      GTEST_SKIP() << GetParam() << " is not installed";
    }
    qt::OverrideSongFamily(QString::fromUtf8(GetParam()));
    QtMainWindowTest::SetUp();
  }
  void TearDown() override {
    QtMainWindowTest::TearDown();
    qt::OverrideSongFamily(QString());
  }

  // A label that grew to its text covers no other control and stays inside the group box and
  // the dialog it was drawn in.
  static std::string Overlaps(qt::QtDialogView& dialogView) {
    std::ostringstream out;
    CDialog& dialog = dialogView.Dialog();
    std::vector<std::pair<QWidget*, QRect>> placed;  // widget, template rectangle
    for (QObject* child : dialogView.Root()->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget != nullptr && widget->property("ohmboxControl").isValid()) {
        placed.emplace_back(widget, QRect());
      }
    }
    const auto& controls = dialog.Template().controls;
    if (placed.size() != controls.size()) return "widgets and template differ\n";
    for (auto& [widget, rect] : placed) {
      const PixelRect r =
          dialog.MapDialogRect(controls.at(widget->property("ohmboxTemplateIndex").toInt()).rect);
      rect = dialogView.Scaled(QRect(r.left, r.top, r.Width(), r.Height()));
    }
    for (const auto& [widget, rect] : placed) {
      if (qobject_cast<QLabel*>(widget) == nullptr || widget->geometry() == rect ||
          !widget->isVisibleTo(dialogView.Root())) {
        continue;
      }
      const QRect grown = widget->geometry();
      if (!dialogView.Root()->rect().contains(grown)) {
        out << dialog.GetTemplateId() << ": \""
            << qobject_cast<QLabel*>(widget)->text().toStdString() << "\" leaves the dialog\n";
      }
      for (const auto& [other, otherRect] : placed) {
        if (other == widget || !other->isVisibleTo(dialogView.Root())) continue;
        const bool frame = qobject_cast<QGroupBox*>(other) != nullptr;
        if (frame && otherRect.contains(rect)) {
          // Only where the label grew past its own rectangle (a layout may draw a label right
          // up to a frame).
          const QRect inner = other->geometry().adjusted(2, 0, -2, -2);
          const bool crosses = (grown.right() > rect.right() && grown.right() > inner.right()) ||
                               (grown.left() < rect.left() && grown.left() < inner.left()) ||
                               (grown.bottom() > rect.bottom() && grown.bottom() > inner.bottom());
          if (crosses) {
            out << dialog.GetTemplateId() << ": \""
                << qobject_cast<QLabel*>(widget)->text().toStdString()
                << "\" crosses its group box " << Describe(grown) << " in "
                << Describe(other->geometry()) << "\n";
          }
        } else if (!frame && !otherRect.intersects(rect) && other->geometry().intersects(grown)) {
          out << dialog.GetTemplateId() << ": \""
              << qobject_cast<QLabel*>(widget)->text().toStdString() << "\" covers control "
              << other->property("ohmboxControl").toInt() << "\n";
        }
      }
    }
    return out.str();
  }

  // Where the text of a label of one line, a check box or a radio button is drawn, in the
  // dialog's pixels: across, from its first pixel to its last (the indicator included), and
  // down, from the top of its glyphs to their bottom. Empty for other widgets and paragraphs.
  static QRect TextExtent(QWidget* widget) {
    const QFontMetrics fm(widget->font());
    const QRect g = widget->geometry();
    QString text;
    int left = g.left();
    int width = 0;
    int baseline = 0;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->wordWrap()) return QRect();
      text = label->text();
      width = fm.horizontalAdvance(text);
      if (label->alignment() & Qt::AlignHCenter) left = g.left() + (g.width() - width) / 2;
      if (label->alignment() & Qt::AlignRight) left = g.left() + g.width() - width;
      baseline = g.top() + fm.ascent();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (qobject_cast<QPushButton*>(widget) != nullptr) return QRect();
      QStyle* style = widget->style();
      const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
      text = button->text();
      width =
          style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                             nullptr, widget) +
          style->pixelMetric(
              radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
              widget) +
          fm.horizontalAdvance(text);
      // The caption is centred down the button.
      baseline = g.top() + (g.height() - fm.height()) / 2 + fm.ascent();
    } else {
      return QRect();
    }
    if (text.isEmpty()) return QRect();
    const QRect ink = fm.tightBoundingRect(text);
    return QRect(left, baseline + ink.top(), width, ink.height());
  }

  // No text crosses a frame line, runs into another text on its row (two pixels apart at
  // least) or reaches into another control, unless the template itself lays the two over one
  // another.
  static std::string TextsClear(qt::QtDialogView& dialogView) {
    std::ostringstream out;
    CDialog& dialog = dialogView.Dialog();
    const auto& controls = dialog.Template().controls;
    struct Item {
      QWidget* widget;
      QRect tpl;   // the template rectangle at this zoom
      QRect text;  // empty: no text of one line
    };
    std::vector<Item> items;
    for (QObject* child : dialogView.Root()->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget == nullptr || !widget->property("ohmboxControl").isValid() ||
          !widget->isVisibleTo(dialogView.Root())) {
        continue;
      }
      const PixelRect r =
          dialog.MapDialogRect(controls.at(widget->property("ohmboxTemplateIndex").toInt()).rect);
      items.push_back({widget, dialogView.Scaled(QRect(r.left, r.top, r.Width(), r.Height())),
                       TextExtent(widget)});
    }
    auto name = [](QWidget* w) {
      if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
      if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
      return "control " + std::to_string(w->property("ohmboxControl").toInt());
    };
    const std::string page = std::to_string(dialog.GetTemplateId()) + ": \"";
    for (const Item& item : items) {
      if (item.text.isEmpty()) continue;
      for (const Item& other : items) {
        if (&other == &item) continue;
        if (other.tpl.intersects(item.tpl)) {
          // A frame around the text: the text keeps inside its two lines on either side.
          if (qobject_cast<QGroupBox*>(other.widget) != nullptr && other.tpl.contains(item.tpl)) {
            const QRect g = other.widget->geometry();
            const bool crosses = item.text.left() < g.left() + 2 ||
                                 item.text.right() > g.right() - 2 ||
                                 item.text.bottom() > g.bottom() - 2;
            if (crosses) {
              out << page << name(item.widget) << "\" " << Describe(item.text)
                  << " crosses the frame " << Describe(g) << "\n";
            }
          }
          continue;
        }
        if (qobject_cast<QGroupBox*>(other.widget) != nullptr) continue;
        if (!other.text.isEmpty()) {
          const bool sameRow =
              other.text.top() <= item.text.bottom() && item.text.top() <= other.text.bottom();
          if (sameRow && other.text.left() > item.text.left() &&
              other.text.left() - item.text.right() - 1 < 2) {
            out << page << name(item.widget) << "\" " << Describe(item.text) << " runs into \""
                << name(other.widget) << "\" " << Describe(other.text) << "\n";
          }
        } else if (other.widget->geometry().intersects(item.text)) {
          out << page << name(item.widget) << "\" " << Describe(item.text) << " reaches into "
              << name(other.widget) << " " << Describe(other.widget->geometry()) << "\n";
        }
      }
    }
    return out.str();
  }

  std::string MisfitsOf(qt::QtDialogView& dialogView) {
    std::string misfits = Overlaps(dialogView) + TextsClear(dialogView);
    CDialog& dialog = dialogView.Dialog();
    for (const ControlState& control : dialog.Controls()) {
      if (control.id() == IDC_STATIC) continue;
      misfits +=
          Misfits(dialogView.WidgetFor(control.id()),
                  std::to_string(dialog.GetTemplateId()) + "/" + std::to_string(control.id()));
    }
    // Labels without a number: the widgets in building order, matched to the template.
    int index = 0;
    for (QObject* child : dialogView.Root()->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget == nullptr || !widget->property("ohmboxControl").isValid()) continue;
      if (widget->property("ohmboxControl").toInt() == IDC_STATIC) {
        misfits += Misfits(
            widget, std::to_string(dialog.GetTemplateId()) + "/static#" + std::to_string(index));
      }
      ++index;
    }
    return misfits;
  }
};

TEST_P(TextFit, EveryTextOfEveryPageFitsItsControlBeforeAndAfterAComputationAndZoomed) {
  const auto steps = ComputedPageSteps();
  host.onMessageBox = [](const std::string&, MessageKind) {};
  std::string misfits = MisfitsOf(*view);
  for (CDialog* page : main->Pages()) {
    main->ShowPage(page->GetTemplateId());
    QApplication::processEvents();
    misfits += MisfitsOf(PageView(page->GetTemplateId()));
    ComputePage(*main, page->GetTemplateId(), steps);
    QApplication::processEvents();
    misfits += MisfitsOf(PageView(page->GetTemplateId()));
  }
  EXPECT_EQ(misfits, "");
  // The window at twice its size: every page drawn at twice the font fits as well.
  window->resize(window->size() * 2);
  QApplication::processEvents();
  ASSERT_DOUBLE_EQ(view->Zoom(), 2.0);
  misfits = MisfitsOf(*view);
  for (CDialog* page : main->Pages()) misfits += MisfitsOf(PageView(page->GetTemplateId()));
  EXPECT_EQ(misfits, "") << "at twice the size";
}

// The colour-code page's legend as drawn: each colour's name centred under its swatch, in
// every face and at twice the size, measured from the pixels of the picture and the names.
TEST_P(TextFit, EachSwatchOfTheLegendHasItsNameCentredUnderIt) {
  const struct {
    const char* name;
    QColor colour;
  } swatches[] = {
      {"白", QColor(0xff, 0xff, 0xff)}, {"灰", QColor(0x8c, 0x8c, 0x8c)},
      {"紫", QColor(0x8a, 0x2b, 0xe2)}, {"蓝", QColor(0x1f, 0x4f, 0xe0)},
      {"绿", QColor(0x1a, 0x9b, 0x2c)}, {"黄", QColor(0xf5, 0xd9, 0x0a)},
      {"橙", QColor(0xf5, 0x7c, 0x00)}, {"红", QColor(0xd8, 0x1b, 0x1b)},
      {"棕", QColor(0x7b, 0x4a, 0x12)}, {"黑", QColor(0x00, 0x00, 0x00)},
  };
  auto near = [](QColor a, QColor b, int within) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           within;
  };
  main->ShowPage(ids::ColorCodePage::IDD);
  QApplication::processEvents();
  for (const int zoom : {1, 2}) {
    if (zoom == 2) {
      window->resize(window->size() * 2);
      QApplication::processEvents();
    }
    qt::QtDialogView& page = PageView(ids::ColorCodePage::IDD);
    QWidget* legend = page.WidgetFor(ids::ColorCodePage::IDC_LEGEND);
    ASSERT_NE(legend, nullptr);
    const QImage picture = legend->grab().toImage();
    for (const auto& swatch : swatches) {
      // The swatch: the longest run of its colour along the picture's middle row.
      int bestStart = -1;
      int bestLength = 0;
      for (int x = 0, run = 0; x < picture.width(); ++x) {
        run = near(picture.pixelColor(x, picture.height() / 2), swatch.colour, 24) ? run + 1 : 0;
        if (run > bestLength) {
          bestLength = run;
          bestStart = x - run + 1;
        }
      }
      ASSERT_GE(bestLength, 4 * zoom) << swatch.name << " at zoom " << zoom;
      const double swatchCentre =
          legend->mapTo(page.Root(), QPoint(bestStart, 0)).x() + (bestLength - 1) / 2.0;
      // Its name: the label of that text on the row under the legend, and the columns its
      // glyph inks.
      QLabel* name = nullptr;
      for (QLabel* label : page.Root()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == QString::fromUtf8(swatch.name) &&
            label->y() >= legend->geometry().bottom() - 2 &&
            label->y() < legend->geometry().bottom() + legend->height()) {
          name = label;
        }
      }
      ASSERT_NE(name, nullptr) << "no label " << swatch.name << " under the legend";
      const QImage text = name->grab().toImage();
      const QColor background = name->palette().color(QPalette::Window);
      int first = text.width();
      int last = -1;
      for (int x = 0; x < text.width(); ++x) {
        for (int y = 0; y < text.height(); ++y) {
          if (!near(text.pixelColor(x, y), background, 96)) {
            first = std::min(first, x);
            last = std::max(last, x);
          }
        }
      }
      ASSERT_GE(last, first) << swatch.name << " draws nothing";
      const double nameCentre = name->x() + (first + last) / 2.0;
      EXPECT_LE(std::abs(nameCentre - swatchCentre), 1.5 * zoom)
          << swatch.name << " at zoom " << zoom << ": name centred at " << nameCentre
          << ", swatch at " << swatchCentre;
    }
  }
}

// The fitted template texts kept in the user's cache folder: the next start places every text
// as the first did without measuring it again, a damaged file is measured afresh, and what the
// program writes is never kept.
class RememberedFit : public QtMainWindowTest {
 protected:
  void SetUp() override {
    // The test program's own cache folder (qt_test_main.cpp), not the user's.
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
             QStringLiteral("/ohmbox");
    QDir(folder).removeRecursively();
    qt::ForgetFittedTexts();
    qt::RememberFittedTexts(true);
    QtMainWindowTest::SetUp();
  }
  void TearDown() override {
    QtMainWindowTest::TearDown();
    qt::RememberFittedTexts(false);
    qt::ForgetFittedTexts();
    QDir(folder).removeRecursively();
  }
  void Rebuild() {
    QtMainWindowTest::TearDown();
    qt::ForgetFittedTexts();
    QtMainWindowTest::SetUp();
  }
  // Every text widget of every page with its place and stretch.
  std::string Placed() {
    std::ostringstream out;
    for (CDialog* page : main->Pages()) {
      main->ShowPage(page->GetTemplateId());
      QApplication::processEvents();
      for (QWidget* w : PageView(page->GetTemplateId()).Root()->findChildren<QWidget*>()) {
        if (!w->property("ohmboxControl").isValid()) continue;
        out << page->GetTemplateId() << " " << Describe(w->geometry()) << " " << w->font().stretch()
            << "\n";
      }
    }
    return out.str();
  }
  std::map<QString, QByteArray> Files() const {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
      QFile file(info.filePath());
      if (file.open(QIODevice::ReadOnly)) files[info.fileName()] = file.readAll();
    }
    return files;
  }
  QString folder;
};

TEST_F(RememberedFit, TheNextStartPlacesEveryTextAsTheFirstWithoutMeasuringIt) {
  const std::string first = Placed();
  EXPECT_FALSE(qt::VerifyFittedTexts());  // as the window does once it has shown
  qt::SaveFittedTexts();
  const auto saved = Files();
  ASSERT_FALSE(saved.empty());
  for (const auto& [name, content] : saved) {
    EXPECT_TRUE(name.startsWith(QStringLiteral("text-fit-"))) << name.toStdString();
    EXPECT_TRUE(content.startsWith("ohmbox-text-fit ")) << name.toStdString();
  }
  Rebuild();
  EXPECT_EQ(Placed(), first);
  qt::SaveFittedTexts();
  EXPECT_EQ(Files(), saved) << "a text was measured again";

  // What the program writes is measured each time, never kept.
  host.onMessageBox = [](const std::string&, MessageKind) {};
  const auto steps = ComputedPageSteps();
  for (CDialog* page : main->Pages()) ComputePage(*main, page->GetTemplateId(), steps);
  QApplication::processEvents();
  qt::SaveFittedTexts();
  EXPECT_EQ(Files(), saved);

  // A damaged file is read as nothing and written anew.
  for (const auto& [name, content] : saved) {
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ohmbox-text-fit 0|garbage\n1 w 100 0\tx\n");
  }
  Rebuild();
  EXPECT_EQ(Placed(), first);
  qt::SaveFittedTexts();
  const auto rewritten = Files();
  ASSERT_EQ(rewritten.size(), saved.size());
  for (const auto& [name, content] : saved) {
    const QByteArray key = content.left(content.indexOf('\n') + 1);
    EXPECT_TRUE(rewritten.at(name).startsWith(key)) << name.toStdString();
  }
}

// The system renders the font otherwise than when its texts were kept (its hinting changed):
// the probe text measures differently, the kept answers are dropped and every text is fitted
// again.
TEST_F(RememberedFit, AFontThatMeasuresOtherwiseIsFittedAfresh) {
  const std::string first = Placed();
  qt::VerifyFittedTexts();
  qt::SaveFittedTexts();
  // Every kept width made wrong, and the probe with them.
  int changed = 0;
  for (const auto& [name, content] : Files()) {
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray& line : lines) {
      if (line.contains(" w 100 ") || line.endsWith(" probe\t")) {
        line = "9999" + line.mid(line.indexOf(' '));
        ++changed;
      }
    }
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
  }
  ASSERT_GT(changed, 2);
  Rebuild();
  EXPECT_TRUE(Placed() != first) << "the wrong widths were not used";
  EXPECT_TRUE(qt::VerifyFittedTexts());
  view->Refit();
  EXPECT_EQ(Placed(), first);
}

INSTANTIATE_TEST_SUITE_P(Faces, TextFit,
                         testing::Values("AR PL UMing CN", "WenQuanYi Micro Hei",
                                         "Noto Sans CJK SC"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace ohm::test
