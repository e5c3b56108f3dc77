// The generic Windows renderer: any dialog model as a real dialog, made by Windows from the
// model's template (in-memory DLGTEMPLATEEX), kept in step with the model both ways. The
// model's changes reach exactly the controls they name; clicks, typing and list picks go to the
// model's User* entry points. Child dialogs (the pages) are child dialogs inside the control
// that holds them, built when first shown. Nothing here knows any particular page.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win32/model_bridge.h"
#include "win32/template_builder.h"
#include "win32/text_fitting.h"
#include "win32/windows_api.h"

namespace ohm::win32 {

// The text of a window or control, as it shows it.
std::wstring WindowTextOf(HWND hwnd);

class DialogWindow final : public ViewSink {
 public:
  // A top-level window (parent null, owned by `owner`) or a child dialog inside `parent`.
  DialogWindow(CDialog& dialog, HWND parent, HWND owner, const TemplateOptions& options);
  ~DialogWindow() override;
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  CDialog& Dialog() const { return m_dialog; }
  HWND Handle() const { return m_hwnd; }
  HWND ControlHandle(int controlId) const;
  const DialogSpec& Spec() const { return m_spec; }
  const ControlSpec* SpecOf(int controlId) const;
  const ControlSpec* SpecOf(HWND control) const;
  // The window of a child dialog; null while it has never been shown.
  DialogWindow* ChildWindow(const CDialog& child) const;
  const std::vector<std::unique_ptr<DialogWindow>>& ChildWindows() const { return m_children; }
  // Every control with its template entry, the unnumbered ones included.
  std::vector<std::pair<HWND, const ControlSpec*>> AllControls() const;

  // The title a captioned window without a caption of its own shows (the page it was opened
  // from), set before the window is shown.
  void SetFallbackCaption(const std::string& caption);

  // What the user sees of a control, which is the model's state: a greyed field is an enabled
  // read-only edit for Windows (so that its text can still be selected and copied), and a
  // result label a read-only edit that the model does not call read-only.
  bool ShownEnabled(int controlId) const;
  bool ShownReadOnly(int controlId) const;
  // A control that only shows a text (a greyed field, a result): it takes the Windows focus for
  // a selection, never the model's.
  bool IsDisplayOnly(int controlId) const;

  // Moves the keyboard focus to a control (the model decided it).
  void FocusControl(int controlId);

  void ControlChanged(int controlId, unsigned changes) override;
  void WindowChanged() override;
  void ChildWindowChanged(CDialog& child) override;

  // The window of a dialog model, if it has one.
  static DialogWindow* WindowOf(const CDialog& dialog);
  // The dialog window and control a window handle belongs to: a control (or a part of one),
  // or a dialog itself (controlId kNoControl).
  static bool FindControlOf(HWND hwnd, DialogWindow** window, int* controlId);

 private:
  static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK EditProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR data);
  void ShowEditMenu(HWND edit, LPARAM position);
  void ShowPageMenu(LPARAM position);
  void FocusBackToModel();
  INT_PTR ColorFor(HWND control, HDC dc);
  // Places a control's text as the core's fitting rules say: its rectangle and its font.
  void FitText(HWND control);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int controlId, int code, HWND control);
  void Sync(int controlId, unsigned changes);
  void BuildChild(CDialog& child);
  void AddSystemMenu();

  CDialog& m_dialog;
  DialogSpec m_spec;
  TemplateOptions m_options;
  HWND m_hwnd = nullptr;
  std::map<int, HWND> m_controls;
  std::map<int, const ControlSpec*> m_specs;
  // Every control by its window, the unnumbered ones (labels, frames, pictures) included.
  std::map<HWND, const ControlSpec*> m_byHandle;
  std::vector<std::unique_ptr<DialogWindow>> m_children;
  bool m_syncing = false;
  std::string m_fallbackCaption;
  std::unique_ptr<GdiTextMeasure> m_measure;
  std::unique_ptr<DialogTextFit> m_fit;
  std::map<int, bool> m_greyed;    // fields the model disabled
  std::map<int, bool> m_readOnly;  // the model's read-only state of each edit
};

}  // namespace ohm::win32
