#include "app/panel_controller.h"

#include "pages/calc_page.h"

namespace ohm::eng {

namespace {

const CCalcPage* AsPage(const CDialog* dialog) { return dynamic_cast<const CCalcPage*>(dialog); }

}  // namespace

std::string_view NoPanelText() { return "本页没有工程面板"; }

PanelController::PanelController(std::span<CDialog* const> pages, CDialog* window)
    : m_pages(pages), m_window(window) {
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
    if (model) {
      model->page = dialog.GetTemplateId();
      model->command = controlId;
      m_models[dialog.GetTemplateId()] = std::move(*model);
      if (m_changed) m_changed(dialog.GetTemplateId());
    }
  }
  if (m_ended) m_ended();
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
  return it != m_models.end() ? &it->second : nullptr;
}

}  // namespace ohm::eng
