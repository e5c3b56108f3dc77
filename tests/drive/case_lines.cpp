/*
 * Collects the .jsonl paths before reading any, since a directory walk has no specified order and
 * sorting gives one.
 */
#include "case_lines.h"

#include <algorithm>
#include <fstream>

namespace ohm::test {

std::vector<CaseLine> CaseLines() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(OHMBOX_CASES_DIR)) {
    if (entry.path().extension() == ".jsonl") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<CaseLine> lines;
  for (const auto& path : files) {
    std::ifstream in(path);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      // Counted before the skip: a case below two comment lines is number 3.
      ++number;
      // rfind from 0 matches only at the start, so an indented "//" is kept as a case.
      if (text.find_first_not_of(" \t\r") == std::string::npos || text.rfind("//", 0) == 0) {
        continue;
      }
      lines.push_back(CaseLine{path, number, text});
    }
  }
  return lines;
}

}  // namespace ohm::test
