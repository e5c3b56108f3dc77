// SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) close the main window as its
// close box does, so the program ends through its normal shutdown.
#pragma once

namespace ohm::qt {

void QuitMainWindowOnTerminate();

}  // namespace ohm::qt
