/*
 * Brings a dialog to life from its template and passes its later changes on to whoever displays
 * it. Child and top-level windows share InitWindow, which builds the controls before OnInitDialog
 * pushes the fields into them. Control, window and caption changes then reach the view through the
 * notify functions, while message boxes and modal runs go to the host. Focus requests are answered
 * by the top-level dialog, so a page and its main window share one focus.
 */
#include "dialog/dialog.h"

#include "dialog/data_exchange.h"
#include "dialog/dialog_units.h"
#include "dialog/win_app.h"

namespace ohm {

// The template is held by reference, and the control states point into it, so it must outlive the
// dialog. The caption is a copy because SetWindowText changes it.
CDialog::CDialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_caption(dialogTemplate.caption) {}

CDialog::~CDialog() = default;

// ---- Creation -------------------------------------------------------------------------------

bool CDialog::Create(CDialog& parent, int parentControlId) {
  if (m_created) return false;
  // Attached before InitWindow, which uses GetParent to tell a child from a top-level window.
  m_tree.AttachTo(parent.m_tree, parentControlId);
  // Measured with the parent's font, not the child's own; InitWindow leaves this size alone for a
  // child.
  m_rect = parent.MapDialogRect(DluRect{0, 0, m_template.width, m_template.height});
  m_rect = PixelRect{0, 0, m_rect.Width(), m_rect.Height()};
  InitWindow();
  return true;
}

int CDialog::DoModal() { return GetHost().RunModal(*this); }

void CDialog::EndDialog(int result) {
  if (m_modalRunning) GetHost().EndModal(*this, result);
}

void CDialog::InitWindow() {
  if (m_created) return;
  // Set before OnInitDialog runs, so a nested call from there returns at once instead of
  // rebuilding the controls.
  m_created = true;
  m_tree.SetVisible(m_template.style.visible);
  m_controls.Build(m_template, this);
  if (GetParent() == nullptr) {
    const PixelRect size = MapDialogRect(DluRect{0, 0, m_template.width, m_template.height});
    m_rect = PixelRect{0, 0, size.Width(), size.Height()};
  }
  // OnInitDialog comes first in the condition so that it runs for children too. Only a top-level
  // dialog then gets a default focus, and a false result leaves the focus where the override put
  // it.
  if (OnInitDialog() && GetParent() == nullptr) {
    if (const ControlState* first = m_controls.FirstFocusable()) SetFocusTo(*this, first->id());
  }
}

// ---- Overridables ---------------------------------------------------------------------------

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::PreTranslateMessage(MSG*) { return false; }

bool CDialog::OnCommand(int, Notify) { return false; }

void CDialog::OnSysCommand(unsigned) {}

bool CDialog::OnWindowMessage(unsigned, std::uintptr_t, std::intptr_t) { return false; }

void CDialog::OnOK() {
  if (m_modalRunning) EndDialog(IDOK);
}

void CDialog::OnCancel() {
  if (m_modalRunning) EndDialog(IDCANCEL);
}

int CDialog::CursorFor(int) const { return 0; }

std::optional<Rgb> CDialog::TextColorFor(int) const { return std::nullopt; }

// ---- Data exchange --------------------------------------------------------------------------

bool CDialog::UpdateData(bool bSaveAndValidate) {
  // A fresh object for each call, so a rejection in one transfer does not block the next.
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  // Comparing this count before and after a handler shows whether the handler pushed.
  if (!bSaveAndValidate) ++m_pushCount;
  return !dx.Failed();
}

// ---- Window and controls --------------------------------------------------------------------

CWnd* CDialog::GetDlgItem(int controlId) { return m_controls.Handle(controlId); }

void CDialog::ShowWindow(int showCommand) {
  // Every command other than SW_HIDE shows the window; the view is told only when SetVisible
  // returns true.
  if (m_tree.SetVisible(showCommand != SW_HIDE)) NotifyWindowChanged();
}

void CDialog::NotifyWindowChanged() {
  // A dialog's own view takes precedence; without one, only the direct parent's view is told, not
  // those further out.
  if (m_view != nullptr) {
    m_view->WindowChanged();
  } else if (CDialog* parent = GetParent(); parent != nullptr && parent->m_view != nullptr) {
    parent->m_view->ChildWindowChanged(*this);
  }
}

bool CDialog::IsShownOnScreen() const { return m_tree.IsShownOnScreen(); }

void CDialog::MoveWindow(const PixelRect& rect) {
  if (m_rect == rect) return;
  m_rect = rect;
  NotifyWindowChanged();
}

void CDialog::SetWindowText(std::string_view caption) {
  if (m_caption == caption) return;
  m_caption = std::string(caption);
  // Unlike showing or moving, a new caption is not passed to the parent's view.
  if (m_view != nullptr) m_view->WindowChanged();
}

void CDialog::MessageBox(std::string_view text) {
  GetHost().MessageBox(std::string(text), AfxGetAppName(), MessageKind::Page);
}

PixelRect CDialog::MapDialogRect(const DluRect& rect) const {
  return DialogUnitsToPixels(rect,
                             GetHost().DialogBaseUnits(m_template.fontFace, m_template.fontPoints));
}

void CDialog::NotifyCommandEnded(int controlId, bool pushed) {
  if (m_commandListener != nullptr) m_commandListener->CommandEnded(*this, controlId, pushed);
}

void CDialog::NotifyControl(int controlId, unsigned changes) {
  if (m_view != nullptr) m_view->ControlChanged(controlId, changes);
}

// ---- Focus ----------------------------------------------------------------------------------

CDialog* CDialog::GetFocusDialog() const { return Focus().Dialog(); }

int CDialog::GetFocusId() const { return Focus().ControlId(); }

void CDialog::SetFocusTo(CDialog& dialog, int controlId) { Focus().MoveTo(dialog, controlId); }

// ---- Posted messages ------------------------------------------------------------------------

void CDialog::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  // The handler's result is dropped, so the sender cannot tell whether the message was handled.
  OnWindowMessage(message, wParam, lParam);
}

}  // namespace ohm
