// When the panel changes: it listens to every page, and after a computation that the user
// started on the visible page has pushed its results, it asks that page for its panel (each
// page builds its own from the design its handler filled, CCalcPage::Panel). Typing changes nothing
// (no push), a failed check changes nothing (it returns before the push), and a page keeps its last
// panel while another one is shown.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string_view>

#include "dialog/dialog.h"
#include "engineering/panel_inputs.h"
#include "engineering/panel_model.h"

namespace ohm::eng {

// The line the panel shows for a page without one (information, help, equations, colour code).
std::string_view NoPanelText();

class PanelController : public CommandListener {
 public:
  // Listens to these pages (and to the window that shows them, when given, so that a click
  // there reaches OnCommandEnded too) from now until it is destroyed.
  explicit PanelController(std::span<CDialog* const> pages, CDialog* window = nullptr);
  ~PanelController() override;
  PanelController(const PanelController&) = delete;
  PanelController& operator=(const PanelController&) = delete;

  void CommandEnded(CDialog& dialog, int controlId, bool pushed) override;

  // Whether that page has a panel (CCalcPage::HasPanel); false for a template it does not
  // listen to.
  bool HasPanel(int templateId) const;

  // The panel of that page after its last computation; null before it has one.
  const PanelModel* ModelFor(int templateId) const;

  // The panel's own inputs. Setting them gives every page the new inputs and rebuilds each
  // panel that a computation has given, from that computation's design.
  const PanelInputs& Inputs() const { return m_inputs; }
  void SetInputs(const PanelInputs& inputs);

  // Draws the set `index` of that page's panel over its ideal response (a click on its row);
  // false when the page has no panel yet or no such set.
  bool SelectSet(int templateId, int index);

  // Called with the template number of a page whose panel was rebuilt.
  void OnChanged(std::function<void(int templateId)> callback) { m_changed = std::move(callback); }
  // Called after every click on a page or the window, whatever it did (a navigation button may
  // have shown another page).
  void OnCommandEnded(std::function<void()> callback) { m_ended = std::move(callback); }

 private:
  std::span<CDialog* const> m_pages;
  CDialog* m_window;
  std::map<int, PanelModel> m_models;
  PanelInputs m_inputs;
  std::function<void(int)> m_changed;
  std::function<void()> m_ended;
};

}  // namespace ohm::eng
