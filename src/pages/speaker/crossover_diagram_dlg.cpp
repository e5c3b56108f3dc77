/*
 * Builds the dialog from its resource template and adds no behaviour.
 */
#include "pages/speaker/crossover_diagram_dlg.h"

#include "res/templates.h"

namespace ohm {

CCrossoverDiagramDlg::CCrossoverDiagramDlg() : CDialog(res::CrossoverDiagramTemplate()) {}

}  // namespace ohm
