// The vented (bass-reflex) box with one round port: the box volume, tuning and cut-off from
// the alignment chart or from the flattest-response fits, and the port that tunes the box.
#pragma once

#include "formulas/reflex_alignment.h"

namespace ohm {

struct ReflexDesign {
  double volumeLitres;  // Vb
  double tuningHz;      // Fb
  double cutoffHz;      // F3
};

// The flattest-response fits, for a driver Q already rounded to two decimals:
//   Vb = Q^2.87 · 15 · Vo,   F3 = 0.26 · Fo / Q^1.4,   Fb = 0.42 · Fo / Q^0.9.
// A Q of 0 makes the volume 0 and both frequencies infinite.
ReflexDesign FlattestReflexDesign(double roundedQ, double driverHz, double driverLitres);

// The design from a row of the alignment chart: Vb = Vo / (Vo / Vb), Fb = (Fb / Fo)·Fo and
// F3 = (F3 / Fo)·Fo.
ReflexDesign ChartReflexDesign(const ReflexAlignment& row, double driverHz, double driverLitres);

// Areas in mm²: the cone of effective radius a, and a round port of diameter w.
double ConeAreaMm2(double radiusMm);
double PortAreaMm2(double diameterMm);
// A port narrower than a tenth of the cone area chuffs: the air in it moves too fast.
bool PortTooNarrow(double portAreaMm2, double coneAreaMm2);

// The length in mm of a port of area Sp (mm²) that tunes a box of Vb litres to Fb (Hz), as a
// Helmholtz resonator: Lp = c² · Sp / (4π² · Fb² · Vb) − 0.82 · √Sp, with the speed of sound
// c = 340.29 m/s. The last term is the end correction of the port's two mouths (about 1.45
// times its radius). The units meet: m²/s² · mm² / (s⁻² · L) = mm.
double PortLengthMm(double portAreaMm2, double tuningHz, double volumeLitres);

// The tuning in Hz of a port of area Sp (mm²) and length Lp (mm) on a box of Vb litres: the
// port length rule solved for Fb, Fb = √(c²·Sp / (4π²·Vb·(Lp + 0.82·√Sp))).
double PortTuningHz(double portAreaMm2, double portLengthMm, double volumeLitres);

// A driver with a low Fo / Q (below 80) and a high Q (above 0.45), a weak motor, suits a closed
// box better. The Q as entered decides, not the one rounded for the chart.
bool SuitsSealedBox(double driverHz, double driverQ);

// The peak air speed in m/s in the port at the tuning frequency, where the port carries the air
// the cone moves: the cone's volume velocity Sd·x·2π·Fb (peak excursion x) through the port's
// area Sp. Areas in mm², the excursion in mm.
double PortAirSpeedMetresPerSecond(double coneAreaMm2, double excursionMm, double tuningHz,
                                   double portAreaMm2);
// Above about 17 m/s the air in a port chuffs audibly.
inline constexpr double kPortChuffMetresPerSecond = 17;

// The port's first pipe resonance in Hz: a tube open at both ends resonates where its acoustic
// length (the length with the mouths' end correction 0.82·√Sp, as the port length rule above
// takes it) is half a wavelength, f = c / (2·(Lp + 0.82·√Sp)).
double PortPipeResonanceHz(double portLengthMm, double portAreaMm2);

}  // namespace ohm
