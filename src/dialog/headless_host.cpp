/*
 * Stands in for a desktop by appending each request to a public list and returning at once. Modal
 * results pass through a list: EndModal only records a value, and RunModal looks it up after the
 * hook has returned. Posted messages wait until DeliverPosted is called.
 */
#include "dialog/headless_host.h"

#include <algorithm>

#include "dialog/dialog.h"

namespace ohm {

// Hosts nest like a stack, so they must be destroyed in reverse order of construction for each to
// restore the right one.
HeadlessHost::HeadlessHost() : m_previous(SetHost(this)) {}

HeadlessHost::~HeadlessHost() { SetHost(m_previous); }

void HeadlessHost::MessageBox(const std::string& text, const std::string& caption,
                              MessageKind kind) {
  messages.push_back(RecordedMessage{text, caption, kind});
}

void HeadlessHost::OpenUrl(const std::string& url) { shell.push_back(ShellRequest{"open", url}); }

void HeadlessHost::StartCalculator() { shell.push_back(ShellRequest{"run", "calculator"}); }

void HeadlessHost::FocusChanged(CDialog&, int) {}

// Fixed base units, as a 96-dpi desktop gives a CJK face: the character height is the point
// size in pixels, the average width half of it (Latin letters are half-width).
BaseUnits HeadlessHost::DialogBaseUnits(const std::string&, int points) {
  // Adding 36, half of 72, rounds to nearest: 10 points give 996 / 72 = 13 pixels of height and 14
  // / 2 = 7 of width.
  const int height = (points * 96 + 36) / 72;
  return BaseUnits{(height + 1) / 2, height};
}

int HeadlessHost::RunModal(CDialog& dialog) {
  modalTemplates.push_back(dialog.GetTemplateId());
  dialog.SetModalRunning(true);
  dialog.InitWindow();
  if (onModal) onModal(dialog);
  int result = IDCANCEL;
  // Results are matched by dialog address, so a modal run inside another's hook leaves the outer
  // one's result alone. A result recorded as early as InitWindow is found too.
  auto ended = std::find_if(m_modalResults.begin(), m_modalResults.end(),
                            [&](const auto& entry) { return entry.first == &dialog; });
  if (ended != m_modalResults.end()) {
    result = ended->second;
    m_modalResults.erase(ended);
  }
  dialog.SetModalRunning(false);
  return result;
}

void HeadlessHost::EndModal(CDialog& dialog, int result) {
  m_modalResults.emplace_back(&dialog, result);
}

void HeadlessHost::PostMessage(CDialog& target, unsigned message, std::uintptr_t wParam,
                               std::intptr_t lParam) {
  m_posted.Post(target, message, wParam, lParam);
}

void HeadlessHost::DiscardPosted(CDialog& target) { m_posted.Discard(target); }

int HeadlessHost::DeliverPosted() { return m_posted.Deliver().delivered; }

bool HeadlessHost::HasPosted() const { return !m_posted.Empty(); }

}  // namespace ohm
