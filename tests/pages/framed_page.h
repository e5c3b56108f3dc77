// One page in a window of its own: the page created inside the frame of a plain top-level
// dialog and shown, the way the main window holds its pages, without the navigation, the other
// pages or the application. Page tests run on it with the pages library alone.
#pragma once

#include "dialog/dialog.h"
#include "dialog/dialog_template.h"

namespace ohm::test {

inline constexpr int kFrameWindowTemplate = 9001;
inline constexpr int kPageFrame = 9002;

// A top-level window around one page frame, large enough for a page of any size.
inline const DialogTemplate& FrameWindowTemplate() {
  static const DialogTemplate t{
      .id = kFrameWindowTemplate,
      .fontPoints = 9,
      .width = 400,
      .height = 250,
      .style = {.kind = WindowKind::Popup, .visible = true},
      .controls = {{.id = kPageFrame, .kind = ControlKind::GroupBox, .rect = {0, 0, 400, 250}}},
  };
  return t;
}

template <class Page>
class FramedPage {
 public:
  FramedPage() {
    m_window.InitWindow();
    m_page.Create(m_window, kPageFrame);
    m_page.ShowWindow(SW_SHOWNORMAL);
  }
  CDialog& window() { return m_window; }
  Page& page() { return m_page; }

 private:
  CDialog m_window{FrameWindowTemplate()};
  Page m_page;
};

}  // namespace ohm::test
