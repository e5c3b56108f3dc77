#include "engineering/panel_controller.h"

#include "engineering/page_panels.h"

namespace ohm::eng {

PanelController::PanelController(std::span<CDialog* const> pages) : m_pages(pages) {
  for (CDialog* page : m_pages) page->SetCommandListener(this);
}

PanelController::~PanelController() {
  for (CDialog* page : m_pages) page->SetCommandListener(nullptr);
}

void PanelController::CommandPushed(CDialog& page, int controlId) {
  if (!page.IsShownOnScreen()) return;
  std::optional<PanelModel> model = BuildPanel(page, controlId);
  if (!model) return;
  m_models[page.GetTemplateId()] = std::move(*model);
  if (m_changed) m_changed(page.GetTemplateId());
}

const PanelModel* PanelController::ModelFor(int templateId) const {
  const auto it = m_models.find(templateId);
  return it != m_models.end() ? &it->second : nullptr;
}

}  // namespace ohm::eng
