#include "dialog/control_set.h"

#include <algorithm>

namespace ohm {

void ControlSet::Build(const DialogTemplate& dialogTemplate, CDialog* owner) {
  m_states.clear();
  m_states.reserve(dialogTemplate.controls.size());
  for (const ControlTemplate& tpl : dialogTemplate.controls) {
    ControlState state;
    state.tpl = &tpl;
    state.enabled = !tpl.disabled;
    state.visible = !tpl.hidden;
    state.readOnly = tpl.readOnly;
    state.items = tpl.items;
    // A drop-down list shows its selected item, and none is selected at first.
    if (tpl.kind != ControlKind::ComboBox) state.text = tpl.text;
    m_states.push_back(std::move(state));
  }
  m_handles.clear();
  m_handles.reserve(m_states.size());
  for (const ControlState& state : m_states) m_handles.emplace_back(owner, state.id());
}

ControlState* ControlSet::Find(int controlId) {
  if (controlId == IDC_STATIC) return nullptr;
  for (ControlState& state : m_states) {
    if (state.id() == controlId) return &state;
  }
  return nullptr;
}

const ControlState* ControlSet::Find(int controlId) const {
  return const_cast<ControlSet*>(this)->Find(controlId);
}

CWnd* ControlSet::Handle(int controlId) {
  if (controlId == IDC_STATIC) return nullptr;
  for (std::size_t i = 0; i < m_states.size(); ++i) {
    if (m_states[i].id() == controlId) return &m_handles[i];
  }
  return nullptr;
}

std::vector<ControlState*> ControlSet::RadioGroupOf(int controlId) {
  // A group is a run of radio buttons; it starts at a button marked as a group start and ends
  // before the next group start or the first control that is not a radio button.
  std::vector<ControlState*> group;
  const int count = static_cast<int>(m_states.size());
  int index = -1;
  for (int i = 0; i < count; ++i) {
    if (m_states[static_cast<std::size_t>(i)].id() == controlId) index = i;
  }
  if (index < 0 || m_states[static_cast<std::size_t>(index)].kind() != ControlKind::RadioButton)
    return group;
  int first = index;
  while (first > 0 && !m_states[static_cast<std::size_t>(first)].tpl->group &&
         m_states[static_cast<std::size_t>(first - 1)].kind() == ControlKind::RadioButton) {
    --first;
  }
  for (int i = first; i < count; ++i) {
    ControlState& state = m_states[static_cast<std::size_t>(i)];
    if (state.kind() != ControlKind::RadioButton || (i != first && state.tpl->group)) break;
    group.push_back(&state);
  }
  return group;
}

const ControlState* ControlSet::FirstFocusable() const {
  for (const ControlState& state : m_states) {
    if (CanTakeFocus(*state.tpl) && state.enabled && state.visible) return &state;
  }
  return nullptr;
}

void ControlSet::ReportMissing(int controlId) {
  if (std::find(m_missing.begin(), m_missing.end(), controlId) == m_missing.end()) {
    m_missing.push_back(controlId);
  }
}

}  // namespace ohm
