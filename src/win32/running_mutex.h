// The mark that Ohmbox is running, for its installer and uninstaller: a named mutex that the
// program holds from its start until the process ends.
#pragma once

namespace ohm::win32 {

// Creates the mutex "Ohmbox.Running" in the session's namespace (Local\) and in the one all
// sessions share (Global\), so that a setup run elevated in the same session and one run from
// another user's session both see the program. The handles stay open for the whole process;
// Windows closes them when it ends, however it ends. Nothing is refused when the mutex already
// exists: a second window of the program is allowed, the mutex only says that one is open.
void HoldRunningMutex();

}  // namespace ohm::win32
