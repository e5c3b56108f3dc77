/*
 * Keeps one panel model per page template and rebuilds it on two occasions: after a pushed command
 * on a visible page, and after the panel's inputs change. Both ask the page for its model by
 * control id, so the id stored with the model is what lets SetInputs repeat the request later. The
 * changed callback runs once the map holds the new model, so a listener can read it through
 * ModelFor at once.
 */
#include "app/panel_controller.h"

#include "pages/calc_page.h"

namespace ohm::eng {

namespace {

const CCalcPage* AsPage(const CDialog* dialog) { return dynamic_cast<const CCalcPage*>(dialog); }
CCalcPage* AsPage(CDialog* dialog) { return dynamic_cast<CCalcPage*>(dialog); }

}  // namespace

std::string_view NoPanelText() { return "本页没有工程面板"; }

PanelController::PanelController(std::span<CDialog* const> pages, CDialog* window)
    : m_pages(pages), m_window(window) {
  // The span refers to the caller's array, and the destructor goes through it again, so array,
  // pages and window must outlive the controller.
  for (CDialog* page : m_pages) page->SetCommandListener(this);
  if (m_window != nullptr) m_window->SetCommandListener(this);
}

PanelController::~PanelController() {
  for (CDialog* page : m_pages) page->SetCommandListener(nullptr);
  if (m_window != nullptr) m_window->SetCommandListener(nullptr);
}

void PanelController::CommandEnded(CDialog& dialog, int controlId, bool pushed) {
  if (pushed && &dialog != m_window && dialog.IsShownOnScreen()) {
    const CCalcPage* page = AsPage(&dialog);
    std::optional<PanelModel> model = page != nullptr ? page->Panel(controlId) : std::nullopt;
    // A control that yields no panel leaves the page's earlier model in place.
    if (model) {
      model->page = dialog.GetTemplateId();
      model->command = controlId;
      m_models[dialog.GetTemplateId()] = std::move(*model);
      if (m_changed) m_changed(dialog.GetTemplateId());
    }
  }
  if (m_ended) m_ended();
}

void PanelController::SetInputs(const PanelInputs& inputs) {
  m_inputs = inputs;
  for (CDialog* dialog : m_pages) {
    CCalcPage* page = AsPage(dialog);
    if (page == nullptr) continue;
    // Done before the lookup, so that a page without a model yet receives the inputs too.
    page->SetPanelInputs(inputs);
    const auto it = m_models.find(dialog->GetTemplateId());
    if (it == m_models.end()) continue;
    std::optional<PanelModel> model = page->Panel(it->second.command);
    if (!model) continue;
    model->page = it->second.page;
    model->command = it->second.command;
    // The set the user picked stays picked while it exists.
    if (it->second.selectedSet >= 0 &&
        static_cast<std::size_t>(it->second.selectedSet) < model->sets.size() &&
        model->sets[static_cast<std::size_t>(it->second.selectedSet)].series ==
            it->second.sets[static_cast<std::size_t>(it->second.selectedSet)].series) {
      // Index and series must both match: with index 2 picked, a rebuild that gives only two sets,
      // or another series at index 2, keeps the new model's own selection.
      model->selectedSet = it->second.selectedSet;
    }
    // Replaced last, because the steps above still read the old command, sets and selection.
    it->second = std::move(*model);
    if (m_changed) m_changed(dialog->GetTemplateId());
  }
}

bool PanelController::SelectSet(int templateId, int index) {
  const auto it = m_models.find(templateId);
  if (it == m_models.end() || index < 0 ||
      static_cast<std::size_t>(index) >= it->second.sets.size()) {
    return false;
  }
  it->second.selectedSet = index;
  if (m_changed) m_changed(templateId);
  return true;
}

bool PanelController::HasPanel(int templateId) const {
  for (const CDialog* dialog : m_pages) {
    if (dialog->GetTemplateId() != templateId) continue;
    const CCalcPage* page = AsPage(dialog);
    return page != nullptr && page->HasPanel();
  }
  return false;
}

const PanelModel* PanelController::ModelFor(int templateId) const {
  const auto it = m_models.find(templateId);
  // Map nodes do not move and none is erased here, so the pointer lasts as long as the controller,
  // but the next rebuild overwrites the model behind it.
  return it != m_models.end() ? &it->second : nullptr;
}

}  // namespace ohm::eng
