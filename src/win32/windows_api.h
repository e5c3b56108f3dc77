// The Windows API headers this front end uses, in the order they need: <windows.h> first.
// Only files of src/win32 include it, and never together with a header of the model (see
// model_bridge.h).
#pragma once

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on
