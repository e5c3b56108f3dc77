// Where a dialog sits among the windows: the dialog it is a child of (none for a top-level
// window such as the main window or a modal box), the control of that parent that holds it (a
// page sits in the main window's page frame), the dialogs that sit in it, and whether it is
// shown. A dialog's tree node lives as long as the dialog; destroying either end of a link
// undoes the link.
#pragma once

#include <vector>

#include "dialog/dialog_template.h"

namespace ohm {

class CDialog;

class WindowTree {
 public:
  explicit WindowTree(CDialog& owner) : m_owner(owner) {}
  ~WindowTree();  // leaves its parent; its children become top-level windows
  WindowTree(const WindowTree&) = delete;
  WindowTree& operator=(const WindowTree&) = delete;

  // Makes the owner a child of `parent`'s owner, inside control parentControlId. Once only.
  void AttachTo(WindowTree& parent, int parentControlId);

  CDialog* Parent() const { return m_parent != nullptr ? &m_parent->m_owner : nullptr; }
  int ParentControlId() const { return m_parentControlId; }
  // In the order they were attached.
  std::vector<CDialog*> Children() const;
  // The top-level window this dialog is part of (itself when it has no parent).
  CDialog& TopLevel() const;

  bool IsVisible() const { return m_visible; }
  // False when it already was; a change of visibility is the owner's to announce.
  bool SetVisible(bool visible);
  // True when this dialog and every dialog it sits in are visible.
  bool IsShownOnScreen() const;

 private:
  CDialog& m_owner;
  WindowTree* m_parent = nullptr;
  int m_parentControlId = IDC_STATIC;
  std::vector<WindowTree*> m_children;
  bool m_visible = false;
};

}  // namespace ohm
