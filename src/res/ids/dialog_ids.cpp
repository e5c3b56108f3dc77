/*
 * Gathers the ids structs of the dialogs into one table and resolves control names against it.
 * Entry turns a struct and its template function into a table row, AllDialogs owns the rows, and
 * FindDialog searches them by number. ControlIdNamed starts from FindDialog, splits an optional
 * step off the name and then searches that dialog's controls. The table is constant once built, so
 * the pointers and spans handed out stay valid while the program runs.
 */
#include "res/ids/dialog_ids.h"

#include <charconv>

#include "res/ids/about_dlg_ids.h"
#include "res/ids/active_filter_page_ids.h"
#include "res/ids/color_code_page_ids.h"
#include "res/ids/compensation_page_ids.h"
#include "res/ids/crossover2_page_ids.h"
#include "res/ids/crossover3_page_ids.h"
#include "res/ids/crossover_diagram_dlg_ids.h"
#include "res/ids/diff_lpf_page_ids.h"
#include "res/ids/ei_transformer_page_ids.h"
#include "res/ids/equation_page_ids.h"
#include "res/ids/help_page_ids.h"
#include "res/ids/inductor_page_ids.h"
#include "res/ids/info_page_ids.h"
#include "res/ids/lm317_page_ids.h"
#include "res/ids/main_dlg_ids.h"
#include "res/ids/rc_filter_page_ids.h"
#include "res/ids/rc_time_page_ids.h"
#include "res/ids/reflex_box_page_ids.h"
#include "res/ids/resistor_net_page_ids.h"
#include "res/ids/sealed_box_page_ids.h"
#include "res/ids/tl431_page_ids.h"
#include "res/ids/tone_page_ids.h"
#include "res/ids/toroid_page_ids.h"
#include "res/templates.h"

namespace ohm::ids {
namespace {

template <class Ids>
DialogIds Entry(const DialogTemplate& (*layout)()) {
  // The explicit span accepts both forms of kControlNames: an array, or the empty span of a dialog
  // without named controls. The layout function is only stored here, not called.
  return DialogIds{Ids::IDD, std::span<const ControlName>(Ids::kControlNames), layout};
}

}  // namespace

std::span<const DialogIds> AllDialogs() {
  using namespace res;
  // Static because the returned span and FindDialog's pointers refer to these rows. A new dialog
  // needs a row here, or its names cannot be resolved.
  static const DialogIds kDialogs[] = {
      Entry<AboutDlg>(&AboutTemplate),
      Entry<MainDlg>(&MainTemplate),
      Entry<ResistorNetPage>(&ResistorNetTemplate),
      Entry<ColorCodePage>(&ColorCodeTemplate),
      Entry<Lm317Page>(&Lm317Template),
      Entry<Tl431Page>(&Tl431Template),
      Entry<EquationPage>(&EquationTemplate),
      Entry<InfoPage>(&InfoTemplate),
      Entry<HelpPage>(&HelpTemplate),
      Entry<DiffLpfPage>(&DiffLpfTemplate),
      Entry<ActiveFilterPage>(&ActiveFilterTemplate),
      Entry<ToroidPage>(&ToroidTemplate),
      Entry<InductorPage>(&InductorTemplate),
      Entry<SealedBoxPage>(&SealedBoxTemplate),
      Entry<EiTransformerPage>(&EiTransformerTemplate),
      Entry<ReflexBoxPage>(&ReflexBoxTemplate),
      Entry<Crossover2Page>(&Crossover2Template),
      Entry<RcFilterPage>(&RcFilterTemplate),
      Entry<RcTimePage>(&RcTimeTemplate),
      Entry<TonePage>(&ToneTemplate),
      Entry<Crossover3Page>(&Crossover3Template),
      Entry<CrossoverDiagramDlg>(&CrossoverDiagramTemplate),
      Entry<CompensationPage>(&CompensationTemplate),
  };
  return kDialogs;
}

const DialogIds* FindDialog(int templateId) {
  for (const DialogIds& dialog : AllDialogs()) {
    if (dialog.templateId == templateId) return &dialog;
  }
  return nullptr;
}

std::optional<int> ControlIdNamed(int templateId, std::string_view name) {
  const DialogIds* dialog = FindDialog(templateId);
  if (dialog == nullptr) return std::nullopt;
  // "NAME+k": the k-th control after the first of a row.
  int step = 0;
  if (const auto plus = name.find('+'); plus != std::string_view::npos) {
    const std::string_view digits = name.substr(plus + 1);
    // from_chars takes a minus sign but no plus, so "NAME++3" fails here, while "NAME+-1" parses
    // and is refused by the range test below.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step);
    // The comparison of end refuses trailing characters, as in "+3x", where from_chars alone would
    // report success with 3.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
      return std::nullopt;
    }
    name = name.substr(0, plus);
  }
  for (const ControlName& control : dialog->controls) {
    if (control.name != name) continue;
    // On template 133, "IDC_ROW1_FIRST+3" gives 1025 + 3 = 1028; a step of 10 is refused, as the
    // row has 10 controls and 1035 begins the next.
    if (step < 0 || step >= control.count) return std::nullopt;
    return control.id + step;
  }
  return std::nullopt;
}

}  // namespace ohm::ids
