// Text in the Chinese code page of the program's Windows origin (GBK, code page 936).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ohm::test {

// The size in bytes of UTF-8 text converted to code page 936, or nothing when a character has
// no form there (or the system cannot convert).
std::optional<std::size_t> GbkSize(std::string_view utf8);

}  // namespace ohm::test
