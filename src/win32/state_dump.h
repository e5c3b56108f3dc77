// The window's state as the scenario runner answers it, written to a file for the end-to-end
// test under Wine (OHMBOX_DUMP_STATE=path): what every control of the pages shows (read back
// from the Windows controls, not from the model), the page shown, the focus, the messages and
// shell requests so far, each control's kind, and where it sits on the screen, so that a
// driver can click it; "dialog" names a modal window open over the main window. The file is
// rewritten whenever the user's input has been handled, when a message box opens or closes, and
// when the program ends; "seq" counts the writes.
#pragma once

#include <string>
#include <vector>

#include "win32/model_bridge.h"

namespace ohm::win32 {

class DialogWindow;
class EngineeringPanel;

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageOrigin origin;
};

struct ShellRequest {
  std::string verb;
  std::string target;
};

class StateDump {
 public:
  void SetFile(const std::wstring& path) { m_path = path; }
  bool Enabled() const { return !m_path.empty(); }

  std::vector<ShownMessage> messages;
  std::vector<ShellRequest> shell;
  std::vector<std::string> notices;  // what the program could not do, as it told the user
  std::vector<int> modals;           // templates run as modal windows, the main window left out
  int openDialog = 0;                // the modal window over the main window now, if any
  const EngineeringPanel* panel = nullptr;  // the main window's, when it has one

  // Writes the state of the main window and its pages; `openBox` is the text of a message box
  // on screen, if one is.
  void Write(const DialogWindow& main, const std::string* openBox, bool ended);

 private:
  std::wstring m_path;
  int m_sequence = 0;
};

}  // namespace ohm::win32
