// The lines of the case tables below tests/cases: every table in the order of its path, every
// line that is neither blank nor a comment ("//"), with where it stands.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ohm::test {

struct CaseLine {
  std::filesystem::path file;
  int number = 0;  // from 1
  std::string text;
};

std::vector<CaseLine> CaseLines();

}  // namespace ohm::test
