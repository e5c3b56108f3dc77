// How a dialog's control numbers are written down: once, in res/ids/<dialog>_ids.h, as a list of
// X(NAME, number) entries (X(NAME, first, count) for a row of controls numbered one after
// another, such as a row of colour radios). The list expands into the constants that the dialog
// class and its template share (the class derives from the ids struct, the template names it
// Ids), and into the name table through which the scenario runner and the tests accept a control
// by its name.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace ohm::ids {

// One entry of a dialog's name table. A row of count controls answers to NAME for its first
// control and NAME+k for the k-th after it.
struct ControlName {
  std::string_view name;
  int id = 0;
  int count = 1;
};

}  // namespace ohm::ids

// The expansions of an entry: a constant in the ids struct, a row of the name table.
#define OHM_ID_CONSTANT(name, number, ...) static constexpr int name = number;
#define OHM_ID_NAME(name, number, ...) \
  ::ohm::ids::ControlName{#name, number __VA_OPT__(, __VA_ARGS__)},

// In an ids struct: NAME, the array of its eight controls NAME_1 ... NAME_8 in their order (a
// row of the secondaries' grid of the transformer pages, whose numbers do not follow each other).
#define OHM_ID_ARRAY_OF_8(name)                                                       \
  static constexpr std::array<int, 8> name = {name##_1, name##_2, name##_3, name##_4, \
                                              name##_5, name##_6, name##_7, name##_8};
