// The axes of the panel's chart: range, scale and the ticks with their labels, decided once for
// every front end. A front end maps a value to the plot linearly (or by its logarithm where
// `log` is set) between `min` and `max`, draws a labelled grid line at every tick and a fainter
// one at every `grid` value, and writes `title` beside the axis.
//
// How many ticks fit: the chart is given the room of its plot in lines of the label font (the
// plot's pixel height divided by the font's line height, its width likewise). A vertical axis
// keeps at least two lines from one label to the next; a horizontal one three lines (a label
// of up to four characters and a gap).
#pragma once

#include <string>
#include <vector>

namespace ohm::eng {

struct Tick {
  double value = 0;  // in the curves' unit (Hz, s, dB, Ω, V)
  std::string label;
};

struct AxisView {
  std::string quantity;  // "频率", "时间", "幅度", "阻抗", "电压"
  std::string unit;      // the unit of the labels: "Hz", "ms", "dB", ...
  std::string title;     // "频率 (Hz)"
  double min = 0;        // the ends, in the curves' unit (seconds for a time axis in ms)
  double max = 1;
  bool log = false;
  std::vector<Tick> ticks;
  std::vector<double> grid;  // unlabelled lines between the ticks (2 to 9 of each decade)
};

// The lines of label font a plot offers: its width and its height.
struct PlotRoom {
  double width = 40;
  double height = 16;
};

// The most labels that fit along a vertical axis `lines` high (two lines a label), and along a
// horizontal one `lines` wide (three); never fewer than 2.
int MaxVerticalTicks(double lines);
int MaxHorizontalTicks(double lines);

// A logarithmic frequency axis over [minHz, maxHz], ticks at 1, 2 and 5 of each decade
// (10, 20, 50, 100, ..., 1k, 2k, 5k, 10k, ..., 1M), thinned to 1 of each decade and then to
// every second or fifth decade where `widthLines` is too narrow for them.
AxisView FrequencyAxis(double minHz, double maxHz, double widthLines);

// A time axis over [minSeconds, maxSeconds] in the unit that suits the range (ns, µs, ms or s:
// the largest in which the range's end reads at least 1), ticks at 1-2-5 steps.
AxisView TimeAxis(double minSeconds, double maxSeconds, int maxTicks);

// A linear axis whose ends are widened to the nearest multiples of the 1-2-5 step chosen, so
// that at most `maxTicks` fit.
AxisView LinearAxis(std::string quantity, std::string unit, double min, double max, int maxTicks);

// A level axis in dB: from the top of the curves (rounded up to 10 dB, at least 10 dB above
// the highest level, no higher than 40 dB) down 60 dB, or less where the curves stay higher.
AxisView LevelAxis(double lowestDb, double highestDb, int maxTicks);

// The label of a frequency tick: "10", "200", "1k", "20k", "1M", "0.5"; never an exponent.
std::string FrequencyLabel(double hz);

}  // namespace ohm::eng
