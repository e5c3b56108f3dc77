/*
 * Solves the regulator's output divider in both directions, plus its Rb current and worst-case
 * output.
 */
#include "formulas/tl431.h"

namespace ohm {

double Tl431R2Ohms(double r1Ohms, double voutVolts) {
  // 10000 Ω and 5 V give 25000 / 2.5 = 10000 Ω; an output of exactly 2.5 V divides by zero.
  return (kTl431ReferenceVolts * r1Ohms) / (voutVolts - kTl431ReferenceVolts);
}

double Tl431VoutVolts(double r1Ohms, double r2Ohms) {
  return (r1Ohms + r2Ohms) * kTl431ReferenceVolts / r2Ohms;
}

double Tl431RbMilliamps(double vinVolts, double voutVolts, double rbOhms) {
  return (vinVolts - voutVolts) / rbOhms * 1000;
}

double Tl431VoutWithInputVolts(double r1Ohms, double r2Ohms, double referenceVolts,
                               double inputAmps) {
  return referenceVolts * (1 + r1Ohms / r2Ohms) + inputAmps * r1Ohms;
}

}  // namespace ohm
