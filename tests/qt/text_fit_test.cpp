// Every text of every page fits its control in each of the Chinese faces the program runs with:
// labels, buttons, check boxes, radio buttons, group titles, list items and the results of a
// computation, measured with the font each widget draws in. A label of one line never wraps.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <sstream>

#include "qt/font_map.h"
#include "qt/page_tour.h"
#include "qt/qt_fixture.h"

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

  std::string MisfitsOf(qt::QtDialogView& dialogView) {
    std::string misfits = Overlaps(dialogView);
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
