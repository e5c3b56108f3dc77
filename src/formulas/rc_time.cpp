/*
 * Evaluates the exponential RC law forwards for a voltage and, through the logarithm, backwards
 * for a time. The calculations take volts, ohms, farads and seconds, so values in other units must
 * first be multiplied by their unit factor. ChooseTimeUnit goes the other way and scales seconds
 * up for display.
 */
#include "formulas/rc_time.h"

#include <cmath>
#include <cstddef>

namespace ohm {
namespace {

constexpr double kFaradFactors[] = {1e-6, 1e-9, 1e-12};
constexpr double kOhmFactors[] = {1.0, 1000.0, 1000000.0};
constexpr double kSecondFactors[] = {1.0, 0.001, 0.000001};

// Euler's number, raised with pow as the exponential of the RC law.
constexpr double kE = 2.718281828459045;

template <std::size_t N>
double FactorAt(const double (&factors)[N], int index) {
  // N is deduced from the table, so the bound follows its length.
  if (index < 0 || index >= static_cast<int>(N)) return factors[0];
  return factors[index];
}

}  // namespace

double FaradsPerUnit(int index) { return FactorAt(kFaradFactors, index); }
double OhmsPerUnit(int index) { return FactorAt(kOhmFactors, index); }
double SecondsPerUnit(int index) { return FactorAt(kSecondFactors, index); }

double ChargeVolts(double sourceVolts, double startVolts, double ohms, double farads,
                   double seconds) {
  return (1 - std::pow(kE, (-1 * seconds) / (ohms * farads))) * (sourceVolts - startVolts) +
         startVolts;
}

double ChargeSeconds(double sourceVolts, double startVolts, double capacitorVolts, double ohms,
                     double farads) {
  // With positive R and C, a capacitorVolts between start and source gives a ratio from 0 to 1 and
  // a time that is not negative, even when the source is the lower voltage; at the source voltage
  // itself the time is infinite.
  return std::log((sourceVolts - capacitorVolts) / (sourceVolts - startVolts)) *
         (-1 * ohms * farads);
}

double DischargeVolts(double startVolts, double ohms, double farads, double seconds) {
  return std::pow(kE, (-1 * seconds) / (ohms * farads)) * startVolts;
}

double DischargeSeconds(double startVolts, double capacitorVolts, double ohms, double farads) {
  return std::log(capacitorVolts / startVolts) * (-1 * ohms * farads);
}

ShownTime ChooseTimeUnit(double seconds) {
  if (seconds < 1 && seconds * 1000 >= 1) return {1, seconds * 1000};
  // 0.0005 s is 0.5 ms, too small for ms, so it becomes 500 us.
  if (seconds * 1000 < 1 && seconds * 1000000 >= 1) return {2, seconds * 1000000};
  return {0, seconds};
}

}  // namespace ohm
