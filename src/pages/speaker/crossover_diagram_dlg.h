// CCrossoverDiagramDlg: the schematic of the three-way crossover in a small window of its own,
// opened modally from the three-way page. It stays above other windows so that the user can
// keep it beside the page, and closes with its close box or Esc. It holds only the picture.
#pragma once

#include "dialog/dialog.h"
#include "res/ids/crossover_diagram_dlg_ids.h"

namespace ohm {

class CCrossoverDiagramDlg : public CDialog, public ids::CrossoverDiagramDlg {
 public:
  CCrossoverDiagramDlg();
};

}  // namespace ohm
