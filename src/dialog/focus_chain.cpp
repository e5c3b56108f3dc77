/*
 * Tracks which control of a window tree has the focus and works out where Tab leads next. TabOrder
 * flattens the dialogs into one list of stops, and NextTabStop searches that list in a circle. The
 * stops hold plain pointers, so a list must not outlive the dialogs it was built from.
 */
#include "dialog/focus_chain.h"

#include "dialog/dialog.h"

namespace ohm {

void FocusOwner::MoveTo(CDialog& dialog, int controlId) {
  CDialog* previousDialog = m_dialog;
  const int previousId = m_controlId;
  if (previousDialog == &dialog && previousId == controlId) return;
  // The new owner is stored before the host or a handler runs, so a nested MoveTo starts from the
  // current state.
  m_dialog = &dialog;
  m_controlId = controlId;
  if (Host* host = TryGetHost(); host != nullptr) host->FocusChanged(dialog, controlId);
  if (previousDialog != nullptr) {
    const ControlState* previous = previousDialog->FindControl(previousId);
    if (previous != nullptr && previous->kind() == ControlKind::Edit) {
      previousDialog->OnCommand(previousId, Notify::KillFocus);
    }
  }
}

namespace {

void AppendTabOrder(CDialog& dialog, std::vector<TabStop>& order) {
  const std::vector<CDialog*> children = dialog.Children();
  for (const ControlState& control : dialog.Controls()) {
    order.push_back(TabStop{&dialog, &control});
    for (CDialog* child : children) {
      if (child->GetParentControlId() == control.id() && child->IsWindowVisible()) {
        AppendTabOrder(*child, order);
      }
    }
  }
}

}  // namespace

std::vector<TabStop> TabOrder(CDialog& top) {
  std::vector<TabStop> order;
  AppendTabOrder(top, order);
  return order;
}

std::optional<TabStop> NextTabStop(const std::vector<TabStop>& order, const CDialog& from,
                                   int fromId, bool forward) {
  const int count = static_cast<int>(order.size());
  if (count == 0) return std::nullopt;
  // One step from here lands on the first stop going forward, or on the last going back.
  int start = forward ? count - 1 : 0;
  for (int i = 0; i < count; ++i) {
    const TabStop& stop = order[static_cast<std::size_t>(i)];
    if (stop.dialog == &from && stop.control->id() == fromId && fromId != IDC_STATIC) start = i;
  }
  for (int step = 1; step <= count; ++step) {
    // The second modulo lifts negative remainders: back from 0 among 5 stops, -1 becomes 4. The
    // final step returns to the start itself, so a lone focusable stop leads to itself.
    const int i = ((forward ? start + step : start - step) % count + count) % count;
    const TabStop& stop = order[static_cast<std::size_t>(i)];
    if (CanTakeFocus(*stop.control->tpl) && stop.control->enabled && stop.control->visible &&
        stop.dialog->IsShownOnScreen()) {
      return stop;
    }
  }
  return std::nullopt;
}

}  // namespace ohm
