// The panel's curves sampled from the formulas' responses: log-spaced frequencies, a curve of
// levels or magnitudes, and the frequency where a response crosses a level.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engineering/panel_model.h"
#include "formulas/response.h"

namespace ohm::eng {

// A response as a function of the frequency in Hz (a transfer function or an impedance).
using Transfer = std::function<Complex(double frequencyHz)>;

// `count` frequencies from `from` to `to`, evenly spaced on a logarithmic scale, both ends
// included.
std::vector<double> LogSpace(double fromHz, double toHz, int count);

// The level of `transfer` in dB (or its magnitude in Ω with `decibels` false) at every
// frequency of LogSpace(from, to, count).
Curve SampleCurve(const char* name, const Transfer& transfer, double fromHz, double toHz, int count,
                  bool decibels = true);

// The frequency between `from` and `to` where the level of `transfer` crosses `levelDb`, the
// crossing nearest to `near` (on a log scale) when there are several; none when it never
// crosses.
std::optional<double> FindCrossing(const Transfer& transfer, double levelDb, double fromHz,
                                   double toHz, double nearHz);

}  // namespace ohm::eng
