#include "win32/running_mutex.h"

#include "win32/windows_api.h"

namespace ohm::win32 {

void HoldRunningMutex() {
  // The installer (packaging/win32/ohmbox.nsi.in) opens both names before it replaces or
  // removes ohmbox.exe. A Global\ mutex made by another user's copy cannot be opened with full
  // access from here (the call fails with ERROR_ACCESS_DENIED), but it stands for a running
  // Ohmbox just the same, so the failure is not an error.
  CreateMutexW(nullptr, FALSE, L"Local\\Ohmbox.Running");
  CreateMutexW(nullptr, FALSE, L"Global\\Ohmbox.Running");
}

}  // namespace ohm::win32
