/*
 * Links dialogs into a tree through raw pointers that parent and child hold to each other; walks
 * up it find the top-level window and decide whether a dialog is on screen.
 */
#include "dialog/window_tree.h"

#include <algorithm>

namespace ohm {

WindowTree::~WindowTree() {
  // Both directions are cut, since either side would otherwise keep a pointer to a destroyed node.
  if (m_parent != nullptr) std::erase(m_parent->m_children, this);
  for (WindowTree* child : m_children) child->m_parent = nullptr;
}

void WindowTree::AttachTo(WindowTree& parent, int parentControlId) {
  // A second call is ignored, which keeps a node in one child list at most.
  if (m_parent != nullptr) return;
  m_parent = &parent;
  m_parentControlId = parentControlId;
  parent.m_children.push_back(this);
}

std::vector<CDialog*> WindowTree::Children() const {
  std::vector<CDialog*> children;
  children.reserve(m_children.size());
  for (const WindowTree* child : m_children) children.push_back(&child->m_owner);
  return children;
}

CDialog& WindowTree::TopLevel() const {
  const WindowTree* node = this;
  while (node->m_parent != nullptr) node = node->m_parent;
  return node->m_owner;
}

bool WindowTree::SetVisible(bool visible) {
  if (m_visible == visible) return false;
  m_visible = visible;
  return true;
}

bool WindowTree::IsShownOnScreen() const {
  for (const WindowTree* node = this; node != nullptr; node = node->m_parent) {
    if (!node->m_visible) return false;
  }
  return true;
}

}  // namespace ohm
