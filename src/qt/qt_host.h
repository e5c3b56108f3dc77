// The desktop host: real windows, message boxes, the browser and mail client, the calculator.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "dialog/host.h"
#include "dialog/posted_queue.h"

class QPalette;
class QWidget;

namespace ohm::qt {

class QtHost : public QObject, public Host {
 public:
  QtHost();  // installs itself as the host
  ~QtHost() override;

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

  // The palette every window is drawn with from now on (the desktop's at start), with its
  // greyed texts made readable.
  static void UsePalette(const QPalette& palette);

  // For tools and tests: called with each modal window once it is on screen.
  std::function<void(CDialog&, QWidget&)> onModalShown;
  // For tools: when set, message boxes are handed to it instead of being shown.
  std::function<void(const std::string& text, MessageKind kind)> onMessageBox;

 private:
  void DeliverPosted();

  Host* m_previous;
  std::map<std::pair<std::string, int>, BaseUnits> m_baseUnits;
  std::map<CDialog*, QWidget*> m_modalWindows;
  PostedQueue m_posted;
  QTimer m_retry;  // posted messages wait while a handler runs
};

}  // namespace ohm::qt
