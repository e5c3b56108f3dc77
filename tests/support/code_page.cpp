/*
 * Measures text in code page 936 without keeping the converted bytes, through the Windows API in
 * one build and iconv in the other.
 */
#include "support/code_page.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <string>

namespace ohm::test {

#ifdef _WIN32

std::optional<std::size_t> GbkSize(std::string_view utf8) {
  // MultiByteToWideChar returns 0 for an empty input, which would look like a failure below.
  if (utf8.empty()) return 0;
  const int inBytes = static_cast<int>(utf8.size());
  // Without an output buffer the call only counts; malformed UTF-8 gives 0.
  const int wideLength =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inBytes, nullptr, 0);
  if (wideLength == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inBytes, wide.data(), wideLength);
  // A character without a GBK form would become the default character: that is a failure.
  BOOL usedDefault = FALSE;
  const int gbkLength = WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                                            nullptr, 0, nullptr, &usedDefault);
  if (gbkLength == 0 || usedDefault) return std::nullopt;
  return static_cast<std::size_t>(gbkLength);
}

#else

std::optional<std::size_t> GbkSize(std::string_view utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(utf8);
  // GBK needs at most two bytes a character, so this cannot run short: three bytes of UTF-8 get
  // 22.
  std::string out(in.size() * 2 + 16, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
  // What iconv used up: 22 bytes with 20 left is a size of 2.
  return out.size() - outLeft;
}

#endif

}  // namespace ohm::test
