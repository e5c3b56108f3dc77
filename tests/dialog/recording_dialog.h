// A dialog for the framework's own tests: it records every notification its message map gets,
// with where the focus was at that moment, and lets a test hook its handlers and key filter.
#pragma once

#include <functional>
#include <vector>

#include "dialog/dialog.h"

namespace ohm::testing_support {

struct Received {
  int controlId;
  Notify code;
  int focusId;  // the focus owner's control when the notification arrived
  friend bool operator==(const Received&, const Received&) = default;
};

class RecordingDialog : public CDialog {
 public:
  using CDialog::CDialog;

  bool OnCommand(int controlId, Notify code) override {
    received.push_back(Received{controlId, code, GetFocusId()});
    if (onCommand) onCommand(controlId, code);
    return true;
  }
  bool PreTranslateMessage(MSG* pMsg) override { return filter && filter(*pMsg); }
  void OnOK() override { ++oks; }
  void OnCancel() override { ++cancels; }

  std::vector<Received> received;
  std::function<void(int, Notify)> onCommand;
  std::function<bool(const MSG&)> filter;
  int oks = 0;
  int cancels = 0;
};

}  // namespace ohm::testing_support
