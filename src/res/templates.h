// Every dialog template of the program, one function each; each is defined in its own file
// under templates/, named for the window it lays out. Templates are plain data.
#pragma once

#include "dialog/dialog_template.h"

namespace ohm::res {

const DialogTemplate& MainTemplate();                  // 102, the main window
const DialogTemplate& AboutTemplate();                 // 100, the About box
const DialogTemplate& CrossoverDiagramTemplate();      // 165, the three-way schematic window
const DialogTemplate& InfoTemplate();           // 143, the information page
const DialogTemplate& EquationTemplate();       // 142, the equation solver page
const DialogTemplate& ResistorNetTemplate();    // 131, the resistors in parallel and series page
const DialogTemplate& ColorCodeTemplate();      // 133, the resistor colour code page
const DialogTemplate& Lm317Template();          // 138, the LM317 regulator page
const DialogTemplate& Tl431Template();          // 141, the TL431 reference page
const DialogTemplate& RcFilterTemplate();       // 158, the passive RC filter page
const DialogTemplate& ActiveFilterTemplate();   // 149, the second-order active filter page
const DialogTemplate& DiffLpfTemplate();        // 148, the differential second-order low-pass page
const DialogTemplate& ToroidTemplate();         // 150, the toroidal transformer page
const DialogTemplate& EiTransformerTemplate();  // 155, the EI-core transformer page
const DialogTemplate& InductorTemplate();       // 151, the multi-layer air-core inductor page
const DialogTemplate& SealedBoxTemplate();      // 152, the sealed enclosure page
const DialogTemplate& ReflexBoxTemplate();      // 156, the bass-reflex enclosure page
const DialogTemplate& Crossover2Template();     // 157, the two-way crossover page
const DialogTemplate& RcTimeTemplate();         // 159, the RC charge and discharge page
const DialogTemplate& HelpTemplate();           // 145, the help page
const DialogTemplate& ToneTemplate();           // 160, the sine test-tone page
const DialogTemplate& Crossover3Template();     // 161, the three-way crossover page
const DialogTemplate& CompensationTemplate();   // 166, the impedance compensation and attenuation page

}  // namespace ohm::res
