/*
 * Holds one process-wide pointer to the latest application object and the application name, which
 * can be derived from a program path.
 */
#include "dialog/win_app.h"

namespace ohm {
namespace {
CWinApp* g_app = nullptr;

std::string& AppName() {
  static std::string name = "ohmbox";
  return name;
}
}  // namespace

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

const std::string& AfxGetAppName() { return AppName(); }

void AfxSetAppNameFromPath(const std::string& programPath) {
  std::string name = programPath.substr(programPath.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  // A leading dot stays: ".tool" is kept whole, while "/opt/a.b.exe" gives "a.b".
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  if (!name.empty()) AppName() = name;
}

}  // namespace ohm
