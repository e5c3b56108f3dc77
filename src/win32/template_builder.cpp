/*
 * Turns a dialog's specification into the bytes of an extended dialog template in memory, the form
 * Windows creates dialogs from. BuildDialogTemplate writes the header, then one item for each
 * control, through a TemplateWriter that only appends. The format has no field names or offsets,
 * so the order of the Put calls and the width of each type are the layout itself. The style
 * helpers translate the specification's flags and alignments into window styles.
 */
#include "win32/template_builder.h"

#include <algorithm>
#include <cstring>

#include "win32/text.h"
#include "win32/windows_api.h"

namespace ohm::win32 {
namespace {

// The predefined window classes as a template names them (atoms).
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kComboBoxAtom = 0x0085;

class TemplateWriter {
 public:
  // The type argument fixes the width of the field: a WORD where a DWORD belongs would shift
  // everything after it. Bytes go in memory order, which is what Windows reads back.
  template <typename T>
  void Put(T value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(T));
  }
  // Each wchar_t is one UTF-16 unit on Windows. An empty text is still written, as a single zero
  // WORD, since the reader expects the field.
  void PutString(const std::wstring& text) {
    for (const wchar_t c : text) Put<WORD>(static_cast<WORD>(c));
    Put<WORD>(0);
  }
  // The leading 0xFFFF tells Windows that a number follows instead of a class name.
  void PutAtom(WORD atom) {
    Put<WORD>(0xFFFF);
    Put<WORD>(atom);
  }
  // Counts from the start of the template, so the alignment holds in memory only if the buffer
  // itself begins on a DWORD boundary.
  void AlignToDword() {
    while (m_bytes.size() % 4 != 0) m_bytes.push_back(0);
  }
  std::vector<unsigned char> Take() { return std::move(m_bytes); }

 private:
  std::vector<unsigned char> m_bytes;
};

// DS_SETFONT announces the font fields in the header; without it Windows would take them for the
// first item. A child page returns early, so caption, system menu and minimize box do not apply to
// it; DS_CONTROL lets the Tab key move between its controls and those of its parent.
DWORD DialogStyle(const DialogSpec& spec) {
  DWORD style = DS_SETFONT | DS_3DLOOK;
  if (spec.child) return style | WS_CHILD | DS_CONTROL;
  // Resizable: the content zooms with the window.
  style |= WS_POPUP | DS_MODALFRAME | WS_THICKFRAME;
  if (spec.hasCaption) style |= WS_CAPTION | WS_MAXIMIZEBOX;
  if (spec.systemMenu) style |= WS_SYSMENU;
  if (spec.minimizeBox) style |= WS_MINIMIZEBOX;
  return style;
}

DWORD StaticAlign(Alignment align) {
  switch (align) {
    case Alignment::Center:
      return SS_CENTER;
    case Alignment::Right:
      return SS_RIGHT;
    default:
      return SS_LEFT;
  }
}

DWORD EditAlign(Alignment align) {
  switch (align) {
    case Alignment::Center:
      return ES_CENTER;
    case Alignment::Right:
      return ES_RIGHT;
    default:
      return ES_LEFT;
  }
}

DWORD GroupAlign(Alignment align) {
  switch (align) {
    case Alignment::Center:
      return BS_CENTER;
    case Alignment::Right:
      return BS_RIGHT;
    default:
      // No alignment bits: Windows then places the title at the left.
      return 0;
  }
}

}  // namespace

// The height of a combo box in a template includes its open list. Room is made for 1 to 12 items
// of 10 units each: with h = 12, 3 items give 12 + 30 + 2 = 44, an empty list 24, and 40 items
// stop at 134.
int DroppedHeight(const ControlSpec& control, std::size_t itemCount) {
  const int shown = static_cast<int>(std::clamp<std::size_t>(itemCount, 1, 12));
  return control.h + shown * 10 + 2;
}

std::vector<unsigned char> BuildDialogTemplate(const DialogSpec& spec,
                                               const TemplateOptions& options) {
  TemplateWriter w;
  w.Put<WORD>(1);       // dlgVer
  w.Put<WORD>(0xFFFF);  // signature: the extended template
  w.Put<DWORD>(0);      // helpID
  // In the extended form the extended style comes before the style, here and in each item; the
  // older template has them the other way round.
  w.Put<DWORD>(spec.topmost ? WS_EX_TOPMOST : 0);
  w.Put<DWORD>(DialogStyle(spec));
  // Must equal the number of items that follow; the loop below writes exactly one for each control
  // and skips none.
  w.Put<WORD>(static_cast<WORD>(spec.controls.size()));
  w.Put<short>(0);
  w.Put<short>(0);
  w.Put<short>(static_cast<short>(spec.width));
  w.Put<short>(static_cast<short>(spec.height));
  w.Put<WORD>(0);  // no menu
  w.Put<WORD>(0);  // the dialog class
  w.PutString(Wide(spec.caption));
  w.Put<WORD>(static_cast<WORD>(spec.fontPoints));
  w.Put<WORD>(FW_NORMAL);
  w.Put<BYTE>(FALSE);  // not italic
  w.Put<BYTE>(GB2312_CHARSET);
  w.PutString(Wide(spec.fontFace));

  for (const ControlSpec& c : spec.controls) {
    // Each item must start on a DWORD boundary, and the strings before it can end on any WORD.
    w.AlignToDword();
    DWORD style = WS_CHILD;
    DWORD exStyle = 0;
    if (!c.hidden) style |= WS_VISIBLE;
    if (c.disabled) style |= WS_DISABLED;
    if (c.groupStart) style |= WS_GROUP;
    if (c.takesFocus) style |= WS_TABSTOP;
    int height = c.h;
    bool atomClass = true;
    // The default serves labels and pictures; the other types replace it or, for a rich edit, use
    // a class name.
    WORD atom = kStaticAtom;
    switch (c.type) {
      case ControlType::PushButton:
        atom = kButtonAtom;
        style |= BS_PUSHBUTTON | BS_NOTIFY;
        break;
      // The model checks and clears these buttons; Windows must not toggle them on its own.
      case ControlType::CheckBox:
        atom = kButtonAtom;
        style |= BS_CHECKBOX | BS_NOTIFY;
        break;
      case ControlType::RadioButton:
        atom = kButtonAtom;
        style |= BS_RADIOBUTTON | BS_NOTIFY;
        break;
      case ControlType::GroupBox:
        atom = kButtonAtom;
        style |= BS_GROUPBOX | GroupAlign(c.align);
        // A group box that holds other controls must not paint over them, and dialog navigation
        // enters its children only with WS_EX_CONTROLPARENT.
        if (options.holders.count(c.id) != 0) {
          style |= WS_CLIPCHILDREN;
          exStyle |= WS_EX_CONTROLPARENT;
        }
        break;
      case ControlType::Static:
        if (c.programText) {
          // A result: a borderless read-only edit that wraps as a label does, so that its
          // text can be selected, copied and scrolled through.
          atom = kEditAtom;
          style |= EditAlign(c.align) | ES_READONLY | ES_MULTILINE;
          break;
        }
        // Without SS_NOPREFIX an ampersand in the text would vanish and underline the next
        // character.
        style |= StaticAlign(c.align) | SS_NOPREFIX;
        if (c.notify) style |= SS_NOTIFY;
        break;
      case ControlType::Edit:
        atom = kEditAtom;
        style |= ES_LEFT | ES_AUTOHSCROLL;
        if (c.readOnly) style |= ES_READONLY;
        if (c.multiLine) style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
        if (c.vscroll) style |= WS_VSCROLL;
        if (c.border) exStyle |= WS_EX_CLIENTEDGE;
        break;
      case ControlType::ComboBox:
        atom = kComboBoxAtom;
        style |= CBS_DROPDOWNLIST | WS_VSCROLL;
        height = DroppedHeight(c, static_cast<std::size_t>(c.itemCount));
        break;
      case ControlType::Picture:
        // The dialog is asked to paint the picture through WM_DRAWITEM.
        style |= SS_OWNERDRAW;
        if (c.notify) style |= SS_NOTIFY;
        break;
      case ControlType::RichEdit:
        // Rich edits have no predefined atom, so the class is named by text; it must be registered
        // before the dialog is created, or creation fails.
        atomClass = false;
        style |= ES_MULTILINE | ES_AUTOVSCROLL;
        if (c.readOnly) style |= ES_READONLY;
        if (c.vscroll) style |= WS_VSCROLL;
        if (c.border) exStyle |= WS_EX_CLIENTEDGE;
        break;
    }
    w.Put<DWORD>(0);  // helpID
    w.Put<DWORD>(exStyle);
    w.Put<DWORD>(style);
    w.Put<short>(static_cast<short>(c.x));
    w.Put<short>(static_cast<short>(c.y));
    w.Put<short>(static_cast<short>(c.w));
    w.Put<short>(static_cast<short>(height));
    w.Put<DWORD>(static_cast<DWORD>(c.id));
    if (atomClass) {
      w.PutAtom(atom);
    } else {
      w.PutString(options.richEditClass);
    }
    // Texts are set from the model once the control exists; a picture or list has none.
    const bool hasTitle = c.type == ControlType::PushButton || c.type == ControlType::CheckBox ||
                          c.type == ControlType::RadioButton || c.type == ControlType::GroupBox ||
                          c.type == ControlType::Static;
    // Edits and rich edits also start empty. The terminator is written even then, because the next
    // field follows directly.
    w.PutString(hasTitle ? Wide(c.text) : std::wstring());
    w.Put<WORD>(0);  // no creation data
  }
  return w.Take();
}

}  // namespace ohm::win32
