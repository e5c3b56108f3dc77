// UTF-8, the model's text, to and from UTF-16, the text of the Windows interface.
#pragma once

#include <string>
#include <string_view>

namespace ohm::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
// Line ends of a multi-line Windows control (CR LF) to and from the model's (LF).
std::wstring WithCrLf(std::wstring_view text);
std::wstring WithoutCr(std::wstring_view text);

}  // namespace ohm::win32
