// The help text and the box that shows it.
#include "app/help_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/help_text.h"
#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "res/strings.h"
#include "support/code_page.h"

namespace ohm {
namespace {

// Checks the wording and layout of the help text, then the page that shows it. The text tests cut
// kHelpText into lines and walk them with one running index, so a missing or extra line shifts
// every later check. PanelAndKeys cuts out the two sections that the size test leaves out of its
// count. The page tests reach the box and the link through a main window, and the box must hold
// the same text unchanged.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first 17 items only: the eighteenth is a single line without a paragraph and is checked by
// itself after the loop.
const char* const kTitles[17] = {
    "1.方程式",
    "2.RC常数",
    "3.电阻串/并联",
    "4.色环电阻识别",
    "5.LM317稳压",
    "6.TL431参考",
    "7.RC无源滤波",
    "8.有源二阶滤波",
    "9.差分二阶LPF",
    "10.多层电感",
    "11.环形变压器",
    "12.EI变压器",
    "13.密闭音箱",
    "14.倒相音箱",
    "15.二分频",
    "16.三分频",
    "17.分频网络的阻抗补偿和音量衰减",
};

// The pieces join into one line with a single tab in front, as the text is compared line by line.
const char* const kItem3Body =
    "\t并联公式R=R1//R2.输入R1和R2,点击<计算>,得到R,R将显示在原先R1中.若需要继续并联,在R2中继续"
    "输入,再点击<计算>.例如需要计算100R//50R//10R,先在R1,R2中分别输入100和50,点击<计算>,再在R2"
    "中输入10,再点击<计算>即可.若已知R,R2,求R1时,请勾选<反并联>.例如,5R=XR//20R(X代表未知值),R1"
    "中输入5,R2输入20,点击<计算>,求得X,计算结果显示在R1.";

TEST(HelpText, HasEighteenItemsInOrderThenThanksAndASignature) {
  // Lines splits at the newline only, so a carriage return would stay at the end of each line and
  // break the comparisons.
  ASSERT_EQ(std::string_view(kHelpText).find('\r'), std::string_view::npos);
  const std::vector<std::string> lines = Lines(kHelpText);
  // Index of the next unread line. An item takes a title, its paragraphs and an empty line: 16
  // items of 3 lines and the last of 4 bring it to 52 after the loop.
  std::size_t at = 0;
  for (int item = 0; item < 17; ++item) {
    SCOPED_TRACE(kTitles[item]);
    ASSERT_LT(at + 1, lines.size());
    EXPECT_EQ(lines[at++], kTitles[item]);
    const int paragraphs = item == 16 ? 2 : 1;
    for (int p = 0; p < paragraphs; ++p) {
      ASSERT_LT(at, lines.size());
      const std::string& body = lines[at++];
      EXPECT_GT(body.size(), 40u);
      EXPECT_EQ(body[0], '\t');
      // Together with the line above: exactly one tab indents a paragraph.
      EXPECT_NE(body[1], '\t');
      if (item == 2) {
        EXPECT_EQ(body, kItem3Body);
      }
    }
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at++], "") << "an empty line after each item";
  }
  // The engineering panel and the keys, each a title and its paragraphs, before the last item.
  for (const char* title : {"工程面板", "快捷键"}) {
    SCOPED_TRACE(title);
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at++], title);
    // The number of paragraphs is left open here; the section runs to the next empty line.
    for (; at < lines.size() && !lines[at].empty(); ++at) EXPECT_EQ(lines[at][0], '\t');
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at++], "");
  }
  // Five lines remain: item 18, the thanks, an empty line and two lines of signature.
  ASSERT_EQ(lines.size(), at + 5);
  EXPECT_EQ(lines[at], "18.快捷键F12可调用Windows自带计算器.");
  EXPECT_EQ(lines[at + 1], "特别感谢为此软件提出建议和反馈bug的网友们,谢谢!");
  EXPECT_EQ(lines[at + 2], "");
  for (std::size_t i = at + 3; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i][0], '\t');
    // A signature line must hold more than its indenting tabs.
    EXPECT_NE(lines[i].find_first_not_of('\t'), std::string::npos);
  }
}

// The two sections on the engineering panel and the keys, as one text.
std::string_view PanelAndKeys() {
  const std::string_view text = kHelpText;
  // The newline in the search pins the title to the start of a line; adding 1 then leaves that
  // newline out of the result.
  const auto from = text.find("\n工程面板\n") + 1;
  const auto to = text.find("\n18.");
  // A view into kHelpText, not a copy. It stops before the newline that precedes item 18.
  return text.substr(from, to - from);
}

TEST(HelpText, SaysWhatThePanelShowsAndListsTheKeys) {
  const std::string_view sections = PanelAndKeys();
  for (const char* said :
       {"F9", "系列", "标准值", "偏差", "复制表格", "PNG", "CSV", "PDF", "F1", "F12",
        "Ctrl+=", "Ctrl+-", "Ctrl+0", "Ctrl+Shift+C", "F6", "关于 Ohmbox"}) {
    EXPECT_NE(sections.find(said), std::string_view::npos) << said;
  }
}

TEST(HelpText, IsAboutFiveThousandBytesInTheChineseCodePage) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "emscripten's iconv decodes GBK but cannot encode into it";
#endif
  // The guide to the pages, without the sections on the panel and the keys added after it.
  std::string pages(kHelpText);
  const std::string_view added = PanelAndKeys();
  // Searched for by content, because the view points into kHelpText while the erase needs a
  // position in the copy.
  pages.erase(pages.find(added), added.size());
  const std::optional<std::size_t> size = test::GbkSize(pages);
  // The whole text must be convertible, including the two sections that do not count towards the
  // size.
  ASSERT_TRUE(test::GbkSize(kHelpText).has_value()) << "a character has no GBK form";
  ASSERT_TRUE(size.has_value())
      << "a character has no GBK form (or the system cannot convert to GBK)";
  // About five thousand is taken as 5000 bytes, give or take 500.
  EXPECT_GE(*size, 4500u);
  EXPECT_LE(*size, 5500u);
}

class HelpPageTest : public testing::Test {
 protected:
  void SetUp() override {
    main.InitWindow();
    page = main.FindPage(CHelpPage::IDD);
    ASSERT_NE(page, nullptr);
    // Points into the page, which belongs to main, so it is good for as long as main lives.
    box = page->FindControl(CHelpPage::IDC_HELP_TEXT);
    ASSERT_NE(box, nullptr);
  }

  HeadlessHost host;
  CMainDlg main;
  CDialog* page = nullptr;
  ControlState* box = nullptr;
};

TEST_F(HelpPageTest, TheBoxHoldsTheWholeTextFromItsFirstLine) {
  EXPECT_EQ(page->Template().width, 240);
  EXPECT_EQ(page->Template().height, 171);
  EXPECT_EQ(box->kind(), ControlKind::RichEdit);
  EXPECT_EQ(box->text, kHelpText);
  // An empty selection at 0 puts the caret at the start, so the box opens on its first line and
  // not at the end of the text.
  EXPECT_EQ(box->selStart, 0);
  EXPECT_EQ(box->selEnd, 0);
  EXPECT_TRUE(box->tpl->multiLine);
  EXPECT_TRUE(box->tpl->vscroll);
  EXPECT_TRUE(box->tpl->border);
  EXPECT_TRUE(box->visible);
}

TEST_F(HelpPageTest, TheTextCannotBeChanged) {
  main.UserClick(CMainDlg::IDC_NAV_HELP);  // "使用帮助"
  ASSERT_EQ(main.VisiblePage(), page);
  EXPECT_TRUE(box->readOnly);
  // False means that the box refused the typing. The two keys after it return true: they are
  // taken, yet change no text and do not hide the page.
  EXPECT_FALSE(page->UserSetText(CHelpPage::IDC_HELP_TEXT, "typed"));
  EXPECT_TRUE(page->UserKey(CHelpPage::IDC_HELP_TEXT, Key::Enter));
  EXPECT_TRUE(page->UserKey(CHelpPage::IDC_HELP_TEXT, Key::Escape));
  EXPECT_EQ(box->text, kHelpText);
  EXPECT_TRUE(host.shell.empty());
  EXPECT_TRUE(page->IsWindowVisible());
}

TEST_F(HelpPageTest, TheLinkUnderTheBoxOpensTheAboutBoxByClickAndByEnter) {
  main.UserClick(CMainDlg::IDC_NAV_HELP);
  const ControlState* link = page->FindControl(CHelpPage::IDC_ABOUT_LINK);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->text, "关于 Ohmbox");
  EXPECT_TRUE(link->visible);
  // Under the box, inside the page.
  EXPECT_GE(link->tpl->rect.y, box->tpl->rect.y + box->tpl->rect.h);
  EXPECT_LE(link->tpl->rect.y + link->tpl->rect.h, page->Template().height);
  EXPECT_EQ(page->CursorFor(CHelpPage::IDC_ABOUT_LINK), res::IDC_HAND);
  // Only the growth of the list counts, so the checks do not depend on boxes opened earlier.
  const std::size_t before = host.modalTemplates.size();
  EXPECT_TRUE(page->UserClick(CHelpPage::IDC_ABOUT_LINK));
  // Has to stop the test on failure, as back() on an empty list is undefined.
  ASSERT_EQ(host.modalTemplates.size(), before + 1);
  EXPECT_EQ(host.modalTemplates.back(), 100);  // the About box
  page->UserKey(CHelpPage::IDC_ABOUT_LINK, Key::Enter);
  EXPECT_EQ(host.modalTemplates.size(), before + 2);
}

TEST_F(HelpPageTest, KeepsItsTextWhileHiddenAndShownAgain) {
  main.UserClick(CMainDlg::IDC_NAV_HELP);
  // Going to another page hides the help page; returning must show the same text.
  main.UserClick(CMainDlg::IDC_NAV_EQUATION);
  main.UserClick(CMainDlg::IDC_NAV_HELP);
  EXPECT_EQ(box->text, kHelpText);
}

}  // namespace
}  // namespace ohm
