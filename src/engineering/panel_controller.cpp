/*
 * Listens to the pages and the window, and after a command that pushed fields keeps the page's
 * rebuilt panel under its template id for ModelFor.
 */
#include "engineering/panel_controller.h"

#include "engineering/page_panels.h"

namespace ohm::eng {

PanelController::PanelController(std::span<CDialog* const> pages, CDialog* window)
    : m_pages(pages), m_window(window) {
  for (CDialog* page : m_pages) page->SetCommandListener(this);
  if (m_window != nullptr) m_window->SetCommandListener(this);
}

PanelController::~PanelController() {
  // The pages and the window must outlive the controller, since they are called here.
  for (CDialog* page : m_pages) page->SetCommandListener(nullptr);
  if (m_window != nullptr) m_window->SetCommandListener(nullptr);
}

void PanelController::CommandEnded(CDialog& dialog, int controlId, bool pushed) {
  if (pushed && &dialog != m_window && dialog.IsShownOnScreen()) {
    // With no new model, the page's earlier one stays in place.
    if (std::optional<PanelModel> model = BuildPanel(dialog, controlId)) {
      m_models[dialog.GetTemplateId()] = std::move(*model);
      // Stored before the call, so the callback can already read it through ModelFor.
      if (m_changed) m_changed(dialog.GetTemplateId());
    }
  }
  if (m_ended) m_ended();
}

const PanelModel* PanelController::ModelFor(int templateId) const {
  const auto it = m_models.find(templateId);
  return it != m_models.end() ? &it->second : nullptr;
}

}  // namespace ohm::eng
