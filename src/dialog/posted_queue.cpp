/*
 * Holds messages in a mutex-guarded deque, from which Deliver takes one at a time and sends it
 * unlocked.
 */
#include "dialog/posted_queue.h"

#include "dialog/dialog.h"

namespace ohm {

void PostedQueue::Post(CDialog& target, unsigned message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
  std::lock_guard lock(m_mutex);
  m_posted.push_back(Posted{&target, message, wParam, lParam});
}

void PostedQueue::Discard(CDialog& target) {
  std::lock_guard lock(m_mutex);
  std::erase_if(m_posted, [&](const Posted& posted) { return posted.target == &target; });
}

bool PostedQueue::Empty() const {
  std::lock_guard lock(m_mutex);
  return m_posted.empty();
}

PostedQueue::Delivery PostedQueue::Deliver(const std::function<bool()>& holdBack) {
  Delivery delivery;
  for (;;) {
    // Asked before the queue is checked, so heldBack can be true even when nothing waits.
    if (holdBack && holdBack()) {
      delivery.heldBack = true;
      return delivery;
    }
    Posted next{};
    {
      std::lock_guard lock(m_mutex);
      if (m_posted.empty()) return delivery;
      // Copied and removed before sending: the mutex is not recursive, so a handler that posts or
      // discards needs it free.
      next = m_posted.front();
      m_posted.pop_front();
    }
    next.target->SendMessage(next.message, next.wParam, next.lParam);
    ++delivery.delivered;
  }
}

}  // namespace ohm
