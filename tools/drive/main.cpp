// ohmbox-drive: reads scenarios as JSON Lines on standard input and writes one JSON line of
// results for each. See scenario_engine.h for the format.
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "drive/scenario_engine.h"

int main() {
#ifdef _WIN32
  // Answers are lines ending in LF on every system, so that they compare byte for byte; a
  // text-mode stream on Windows would write CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << ohm::drive::RunScenarioLine(line) << '\n' << std::flush;
  }
  return 0;
}
