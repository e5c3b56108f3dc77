// Window messages posted to dialogs and not yet handled: the queue behind Host::PostMessage.
// Any thread may post (the audio device's writer thread does); delivery runs on the
// user-interface thread, in the order of posting, one message at a time through
// CDialog::SendMessage, with the lock released while a dialog handles a message, so that a
// handler may post again. A dialog going away discards what is still queued for it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace ohm {

class CDialog;

class PostedQueue {
 public:
  void Post(CDialog& target, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  // Drops every message still queued for the target; none is delivered to it afterwards.
  void Discard(CDialog& target);
  bool Empty() const;

  struct Delivery {
    int delivered = 0;      // messages handed to their dialogs
    bool heldBack = false;  // stopped because holdBack said so, messages may still wait
  };
  // Delivers until the queue is empty, including messages posted while it runs. Before each
  // message it asks holdBack (when given): true stops the delivery, the message stays queued.
  Delivery Deliver(const std::function<bool()>& holdBack = nullptr);

 private:
  struct Posted {
    CDialog* target;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
  };
  mutable std::mutex m_mutex;
  std::deque<Posted> m_posted;
};

}  // namespace ohm
