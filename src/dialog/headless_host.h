// A host without a display. It records every message box, shell request and modal dialog in
// the order they happened, so that tests and the scenario runner can see what a user would
// have seen. Message boxes return at once (as if OK had been pressed); a modal dialog is
// initialised, handed to the optional OnModal hook, and ended with IDCANCEL unless the hook
// ended it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog/host.h"
#include "dialog/posted_queue.h"

namespace ohm {

struct RecordedMessage {
  std::string text;
  std::string caption;
  MessageKind kind = MessageKind::Page;
};

struct ShellRequest {
  std::string verb;    // "open" for addresses, "run" for the calculator
  std::string target;  // the address, or "calculator"
};

class HeadlessHost : public Host {
 public:
  HeadlessHost();            // installs itself as the host
  ~HeadlessHost() override;  // puts the previous host back

  void MessageBox(const std::string& text, const std::string& caption, MessageKind kind) override;
  void OpenUrl(const std::string& url) override;
  void StartCalculator() override;
  void FocusChanged(CDialog& dialog, int controlId) override;
  BaseUnits DialogBaseUnits(const std::string& fontFace, int points) override;
  int RunModal(CDialog& dialog) override;
  void EndModal(CDialog& dialog, int result) override;
  void PostMessage(CDialog& target, unsigned message, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  void DiscardPosted(CDialog& target) override;

  // Delivers the posted messages queued so far, in order, including those that handlers post
  // while this runs. Returns how many were delivered.
  int DeliverPosted();
  bool HasPosted() const;

  std::vector<RecordedMessage> messages;
  std::vector<ShellRequest> shell;
  std::vector<int> modalTemplates;  // every modal dialog run, by template number
  std::function<void(CDialog&)> onModal;

 private:
  Host* m_previous;
  PostedQueue m_posted;
  std::vector<std::pair<CDialog*, int>> m_modalResults;
};

}  // namespace ohm
