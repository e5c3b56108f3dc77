// A capacitor C charging from a source U, or discharging, through a resistor R: the voltage
// after a time and the time to a voltage, and the unit boxes of the RC page.
#pragma once

namespace ohm {

// The factors of the unit boxes, at their list indexes; an index outside the list reads as the
// first item.
double FaradsPerUnit(int index);   // "uF", "nF", "pF"
double OhmsPerUnit(int index);     // "Ω", "KΩ", "MΩ"
double SecondsPerUnit(int index);  // "s", "ms", "us"

// Charging towards the source U through R from the start voltage UCo: the capacitor voltage
// UC(t) = (1 − e^(−t/RC))·(U − UCo) + UCo, and its inverse t = −RC·ln((U − UC) / (U − UCo)).
double ChargeVolts(double sourceVolts, double startVolts, double ohms, double farads,
                   double seconds);
double ChargeSeconds(double sourceVolts, double startVolts, double capacitorVolts, double ohms,
                     double farads);
// Discharging through R from the start voltage UCo: UC(t) = UCo·e^(−t/RC), and
// t = −RC·ln(UC / UCo).
double DischargeVolts(double startVolts, double ohms, double farads, double seconds);
double DischargeSeconds(double startVolts, double capacitorVolts, double ohms, double farads);

struct ShownTime {
  int unitIndex;  // 0 "s", 1 "ms", 2 "us"
  double value;   // in that unit
};
// The unit a computed time is shown in: ms from 1 ms up to 1 s, us from 1 us up to 1 ms, and
// seconds for everything else (1 s and more, and also below 1 us, zero and negative times).
ShownTime ChooseTimeUnit(double seconds);

}  // namespace ohm
