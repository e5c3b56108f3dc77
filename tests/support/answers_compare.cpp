// answers_compare LINUX WINDOWS: compares the scenario runner's answers on two systems, line by
// line. Every line must be the same bytes, except that the engineering panel's floating values
// ("panel") may differ in their last digits (ohm::test::kAcrossSystems): they are printed with
// all 17 digits, and mingw's C library computes log10, pow and their neighbours a last bit away
// from glibc's now and then.
// Everything else in a differing line must still be the same, value for value.
// Prints what it found; exits 0 when the answers agree, 1 when not, 2 on bad input.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/json_expect.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: answers_compare LINUX_ANSWERS WINDOWS_ANSWERS\n";
    return 2;
  }
  std::ifstream first(argv[1], std::ios::binary);
  std::ifstream second(argv[2], std::ios::binary);
  if (!first || !second) {
    std::cerr << "answers_compare: cannot read the answers\n";
    return 2;
  }
  int lines = 0;
  int identical = 0;
  int panelOnly = 0;
  ohm::test::Gaps largest;
  std::string a;
  std::string b;
  for (;;) {
    const bool moreA = static_cast<bool>(std::getline(first, a));
    const bool moreB = static_cast<bool>(std::getline(second, b));
    if (!moreA && !moreB) break;
    ++lines;
    if (moreA != moreB) {
      std::cout << "line " << lines << ": one side has no more answers\n";
      return 1;
    }
    if (a == b) {
      ++identical;
      continue;
    }
    nlohmann::json ja = nlohmann::json::parse(a, nullptr, false);
    nlohmann::json jb = nlohmann::json::parse(b, nullptr, false);
    if (ja.is_discarded() || jb.is_discarded() || !ja.is_object() || !jb.is_object()) {
      std::cout << "line " << lines << ": differs, and is not a JSON answer on both sides\n";
      return 1;
    }
    const nlohmann::json panelA = ja.contains("panel") ? ja["panel"] : nlohmann::json();
    const nlohmann::json panelB = jb.contains("panel") ? jb["panel"] : nlohmann::json();
    ja.erase("panel");
    jb.erase("panel");
    if (ja.dump() != jb.dump()) {
      ohm::test::Gaps ignored;
      std::cout << "line " << lines << ": differs outside the panel: "
                << ohm::test::JsonDifference(ja, jb, {0, 0}, ignored).substr(0, 400) << "\n";
      return 1;
    }
    const std::string panel =
        ohm::test::JsonDifference(panelA, panelB, ohm::test::kAcrossSystems, largest, "panel");
    if (!panel.empty()) {
      std::cout << "line " << lines << ": the panel differs: " << panel.substr(0, 400) << "\n";
      return 1;
    }
    ++panelOnly;
  }
  std::cout << lines << " answers: " << identical << " the same bytes";
  if (panelOnly > 0) {
    std::cout << ", " << panelOnly << " the same but for the panel's last digits (relative gap "
              << largest.relative << " at most, or " << largest.absolute << " near zero)";
  }
  std::cout << "\n";
  return 0;
}
