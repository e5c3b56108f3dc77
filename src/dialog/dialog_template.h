// Dialog templates: the layout of a window as pure data, in dialog units of the template's font
// (one horizontal unit is a quarter of the font's average character width, one vertical unit an
// eighth of its height). A template is what a resource script would hold; the page code never
// builds controls itself.
#pragma once

#include <string>
#include <vector>

namespace ohm {

// The number of a control that nothing addresses (labels, frames, decorations).
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
  PushButton,
  CheckBox,     // an automatic check box: a click toggles it
  RadioButton,  // an automatic radio button: a click checks it and clears its group
  GroupBox,
  Static,  // static text
  Edit,
  ComboBox,  // a drop-down list (not editable, not sorted)
  Picture,   // a bitmap or icon drawn from a resource number
  RichEdit,
};

enum class PictureKind { Bitmap, Icon };
enum class TextAlign { Left, Center, Right };

struct DluRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// One control of a template. The designated-initialiser style keeps a template readable:
//   {.id = 1009, .kind = ControlKind::PushButton, .text = "计 算", .rect = {151, 17, 30, 12}}
struct ControlTemplate {
  int id = IDC_STATIC;
  ControlKind kind = ControlKind::Static;
  std::string text;
  DluRect rect;
  bool group = false;      // starts a group (the first radio button of a group)
  bool disabled = false;   // initial state
  bool hidden = false;     // initial state
  bool readOnly = false;   // edits and rich-text boxes
  bool multiLine = false;  // edits
  bool vscroll = false;    // edits and rich-text boxes
  bool border = true;      // edits and rich-text boxes
  bool notify = false;     // static texts and pictures: report clicks
  bool tabStop = true;     // ignored for kinds that never take the focus (labels, frames)
  TextAlign align = TextAlign::Left;
  int resource = 0;  // pictures: the bitmap or icon number
  PictureKind picture = PictureKind::Bitmap;
  std::vector<std::string> items;  // drop-down lists: the items, in order
};

enum class WindowKind {
  Child,  // a page: a child window inside another dialog
  Popup,  // a top-level window (the main window, modal boxes)
};

struct DialogStyle {
  WindowKind kind = WindowKind::Child;
  bool visible = false;
  bool caption = false;
  bool systemMenu = false;
  bool minimizeBox = false;
  bool topmost = false;  // stays above other windows
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  std::string fontFace = "宋体";
  int fontPoints = 10;
  int width = 240;
  int height = 150;
  DialogStyle style;
  std::vector<ControlTemplate> controls;  // in tab order

  const ControlTemplate* Find(int controlId) const;
};

// Controls that can hold the keyboard focus at all.
bool CanTakeFocus(const ControlTemplate& control);

}  // namespace ohm
