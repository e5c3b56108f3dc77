// The desktop host's posted messages: handled on the user-interface thread whichever thread
// posted them, and held back while a handler started by the user runs (a message box's loop
// inside a handler lets Qt run queued calls, but not a device notification).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <thread>
#include <vector>

#include "dialog/dialog.h"
#include "qt/qt_host.h"

namespace ohm::test {
namespace {

constexpr int kButton = 1;
const DialogTemplate kTemplate{.id = 909,
                               .style = {.kind = WindowKind::Popup, .visible = true},
                               .controls = {{.id = kButton, .kind = ControlKind::PushButton}}};

class Listener : public CDialog {
 public:
  Listener() : CDialog(kTemplate) {}
  bool OnWindowMessage(unsigned message, std::uintptr_t, std::intptr_t) override {
    messages.push_back(message);
    threads.push_back(std::this_thread::get_id());
    return true;
  }
  bool OnCommand(int, Notify) override {
    GetHost().PostMessage(*this, WM_USER + 2, 0, 0);
    // As a message box would: Qt's loop runs while the handler waits for the user.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 50) QApplication::processEvents(QEventLoop::AllEvents, 10);
    messagesDuringHandler = messages.size();
    return true;
  }
  std::vector<unsigned> messages;
  std::vector<std::thread::id> threads;
  std::size_t messagesDuringHandler = 99;
};

void ProcessEventsFor(int milliseconds) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs Qt's loop until the listener has had a message, for two seconds at the most (a loaded
// machine may be slow to run the retry timer).
void ProcessEventsUntilDelivered(const std::vector<unsigned>& messages) {
  QElapsedTimer waited;
  waited.start();
  while (messages.empty() && waited.elapsed() < 2000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

TEST(QtHostPosting, AMessagePostedFromAnotherThreadIsHandledOnTheInterfaceThread) {
  qt::QtHost host;
  Listener listener;
  listener.InitWindow();
  std::thread device([&] { host.PostMessage(listener, WM_USER + 1, 0, 0); });
  device.join();
  EXPECT_TRUE(listener.messages.empty());  // not before the event loop runs
  ProcessEventsUntilDelivered(listener.messages);
  ASSERT_EQ(listener.messages, (std::vector<unsigned>{WM_USER + 1}));
  EXPECT_EQ(listener.threads[0], std::this_thread::get_id());
}

TEST(QtHostPosting, MessagesWaitWhileAUserStartedHandlerRunsAndArriveAfterIt) {
  qt::QtHost host;
  Listener listener;
  listener.InitWindow();
  ASSERT_TRUE(listener.UserClick(kButton));
  EXPECT_EQ(listener.messagesDuringHandler, 0u);
  ProcessEventsUntilDelivered(listener.messages);  // the retry, once the handler has returned
  EXPECT_EQ(listener.messages, (std::vector<unsigned>{WM_USER + 2}));
}

TEST(QtHostPosting, DiscardedMessagesNeverArrive) {
  qt::QtHost host;
  Listener listener;
  listener.InitWindow();
  host.PostMessage(listener, WM_USER + 3, 0, 0);
  host.DiscardPosted(listener);
  ProcessEventsFor(50);
  EXPECT_TRUE(listener.messages.empty());
}

}  // namespace
}  // namespace ohm::test
