// A headless host that records how each modal run was ended (IDOK, IDCANCEL, ...).
#pragma once

#include <vector>

#include "dialog/headless_host.h"

namespace ohm::test {

class EndRecordingHost : public HeadlessHost {
 public:
  void EndModal(CDialog& dialog, int result) override {
    ended.push_back(result);
    HeadlessHost::EndModal(dialog, result);
  }
  std::vector<int> ended;
};

}  // namespace ohm::test
