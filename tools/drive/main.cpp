// ohmbox-drive: reads scenarios as JSON Lines on standard input and writes one JSON line of
// results for each. See scenario_engine.h for the format.
#include <iostream>
#include <string>

#include "drive/scenario_engine.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << ohm::drive::RunScenarioLine(line) << '\n' << std::flush;
  }
  return 0;
}
