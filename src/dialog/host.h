// What the dialog layer asks of the platform it runs on. The Qt front end implements it with
// real windows; HeadlessHost records every request so that page behaviour is testable without
// a display. Exactly one host is installed at a time (see SetHost).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ohm {

class CDialog;

// Who wrote a message box: the page itself, or the data exchange rejecting a field.
enum class MessageKind { Page, Number, Whole, Range };

// A font's dialog base units in pixels: the average character width and the character height.
struct BaseUnits {
  int cx = 6;
  int cy = 12;
};

class Host {
 public:
  virtual ~Host() = default;

  // A modal message box with the text, the caption, one OK button and no icon; returns when
  // the user has closed it.
  virtual void MessageBox(const std::string& text, const std::string& caption,
                          MessageKind kind) = 0;

  // Opens a web address or a mailto address with the desktop's default handler. The outcome is
  // not reported: a desktop without a browser simply shows nothing.
  virtual void OpenUrl(const std::string& url) = 0;

  // Starts the desktop calculator (no shell, no arguments); the outcome is not reported.
  virtual void StartCalculator() = 0;

  // The keyboard focus moved to a control of a dialog (IDC_STATIC: to the dialog itself).
  virtual void FocusChanged(CDialog& dialog, int controlId) = 0;

  virtual BaseUnits DialogBaseUnits(const std::string& fontFace, int points) = 0;

  // Creates the dialog as a top-level modal window, runs it until CDialog::EndDialog, and
  // returns the value given there.
  virtual int RunModal(CDialog& dialog) = 0;
  virtual void EndModal(CDialog& dialog, int result) = 0;
  // Runs a modal dialog that nobody waits for: its caller does nothing after the run (an About
  // box, a schematic window). A host whose RunModal returns when the window has closed runs it
  // there and then (the default); a host that cannot wait inside a handler (the browser page,
  // whose script must return to let the user act) keeps the dialog open after this returns and
  // destroys it once it has ended.
  virtual void RunOwnedModal(std::unique_ptr<CDialog> dialog);

  // Queues a window message for the dialog, to be handled later on the user-interface thread
  // (CDialog::SendMessage). Safe to call from any thread.
  virtual void PostMessage(CDialog& target, unsigned message, std::uintptr_t wParam,
                           std::intptr_t lParam) = 0;
  // Drops the messages still queued for a dialog that is going away, so that none is
  // delivered to it afterwards. A dialog that devices post to calls it as it is destroyed.
  virtual void DiscardPosted(CDialog& target) { (void)target; }
};

// The installed host; GetHost throws when there is none, TryGetHost returns null.
Host& GetHost();
Host* TryGetHost();
// Installs a host and returns the previous one (null when there was none).
Host* SetHost(Host* host);

}  // namespace ohm
