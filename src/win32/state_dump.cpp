/*
 * Writes what the window shows as one JSON object and puts it in a file in a single step.
 * StateDump::Write walks from the state's own lists and the main window, through the optional
 * panel, to the pages, and passes a single Json writer down to WriteWindow, WriteControl and
 * WriteRect, which append to the same text. Values come mostly from messages sent to the live
 * controls. The order of calls is the structure of the output: each Key must be followed by one
 * value, and each Open by its matching Close.
 */
#include "win32/state_dump.h"

#include <cstdio>
#include <string>

#include "win32/dialog_window.h"
#include "win32/engineering_panel.h"
#include "win32/text.h"
#include "win32/text_fitting.h"
#include "win32/windows_api.h"

namespace ohm::win32 {
namespace {

// A small JSON writer: objects and arrays written in order, strings escaped.
class Json {
 public:
  // Appends text unescaped, so the caller must pass something that is already valid JSON, such as
  // a number, true, null or a finished pair of points.
  Json& Raw(const std::string& text) {
    Separate();
    m_out += text;
    return *this;
  }
  // The comma belongs before the key, not between the key and its value; m_afterKey tells the next
  // Separate to leave it out.
  Json& Key(const std::string& name) {
    Separate();
    String(name);
    m_out += ':';
    m_afterKey = true;
    return *this;
  }
  Json& Value(const std::string& text) {
    Separate();
    String(text);
    return *this;
  }
  Json& Value(int number) { return Raw(std::to_string(number)); }
  // A plain char pointer converts to bool before it converts to std::string, so a C string passed
  // to Value would come out as true. That is why callers wrap names in std::string.
  Json& Value(bool flag) { return Raw(flag ? "true" : "false"); }
  Json& Null() { return Raw("null"); }
  Json& Open(char bracket) {
    Separate();
    m_out += bracket;
    m_first = true;
    return *this;
  }
  // Writes no separator, so an empty container comes out as []. Clearing m_first makes whatever
  // follows in the enclosing container start with a comma; the bracket is not checked against the
  // one opened.
  Json& Close(char bracket) {
    m_out += bracket;
    m_first = false;
    return *this;
  }
  const std::string& Text() const { return m_out; }

 private:
  // Runs before every key, value and opening bracket. For {"a":1,"b":2}, Open sets m_first, so "a"
  // gets no comma; the 1 follows a key and gets none; "b" finds both flags clear and gets one.
  void Separate() {
    if (m_afterKey) {
      m_afterKey = false;
      return;
    }
    if (!m_first) m_out += ',';
    m_first = false;
  }
  void String(const std::string& text) {
    m_out += '"';
    for (const char c : text) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        m_out += '\\';
        m_out += c;
      } else if (c == '\n') {
        m_out += "\\n";
      } else if (c == '\t') {
        m_out += "\\t";
      } else if (u < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", u);
        m_out += escape;
      } else {
        m_out += c;
      }
    }
    m_out += '"';
  }

  std::string m_out;
  bool m_first = true;
  bool m_afterKey = false;
};

// Left, top, right and bottom in screen coordinates. The rectangle starts at zero, so a failed
// call writes [0,0,0,0].
void WriteRect(Json& json, HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  json.Open('[').Value(static_cast<int>(r.left)).Value(static_cast<int>(r.top));
  json.Value(static_cast<int>(r.right)).Value(static_cast<int>(r.bottom)).Close(']');
}

const char* TypeName(ControlType type) {
  switch (type) {
    case ControlType::PushButton:
      return "button";
    case ControlType::CheckBox:
      return "check";
    case ControlType::RadioButton:
      return "radio";
    case ControlType::GroupBox:
      return "group";
    case ControlType::Static:
      return "static";
    case ControlType::Edit:
      return "edit";
    case ControlType::ComboBox:
      return "list";
    case ControlType::Picture:
      return "picture";
    case ControlType::RichEdit:
      return "richedit";
  }
  return "static";
}

// Reads the control according to its type first, then writes the same set of keys for every type,
// so a reader finds "readonly" or "checked" even where they do not apply and hold false.
void WriteControl(Json& json, const DialogWindow& window, const ControlSpec& spec, HWND hwnd) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  std::wstring text;
  int selection = -1;
  DWORD selStart = 0;
  DWORD selEnd = 0;
  bool checked = false;
  bool readOnly = false;
  switch (spec.type) {
    case ControlType::Edit:
    case ControlType::RichEdit:
      text = WithoutCr(WindowTextOf(hwnd));
      readOnly = window.ShownReadOnly(spec.id);
      // The positions are fetched through pointers because the message's return value has only 16
      // bits for each and cannot express positions beyond 65535.
      SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                   reinterpret_cast<LPARAM>(&selEnd));
      break;
    case ControlType::ComboBox: {
      // The result is -1 when nothing is selected; the text then stays empty and -1 is written as
      // the selection.
      selection = static_cast<int>(SendMessageW(hwnd, CB_GETCURSEL, 0, 0));
      if (selection >= 0) {
        const auto length = SendMessageW(hwnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(selection), 0);
        if (length > 0) {
          // The reported length leaves out the terminating null that CB_GETLBTEXT also writes, so
          // the buffer gets one more character, cut off again afterwards.
          text.assign(static_cast<std::size_t>(length) + 1, L'\0');
          SendMessageW(hwnd, CB_GETLBTEXT, static_cast<WPARAM>(selection),
                       reinterpret_cast<LPARAM>(text.data()));
          text.resize(static_cast<std::size_t>(length));
        }
      }
      break;
    }
    case ControlType::CheckBox:
    case ControlType::RadioButton:
      checked = SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
      text = WindowTextOf(hwnd);
      break;
    case ControlType::Picture:
      break;
    default:
      text = spec.programText ? WithoutCr(WindowTextOf(hwnd)) : WindowTextOf(hwnd);
  }
  json.Key(std::to_string(spec.id)).Open('{');
  json.Key("kind").Value(std::string(TypeName(spec.type)));
  json.Key("text").Value(Utf8(text));
  json.Key("enabled").Value(window.ShownEnabled(spec.id));
  // The control's own style bit, not IsWindowVisible, which would also report false for each
  // control on a page that is hidden itself.
  json.Key("visible").Value((style & WS_VISIBLE) != 0);
  json.Key("readonly").Value(readOnly);
  json.Key("checked").Value(checked);
  // The shape depends on the type: an index for a list, a [start,end] pair for an edit, null for
  // the rest.
  json.Key("selection");
  if (spec.type == ControlType::ComboBox) {
    json.Value(selection);
  } else if (spec.type == ControlType::Edit || spec.type == ControlType::RichEdit) {
    json.Open('[').Value(static_cast<int>(selStart)).Value(static_cast<int>(selEnd)).Close(']');
  } else {
    json.Null();
  }
  json.Key("rect");
  WriteRect(json, hwnd);
  json.Close('}');
}

// Used for the main window and for each page alike, so both have the same keys.
void WriteWindow(Json& json, const DialogWindow& window) {
  json.Open('{').Key("rect");
  WriteRect(json, window.Handle());
  json.Key("visible").Value(IsWindowVisible(window.Handle()) != FALSE);
  char zoom[32];
  std::snprintf(zoom, sizeof zoom, "%.4f", window.Zoom());
  json.Key("zoom").Raw(zoom);
  // The navigation button drawn pressed, if any.
  json.Key("pressed");
  int pressed = kNoControl;
  // If several buttons report the pushed state, the last one in the order of the specification is
  // written.
  for (const ControlSpec& spec : window.Spec().controls) {
    HWND hwnd = window.ControlHandle(spec.id);
    if (hwnd != nullptr && spec.type == ControlType::PushButton &&
        (SendMessageW(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0) {
      pressed = spec.id;
    }
  }
  if (pressed != kNoControl) {
    json.Value(pressed);
  } else {
    json.Null();
  }
  // Texts that do not fit where they are drawn, measured in their own fonts.
  json.Key("cut").Open('[');
  for (const CutText& cut : CutTexts(window.Handle(), window.AllControls())) {
    json.Open('{').Key("id").Value(cut.controlId).Key("text").Value(cut.text);
    json.Key("needed").Value(cut.needed).Key("available").Value(cut.available).Close('}');
  }
  json.Close(']');
  json.Key("controls").Open('{');
  for (const ControlSpec& spec : window.Spec().controls) {
    // A control of the specification that has no window is left out of the object rather than
    // written as null.
    if (HWND hwnd = window.ControlHandle(spec.id)) WriteControl(json, window, spec, hwnd);
  }
  json.Close('}').Close('}');
}

const char* OriginName(MessageOrigin origin) {
  switch (origin) {
    case MessageOrigin::Number:
      return "number";
    case MessageOrigin::Whole:
      return "whole";
    case MessageOrigin::Range:
      return "range";
    default:
      return "page";
  }
}

}  // namespace

// Does nothing until a file is set, and then does not count either. The first state has "seq" 1;
// the number is taken before the file is opened, so a state that could not be written leaves a
// gap.
void StateDump::Write(const DialogWindow& main, const std::string* openBox, bool ended) {
  if (m_path.empty()) return;
  Json json;
  json.Open('{');
  json.Key("seq").Value(++m_sequence);
  json.Key("ended").Value(ended);
  json.Key("box");
  if (openBox != nullptr) {
    json.Value(*openBox);
  } else {
    json.Null();
  }
  json.Key("dialog");
  if (openDialog != 0) {
    json.Value(openDialog);
  } else {
    json.Null();
  }
  json.Key("shown");
  int shown = 0;
  // With more than one visible page the last one counts; with none, shown stays 0 and null is
  // written.
  for (const auto& page : main.ChildWindows()) {
    if (IsWindowVisible(page->Handle())) shown = model::TemplateId(page->Dialog());
  }
  if (shown != 0) {
    json.Value(shown);
  } else {
    json.Null();
  }
  json.Key("focus");
  DialogWindow* focusWindow = nullptr;
  int focusId = kNoControl;
  // Null is written both when the focus is on no known control and when the lookup succeeds
  // without a control id.
  if (DialogWindow::FindControlOf(GetFocus(), &focusWindow, &focusId) && focusId != kNoControl) {
    json.Value(focusId);
  } else {
    json.Null();
  }
  json.Key("messages").Open('[');
  for (const ShownMessage& message : messages) {
    json.Open('{')
        .Key("text")
        .Value(message.text)
        .Key("kind")
        .Value(std::string(OriginName(message.origin)));
    json.Key("caption").Value(message.caption).Close('}');
  }
  json.Close(']');
  json.Key("notices").Open('[');
  for (const std::string& notice : notices) json.Value(notice);
  json.Close(']');
  json.Key("shell").Open('[');
  for (const ShellRequest& request : shell) {
    json.Open('{').Key("verb").Value(request.verb).Key("target").Value(request.target).Close('}');
  }
  json.Close(']');
  json.Key("modal").Open('[');
  for (const int id : modals) json.Value(id);
  json.Close(']');
  json.Key("main");
  WriteWindow(json, main);
  // Without a panel the key is missing altogether, unlike "box" or "dialog", which are then null.
  if (panel != nullptr) {
    // The panel as the window shows it: the table read back from its list view, the curves
    // as the chart draws them (all 17 digits).
    const EngineeringPanel::Shown pane = panel->Read();
    json.Key("panel").Open('{');
    json.Key("shown").Value(pane.paneShown);
    json.Key("button").Open('{').Key("enabled").Value(pane.buttonEnabled);
    json.Key("checked").Value(pane.buttonChecked).Close('}');
    json.Key("rect").Open('[').Value(static_cast<int>(pane.pane.left));
    json.Value(static_cast<int>(pane.pane.top)).Value(static_cast<int>(pane.pane.right));
    json.Value(static_cast<int>(pane.pane.bottom)).Close(']');
    json.Key("title").Value(pane.title);
    json.Key("table").Open('{').Key("columns").Open('[');
    for (const std::string& column : pane.table.columns) json.Value(column);
    json.Close(']').Key("rows").Open('[');
    for (const auto& row : pane.table.rows) {
      json.Open('[');
      for (const std::string& cell : row) json.Value(cell);
      json.Close(']');
    }
    json.Close(']').Close('}');
    json.Key("series").Open('[');
    for (const PanelSeries& series : pane.series) {
      json.Open('{').Key("curve").Value(series.curve).Key("label").Value(series.label);
      json.Key("points").Open('[');
      for (const auto& p : series.points) {
        char pair[80];
        // 17 significant digits bring a double back exactly when it is parsed. Each number takes
        // at most 24 characters, so the pair with its brackets and comma fits the buffer.
        std::snprintf(pair, sizeof pair, "[%.17g,%.17g]", p[0], p[1]);
        json.Raw(pair);
      }
      json.Close(']').Close('}');
    }
    json.Close(']');
    json.Key("notes").Open('[');
    for (const std::string& note : pane.notes) json.Value(note);
    json.Close(']').Close('}');
  }
  json.Key("pages").Open('{');
  for (const auto& page : main.ChildWindows()) {
    // JSON keys must be strings, so the template number is quoted here, while "shown" gives the
    // same number unquoted.
    json.Key(std::to_string(model::TemplateId(page->Dialog())));
    WriteWindow(json, *page);
  }
  json.Close('}');
  json.Close('}');

  // Written whole and then renamed, so that a reader never sees half a state.
  const std::wstring temporary = m_path + L".tmp";
  // Binary mode keeps the final newline a single byte. If the file cannot be opened, the state
  // written before stays in place.
  FILE* file = _wfopen(temporary.c_str(), L"wb");
  if (file == nullptr) return;
  const std::string& text = json.Text();
  std::fwrite(text.data(), 1, text.size(), file);
  std::fputc('\n', file);
  // Closing flushes the buffered text and releases the file; Windows would refuse to rename it
  // while this handle is open.
  std::fclose(file);
  // From the second write on the target exists, and without the flag the move would fail.
  MoveFileExW(temporary.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace ohm::win32
