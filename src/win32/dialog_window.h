// The generic Windows renderer: any dialog model as a real dialog, made by Windows from the
// model's template (in-memory DLGTEMPLATEEX), kept in step with the model both ways. The
// model's changes reach exactly the controls they name; clicks, typing and list picks go to the
// model's User* entry points. Child dialogs (the pages) are child dialogs inside the control
// that holds them, built when first shown. Nothing here knows any particular page.
#pragma once

#include <functional>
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

  // The uniform zoom: every control, font, picture and page at `zoom` times its size at zoom 1,
  // the content shifted by (dx, dy) in the window; pages follow their window.
  void SetZoom(double zoom, int dx, int dy);
  double Zoom() const { return m_zoom; }
  // A top-level window: the client size at zoom 1, without and with the strip kept at the right
  // (the engineering panel's).
  SIZE BaseClientSize() const { return m_baseClient; }
  // `fit`: the zoom is fitted to the client area again at once (else at the next resize).
  void SetReservedRight(int basePixels, bool fit = true);
  // The content's offset in the client area, and the dialog's font at the zoom.
  POINT Offset() const { return POINT{m_dx, m_dy}; }
  HFONT CurrentFont() const { return m_zoomFont != nullptr ? m_zoomFont : m_baseFont; }
  // A command from a control the template does not have (the panel's button); true: handled.
  void SetCommandHook(std::function<bool(HWND control, int code)> hook) {
    m_commandHook = std::move(hook);
  }
  // Draws a control the template does not have (the panel's button); true: drawn.
  void SetDrawHook(std::function<bool(const DRAWITEMSTRUCT&)> hook) {
    m_drawHook = std::move(hook);
  }
  // Called after every change of the zoom or of the content's place.
  void SetLayoutHook(std::function<void()> hook) { m_layoutHook = std::move(hook); }
  int ReservedRight() const { return m_reservedBase; }
  // The window's outer size for its content at `zoom`.
  SIZE WindowSizeFor(double zoom) const;
  // The zoom that fits the content into the client area now, and where it is centred.
  void FitToClient();
  // Steps the zoom up or down (the window grows or shrinks), or back to 1.
  void ZoomStep(int direction);
  void ZoomTo(double zoom);
  // The window moved to a display of another scale (WM_DPICHANGED): `dpi` there, and the
  // rectangle Windows suggests. DpiFactor is that scale over the one the window was made at.
  void ScaleChanged(unsigned dpi, const RECT& suggested);
  double DpiFactor() const { return m_dpiFactor; }
  // The navigation button of the page on show is drawn pressed.
  void MarkCurrentPage();
  int PressedButton() const { return m_pressed; }

  static constexpr double kMinZoom = 1.0;
  static constexpr double kMaxZoom = 4.0;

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
  void PlaceControl(HWND control);
  void SetIcons(unsigned dpi);
  void PlaceInParent();

  double m_zoom = 1.0;
  double m_dpiFactor = 1.0;
  unsigned m_madeDpi = 96;  // the scale Windows made the dialog at
  int m_dx = 0, m_dy = 0;
  SIZE m_baseClient{0, 0};
  int m_reservedBase = 0;
  std::map<HWND, RECT> m_baseRects;  // every control at zoom 1, in the dialog's client area
  HFONT m_baseFont = nullptr;        // the font Windows made for the dialog
  HFONT m_zoomFont = nullptr;        // that font at the zoom, owned here
  int m_pressed = kNoControl;
  std::function<bool(HWND, int)> m_commandHook;
  std::function<void()> m_layoutHook;
  std::function<bool(const DRAWITEMSTRUCT&)> m_drawHook;
  std::unique_ptr<GdiTextMeasure> m_measure;
  std::unique_ptr<DialogTextFit> m_fit;
  std::map<int, bool> m_greyed;    // fields the model disabled
  std::map<int, bool> m_readOnly;  // the model's read-only state of each edit
};

}  // namespace ohm::win32
