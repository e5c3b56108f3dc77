// The window tree on its own: links made and undone from either end, the top level, and a
// dialog shown on screen only when every dialog it sits in is visible.
#include "dialog/window_tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialog/dialog.h"
#include "dialog/headless_host.h"

namespace ohm {
namespace {

// Nodes are built beside plain dialogs and linked by hand, so the links can be checked without
// creating windows. A node stands for the dialog it was built with: its parent, children and top
// level are reported as dialogs, not as nodes. The last test makes the same links between real
// dialogs, where a host is needed.
const DialogTemplate kEmpty{.id = 902};

class WindowTreeTest : public testing::Test {
 protected:
  // Owners for the nodes: the nodes under test are separate from the dialogs' own trees.
  CDialog main{kEmpty}, pageA{kEmpty}, pageB{kEmpty}, inner{kEmpty};
  // Declared after the dialogs they refer to, so the nodes are destroyed first.
  WindowTree mainNode{main}, aNode{pageA}, bNode{pageB}, innerNode{inner};
};

TEST_F(WindowTreeTest, AttachLinksBothWaysInOrderAndOnlyOnce) {
  aNode.AttachTo(mainNode, 1343);
  bNode.AttachTo(mainNode, 1343);
  // The refused call must leave the first link whole: the parent stays main, the control id stays
  // 1343 rather than 7, and bNode gains no child.
  aNode.AttachTo(bNode, 7);  // already attached: ignored
  EXPECT_EQ(mainNode.Children(), (std::vector<CDialog*>{&pageA, &pageB}));
  EXPECT_EQ(aNode.Parent(), &main);
  EXPECT_EQ(aNode.ParentControlId(), 1343);
  EXPECT_EQ(mainNode.Parent(), nullptr);
  EXPECT_EQ(mainNode.ParentControlId(), IDC_STATIC);
  EXPECT_TRUE(bNode.Children().empty());
}

TEST_F(WindowTreeTest, TopLevelIsTheRootOfTheTree) {
  aNode.AttachTo(mainNode, 1343);
  innerNode.AttachTo(aNode, 5);
  EXPECT_EQ(&innerNode.TopLevel(), &main);
  EXPECT_EQ(&aNode.TopLevel(), &main);
  EXPECT_EQ(&mainNode.TopLevel(), &main);
  // A node without a parent is its own top level.
  EXPECT_EQ(&bNode.TopLevel(), &pageB);
}

TEST_F(WindowTreeTest, ShownOnScreenOnlyWhenEveryAncestorIsVisible) {
  aNode.AttachTo(mainNode, 1343);
  innerNode.AttachTo(aNode, 5);
  const struct {
    bool main, page, inner, shown;
  } cases[] = {
      {true, true, true, true},   {false, true, true, false},   {true, false, true, false},
      {true, true, false, false}, {false, false, false, false},
  };
  for (const auto& c : cases) {
    mainNode.SetVisible(c.main);
    aNode.SetVisible(c.page);
    innerNode.SetVisible(c.inner);
    EXPECT_EQ(innerNode.IsShownOnScreen(), c.shown) << c.main << c.page << c.inner;
    // Hiding an ancestor leaves the node's own flag alone, so it shows again once the ancestors
    // do.
    EXPECT_EQ(innerNode.IsVisible(), c.inner);
  }
}

TEST_F(WindowTreeTest, SetVisibleReportsOnlyAChange) {
  // A new node starts hidden, so hiding it is no change.
  EXPECT_FALSE(aNode.IsVisible());
  EXPECT_FALSE(aNode.SetVisible(false));
  EXPECT_TRUE(aNode.SetVisible(true));
  EXPECT_FALSE(aNode.SetVisible(true));
  EXPECT_TRUE(aNode.SetVisible(false));
}

TEST_F(WindowTreeTest, DestroyingEitherEndUndoesTheLink) {
  {
    // The child's end goes first here: leaving the block must remove it from the parent's list and
    // keep its sibling.
    WindowTree transient(inner);
    transient.AttachTo(mainNode, 9);
    aNode.AttachTo(mainNode, 1343);
    EXPECT_EQ(mainNode.Children(), (std::vector<CDialog*>{&inner, &pageA}));
  }
  EXPECT_EQ(mainNode.Children(), (std::vector<CDialog*>{&pageA}));

  // Held by pointer so that the parent can be destroyed while its child lives on.
  auto parent = std::make_unique<WindowTree>(pageB);
  innerNode.AttachTo(*parent, 3);
  innerNode.SetVisible(true);
  parent->SetVisible(false);
  EXPECT_FALSE(innerNode.IsShownOnScreen());
  parent.reset();
  EXPECT_EQ(innerNode.Parent(), nullptr);
  EXPECT_EQ(&innerNode.TopLevel(), &inner);
  // The hidden parent was all that kept the node off screen. With the link undone it is a root,
  // and its own flag decides.
  EXPECT_TRUE(innerNode.IsShownOnScreen());
}

TEST(WindowTreeOfDialogs, APageDestroyedBeforeItsWindowLeavesItsChildren) {
  // The same links through CDialog::Create, which the main window uses for its pages.
  const DialogTemplate top{.id = 903,
                           .style = {.kind = WindowKind::Popup, .visible = true},
                           .controls = {{.id = 1343, .kind = ControlKind::GroupBox}}};
  HeadlessHost host;
  CDialog window(top);
  window.InitWindow();
  auto page = std::make_unique<CDialog>(kEmpty);
  ASSERT_TRUE(page->Create(window, 1343));
  // A second Create fails and must not list the page twice among the window's children.
  EXPECT_FALSE(page->Create(window, 1343));
  EXPECT_EQ(window.Children(), (std::vector<CDialog*>{page.get()}));
  EXPECT_EQ(page->GetParentControlId(), 1343);
  page.reset();
  EXPECT_TRUE(window.Children().empty());
}

}  // namespace
}  // namespace ohm
