// A screen reader hears each field by its label and unit ("R1, Ω"), on every page, through Qt's
// accessibility interface as an assistive tool would ask for it.
#include <QAccessible>
#include <QLineEdit>

#include "app/page_text.h"
#include "qt/qt_fixture.h"
#include "res/ids/lm317_page_ids.h"
#include "res/ids/toroid_page_ids.h"

namespace ohm::test {
namespace {

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(QAccessible::Name) : QString();
}

TEST_F(QtMainWindowTest, EveryFieldOfEveryPageIsNamedByItsLabelAndUnit) {
  for (const NavigationEntry& entry : CMainDlg::Navigation()) {
    QWidget* button = MainWidget(entry.controlId);
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) continue;
    Click(button);
    QApplication::processEvents();
    CDialog& page = *main->FindPage(entry.pageTemplate);
    for (const ControlState& control : page.Controls()) {
      // (a borderless edit is a note, read by its own text)
      const bool field = control.kind() == ControlKind::Edit && !control.tpl->multiLine &&
                         control.tpl->border && control.visible;
      if (!field) continue;
      auto* edit = qobject_cast<QLineEdit*>(PageWidget(entry.pageTemplate, control.id()));
      ASSERT_NE(edit, nullptr) << entry.pageTemplate << " " << control.id();
      const QString name = AccessibleName(edit);
      EXPECT_FALSE(name.isEmpty()) << entry.pageTemplate << " " << control.id();
      EXPECT_EQ(name.toStdString(), FieldAccessibleName(page, control.id()));
    }
  }
  Click(MainWidget(ids::MainDlg::IDC_NAV_LM317));
  EXPECT_EQ(AccessibleName(PageWidget(ids::Lm317Page::IDD, ids::Lm317Page::IDC_R1)),
            QStringLiteral("R1, Ω"));
  Click(MainWidget(ids::MainDlg::IDC_NAV_TOROID));
  EXPECT_EQ(
      AccessibleName(PageWidget(ids::ToroidPage::IDD, ids::ToroidPage::IDC_SECONDARY_VOLTS_3)),
      QStringLiteral("次级电压 组3, V"));
}

}  // namespace
}  // namespace ohm::test
