/*
 * Answers from the environment and the command line alone whether a display can be found, so it
 * can be asked before any Qt object exists.
 */
#include "qt/display_check.h"

#include <cstdlib>
#include <cstring>

namespace ohm::qt {

const char kNeedsDisplayMessage[] =
    "ohmbox: 需要图形显示 (未设置 DISPLAY 或 WAYLAND_DISPLAY) / "
    "needs a graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)";

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to the empty string counts as unset.
  return value != nullptr && value[0] != '\0';
}

}  // namespace

bool NoDisplayToOpen(int argc, char** argv) {
#if defined(_WIN32) || defined(__APPLE__)
  (void)argc;
  (void)argv;
  return false;
#else
  if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) return false;
  // Qt reads "-platform NAME" (or "--platform NAME") from the command line as well.
  for (int i = 1; i < argc; ++i) {
    // The option's value is not looked at.
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return false;
    }
  }
  return true;
#endif
}

}  // namespace ohm::qt
