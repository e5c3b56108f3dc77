// The control names against the templates: every dialog declares each of its numbers once, its
// template uses exactly the declared ones, each once, and a name finds its control.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "res/ids/color_code_page_ids.h"
#include "res/ids/dialog_ids.h"
#include "res/ids/lm317_page_ids.h"
#include "res/ids/main_dlg_ids.h"

namespace ohm::ids {
namespace {

// Every number a dialog declares, with the name that gives it ("NAME+k" inside a row).
std::map<int, std::string> DeclaredIds(const DialogIds& dialog) {
  std::map<int, std::string> declared;
  for (const ControlName& control : dialog.controls) {
    for (int k = 0; k < control.count; ++k) {
      std::string name(control.name);
      if (k > 0) name += '+' + std::to_string(k);
      const auto [it, fresh] = declared.emplace(control.id + k, name);
      EXPECT_TRUE(fresh) << "template " << dialog.templateId << ": " << name << " and "
                         << it->second << " are both " << control.id + k;
    }
  }
  return declared;
}

TEST(ControlIds, EveryDialogIsListedOnceUnderItsTemplateNumber) {
  std::set<int> seen;
  for (const DialogIds& dialog : AllDialogs()) {
    ASSERT_NE(dialog.layout, nullptr);
    EXPECT_EQ(dialog.layout().id, dialog.templateId);
    EXPECT_TRUE(seen.insert(dialog.templateId).second) << dialog.templateId;
    EXPECT_EQ(FindDialog(dialog.templateId), &dialog);
  }
  EXPECT_EQ(seen.size(), 23u);  // the main window, the About box, the schematic, twenty pages
  EXPECT_EQ(FindDialog(999), nullptr);
}

TEST(ControlIds, NamesAreUniqueOnEachDialog) {
  for (const DialogIds& dialog : AllDialogs()) {
    std::set<std::string_view> names;
    for (const ControlName& control : dialog.controls) {
      EXPECT_TRUE(names.insert(control.name).second)
          << "template " << dialog.templateId << " names " << control.name << " twice";
      EXPECT_EQ(control.name.rfind("IDC_", 0), 0u) << control.name;
      EXPECT_GE(control.count, 1) << control.name;
    }
    DeclaredIds(dialog);  // reports a number declared under two names
  }
}

// A number in a template that its dialog does not declare is another dialog's control, a typo,
// or a literal; a declared number used twice or never is a swap or a control the template lost.
TEST(ControlIds, EachTemplateUsesEveryDeclaredIdExactlyOnce) {
  for (const DialogIds& dialog : AllDialogs()) {
    const std::map<int, std::string> declared = DeclaredIds(dialog);
    std::map<int, int> uses;
    for (const ControlTemplate& control : dialog.layout().controls) {
      if (control.id == IDC_STATIC) continue;
      ++uses[control.id];
      EXPECT_TRUE(declared.contains(control.id))
          << "template " << dialog.templateId << " has control " << control.id
          << ", which it does not declare";
    }
    for (const auto& [id, name] : declared) {
      EXPECT_EQ(uses[id], 1) << "template " << dialog.templateId << " uses " << name << " (" << id
                             << ") " << uses[id] << " times";
    }
  }
}

TEST(ControlIds, ANameFindsItsControlOnItsOwnDialogOnly) {
  for (const DialogIds& dialog : AllDialogs()) {
    for (const ControlName& control : dialog.controls) {
      EXPECT_EQ(ControlIdNamed(dialog.templateId, control.name), control.id) << control.name;
    }
  }
  EXPECT_EQ(ControlIdNamed(Lm317Page::IDD, "IDC_R1"), Lm317Page::IDC_R1);
  EXPECT_EQ(ControlIdNamed(MainDlg::IDD, "IDC_NAV_LM317"), MainDlg::IDC_NAV_LM317);
  // Names are per dialog: the main window has no IDC_R1, the page no navigation button.
  EXPECT_EQ(ControlIdNamed(MainDlg::IDD, "IDC_R1"), std::nullopt);
  EXPECT_EQ(ControlIdNamed(Lm317Page::IDD, "IDC_NAV_LM317"), std::nullopt);
  EXPECT_EQ(ControlIdNamed(Lm317Page::IDD, "idc_r1"), std::nullopt);
  EXPECT_EQ(ControlIdNamed(Lm317Page::IDD, ""), std::nullopt);
  EXPECT_EQ(ControlIdNamed(999, "IDC_R1"), std::nullopt);
}

TEST(ControlIds, ARowAnswersToItsNamePlusAStepInsideTheRow) {
  const int page = ColorCodePage::IDD;
  EXPECT_EQ(ControlIdNamed(page, "IDC_ROW1_FIRST"), ColorCodePage::IDC_ROW1_FIRST);
  EXPECT_EQ(ControlIdNamed(page, "IDC_ROW1_FIRST+0"), ColorCodePage::IDC_ROW1_FIRST);
  EXPECT_EQ(ControlIdNamed(page, "IDC_ROW1_FIRST+9"), ColorCodePage::IDC_ROW1_FIRST + 9);
  EXPECT_EQ(ControlIdNamed(page, "IDC_ROW1_FIRST+10"), std::nullopt);
  EXPECT_EQ(ControlIdNamed(page, "IDC_ROW1_FIRST+"), std::nullopt);
  EXPECT_EQ(ControlIdNamed(page, "IDC_ROW1_FIRST+-1"), std::nullopt);
  EXPECT_EQ(ControlIdNamed(page, "IDC_ROW1_FIRST+1x"), std::nullopt);
  EXPECT_EQ(ControlIdNamed(page, "IDC_ROW1_FIRST+99999999999"), std::nullopt);
  // A single control has no row.
  EXPECT_EQ(ControlIdNamed(page, "IDC_CALC+1"), std::nullopt);
}

}  // namespace
}  // namespace ohm::ids
