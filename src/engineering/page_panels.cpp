/*
 * Finds a page's panel builder by template id in one constant table, which both public functions
 * scan from the top. BuildPanel runs the matching builder on the page and adds the page and
 * command ids to what it returns, so a caller gets a model that names its origin.
 */
#include "engineering/page_panels.h"

#include "dialog/dialog.h"
#include "res/ids/active_filter_page_ids.h"
#include "res/ids/compensation_page_ids.h"
#include "res/ids/crossover2_page_ids.h"
#include "res/ids/crossover3_page_ids.h"
#include "res/ids/diff_lpf_page_ids.h"
#include "res/ids/ei_transformer_page_ids.h"
#include "res/ids/inductor_page_ids.h"
#include "res/ids/lm317_page_ids.h"
#include "res/ids/rc_filter_page_ids.h"
#include "res/ids/rc_time_page_ids.h"
#include "res/ids/reflex_box_page_ids.h"
#include "res/ids/resistor_net_page_ids.h"
#include "res/ids/sealed_box_page_ids.h"
#include "res/ids/tl431_page_ids.h"
#include "res/ids/toroid_page_ids.h"

namespace ohm::eng {
namespace {

using Builder = std::optional<PanelModel> (*)(const CDialog&, int);

struct PagePanel {
  int templateId;
  Builder build;
};

// A page without an entry has no panel: PageHasPanel gives false, and BuildPanel returns none
// without running a builder.
constexpr PagePanel kPanels[] = {
    {ids::ResistorNetPage::IDD, ResistorNetPanel},
    {ids::Lm317Page::IDD, Lm317Panel},
    {ids::Tl431Page::IDD, Tl431Panel},
    {ids::ToroidPage::IDD, ToroidPanel},
    {ids::EiTransformerPage::IDD, EiTransformerPanel},
    {ids::InductorPage::IDD, InductorPanel},
    {ids::SealedBoxPage::IDD, SealedBoxPanel},
    {ids::ReflexBoxPage::IDD, ReflexBoxPanel},
    {ids::Crossover2Page::IDD, Crossover2Panel},
    {ids::RcTimePage::IDD, RcTimePanel},
    {ids::Crossover3Page::IDD, Crossover3Panel},
    {ids::CompensationPage::IDD, CompensationPanel},
};

}  // namespace

bool PageHasPanel(int templateId) {
  for (const PagePanel& panel : kPanels) {
    if (panel.templateId == templateId) return true;
  }
  return false;
}

std::optional<PanelModel> BuildPanel(const CDialog& page, int commandId) {
  for (const PagePanel& panel : kPanels) {
    if (panel.templateId != page.GetTemplateId()) continue;
    std::optional<PanelModel> model = panel.build(page, commandId);
    // A builder may decline the command. Its empty result goes back as it is, so the caller sees
    // the same nullopt as for a page without an entry.
    if (model) {
      model->page = panel.templateId;
      model->command = commandId;
    }
    return model;
  }
  return std::nullopt;
}

}  // namespace ohm::eng
