#include "formulas/lm317.h"

namespace ohm {

double Lm317R2Ohms(double r1Ohms, double voutVolts) {
  return voutVolts * r1Ohms / kLm317ReferenceVolts - r1Ohms;
}

double Lm317VoutVolts(double r1Ohms, double r2Ohms) {
  return (r2Ohms / r1Ohms + 1) * kLm317ReferenceVolts;
}

double Lm317MinVinVolts(double voutVolts) { return voutVolts + kLm317HeadroomVolts; }

double Lm317CurrentSetOhms(double amps) { return kLm317ReferenceVolts / amps; }

}  // namespace ohm
