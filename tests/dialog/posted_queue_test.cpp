// The posted-message queue that both hosts use: order of delivery, messages posted by a
// handler while the queue is delivered, discarding a dialog's messages, holding delivery back,
// and posting from several threads at once.
#include "dialog/posted_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "dialog/dialog.h"

namespace ohm {
namespace {

// Two receivers write into one shared log, so the log shows the order of delivery across dialogs
// as well as each message's parameters. A test posts to the queue, which only stores the message,
// then calls Deliver and compares the returned count and held-back flag with what the log gained.
// Hooks on a receiver act from inside a delivery.
const DialogTemplate kEmpty{.id = 908};

struct Seen {
  const CDialog* dialog;
  unsigned message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  friend bool operator==(const Seen&, const Seen&) = default;
};

class Receiver : public CDialog {
 public:
  explicit Receiver(std::vector<Seen>& log) : CDialog(kEmpty), m_log(log) {}
  bool OnWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    m_log.push_back(Seen{this, message, wParam, lParam});
    // Called after the entry is logged, so whatever the hook sets off comes later in the log.
    if (onMessage) onMessage(message);
    return true;
  }
  std::function<void(unsigned)> onMessage;

 private:
  std::vector<Seen>& m_log;
};

class PostedQueueTest : public testing::Test {
 protected:
  std::vector<Seen> log;
  // Both receivers keep a reference to log, so log must stay declared before them. The queue comes
  // last and is destroyed first, while the dialogs it was given still exist.
  Receiver a{log}, b{log};
  PostedQueue queue;
};

TEST_F(PostedQueueTest, DeliversInTheOrderOfPostingWithTheirParameters) {
  EXPECT_TRUE(queue.Empty());
  queue.Post(a, WM_USER + 1, 10, -1);
  queue.Post(b, WM_USER + 2, 20, 2);
  queue.Post(a, WM_USER + 3, 30, 3);
  EXPECT_FALSE(queue.Empty());
  const PostedQueue::Delivery delivery = queue.Deliver();
  EXPECT_EQ(delivery.delivered, 3);
  EXPECT_FALSE(delivery.heldBack);
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(log,
            (std::vector<Seen>{
                {&a, WM_USER + 1, 10, -1}, {&b, WM_USER + 2, 20, 2}, {&a, WM_USER + 3, 30, 3}}));
  EXPECT_EQ(queue.Deliver().delivered, 0);
}

TEST_F(PostedQueueTest, AMessagePostedByAHandlerIsDeliveredInTheSameRunAfterTheOthers) {
  a.onMessage = [&](unsigned message) {
    if (message == 1) queue.Post(b, 9, 0, 0);  // the lock is not held while a handler runs
  };
  queue.Post(a, 1, 0, 0);
  queue.Post(a, 2, 0, 0);
  EXPECT_EQ(queue.Deliver().delivered, 3);
  EXPECT_EQ(log, (std::vector<Seen>{{&a, 1, 0, 0}, {&a, 2, 0, 0}, {&b, 9, 0, 0}}));
}

TEST_F(PostedQueueTest, DiscardDropsOnlyThatDialogsMessages) {
  queue.Post(a, 1, 0, 0);
  queue.Post(b, 2, 0, 0);
  queue.Post(a, 3, 0, 0);
  queue.Discard(a);
  EXPECT_EQ(queue.Deliver().delivered, 1);
  EXPECT_EQ(log, (std::vector<Seen>{{&b, 2, 0, 0}}));
}

TEST_F(PostedQueueTest, HoldingBackStopsBeforeAMessageAndLeavesItQueued) {
  bool busy = true;
  queue.Post(a, 1, 0, 0);
  queue.Post(a, 2, 0, 0);
  PostedQueue::Delivery delivery = queue.Deliver([&] { return busy; });
  EXPECT_EQ(delivery.delivered, 0);
  EXPECT_TRUE(delivery.heldBack);
  EXPECT_TRUE(log.empty());
  // The first handler starts something that holds the rest back.
  busy = false;
  // Message 1 sets busy, and message 2 must then stay queued. This needs the predicate to be asked
  // before each message: asked once per run, it would answer false and both would go out.
  a.onMessage = [&](unsigned) { busy = true; };
  delivery = queue.Deliver([&] { return busy; });
  EXPECT_EQ(delivery.delivered, 1);
  EXPECT_TRUE(delivery.heldBack);
  busy = false;
  a.onMessage = nullptr;
  delivery = queue.Deliver([&] { return busy; });
  EXPECT_EQ(delivery.delivered, 1);
  EXPECT_FALSE(delivery.heldBack);
  EXPECT_EQ(log, (std::vector<Seen>{{&a, 1, 0, 0}, {&a, 2, 0, 0}}));
}

TEST_F(PostedQueueTest, PostsFromSeveralThreadsAllArriveEachThreadInItsOrder) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build has no threads: everything runs on the page's one thread";
#endif
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the threads are already running.
    threads.emplace_back([&, t] {
      // wParam carries the thread's number and lParam the message's position in that thread, which
      // the checks below rely on.
      for (int i = 0; i < kEach; ++i) queue.Post(t % 2 == 0 ? a : b, 1, t, i);
    });
  }
  // Delivery runs here while the threads still post, so one thread alone writes the log and it
  // needs no lock. The loop ends at 4 * 500 = 2000 messages.
  int delivered = 0;
  while (delivered < kThreads * kEach) delivered += queue.Deliver().delivered;
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(delivered, kThreads * kEach);
  EXPECT_TRUE(queue.Empty());
  std::vector<std::intptr_t> next(kThreads, 0);
  for (const Seen& seen : log) {
    const auto t = static_cast<std::size_t>(seen.wParam);
    EXPECT_EQ(seen.lParam, next[t]) << "thread " << t;
    EXPECT_EQ(seen.dialog, t % 2 == 0 ? &a : &b);
    // Continuing from the value seen makes one gap fail once instead of failing every later
    // message of that thread.
    next[t] = seen.lParam + 1;
  }
}

}  // namespace
}  // namespace ohm
