/*
 * The two conversions ask Windows for the converted length first, size a string to it and then
 * convert into that string. The line-end pair works on wide text, so CRs are added after widening
 * and removed before going back to UTF-8.
 */
#include "win32/text.h"

#include "win32/windows_api.h"

namespace ohm::win32 {

std::wstring Wide(std::string_view utf8) {
  // A zero length makes the Windows call fail, so empty text returns early.
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring WithCrLf(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size() + text.size() / 16);
  for (const wchar_t c : text) {
    // Input must hold bare LFs: a CR already there stays and gains a second one.
    if (c == L'\n') out.push_back(L'\r');
    out.push_back(c);
  }
  return out;
}

std::wstring WithoutCr(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size());
  // "a\r\nb\rc" becomes "a\nb\nc".
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r') {
      out.push_back(text[i]);
    } else if (i + 1 >= text.size() || text[i + 1] != L'\n') {
      out.push_back(L'\n');  // a rich-text box ends its paragraphs with CR alone
    }
  }
  return out;
}

}  // namespace ohm::win32
