// What the tone page's tests on a real system backend (ALSA on Linux, winmm on Windows) share:
// the page in a window of its own with a host that counts the buffers handed back, the choice
// of a format and a frequency, playing a number of buffers and stopping, and the bytes that
// landed in the capture file. Each backend's test says where the sound goes.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dialog/headless_host.h"
#include "pages/framed_page.h"
#include "pages/tone/tone_page.h"

namespace ohm::test {

// A headless host that counts the buffers the device has handed back.
class CountingHost : public HeadlessHost {
 public:
  void PostMessage(CDialog& target, unsigned message, std::uintptr_t wParam,
                   std::intptr_t lParam) override {
    if (message == MM_WOM_DONE) ++done;
    HeadlessHost::PostMessage(target, message, wParam, lParam);
  }
  std::atomic<int> done{0};
};

class SystemToneTest : public testing::Test {
 protected:
  using Playback = CTonePage::Playback;
  using Bytes = std::vector<std::uint8_t>;

  void TearDown() override { window.reset(); }

  void OpenPage() {
    window = std::make_unique<FramedPage<CTonePage>>();
    page = &window->page();
  }
  void Choose(int bits, int channels, int rate, const std::string& hz) {
    ASSERT_TRUE(page->UserSelect(CTonePage::IDC_BITS, bits));
    ASSERT_TRUE(page->UserSelect(CTonePage::IDC_CHANNELS, channels));
    ASSERT_TRUE(page->UserSelect(CTonePage::IDC_RATE, rate));
    ASSERT_TRUE(page->UserSetText(CTonePage::IDC_FREQUENCY, hz));
  }
  // Delivers the device's notifications until the condition holds; false after 20 seconds.
  bool DeliverUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (host.DeliverPosted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Plays until the device has handed back `buffers` buffers, then stops and waits for the
  // device to close.
  void PlayAndStop(int buffers) {
    host.done = 0;
    ASSERT_TRUE(page->UserClick(CTonePage::IDC_START));
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    ASSERT_TRUE(DeliverUntil([&] { return host.done >= buffers; }));
    ASSERT_TRUE(page->UserClick(CTonePage::IDC_STOP));
    ASSERT_TRUE(DeliverUntil([&] { return page->GetPlayback() == Playback::Closed; }));
  }
  // What has been played so far. A backend may write from a thread of its own (Wine's driver
  // does); once the device has closed, the file holds all it will.
  Bytes Output() const {
    std::ifstream in(output, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path output;
  CountingHost host;
  std::unique_ptr<FramedPage<CTonePage>> window;
  CTonePage* page = nullptr;
};

}  // namespace ohm::test
