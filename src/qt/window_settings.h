// The size and zoom of each resizable window, remembered per user (QSettings: organisation
// "Ohmbox", application "ohmbox", in the user's configuration folder, keys "window/<template
// number>/size" and ".../zoom"). A missing, unreadable or nonsensical entry gives the default.
#pragma once

#include <QSize>
#include <optional>

namespace ohm::qt {

struct WindowPlacement {
  QSize size;
  double zoom = 1.0;
};

// What was remembered for the window of that template, if it is usable: a zoom within
// [minZoom, maxZoom] and a size no smaller than `minimum`.
std::optional<WindowPlacement> LoadPlacement(int templateId, QSize minimum, double minZoom,
                                             double maxZoom);
void SavePlacement(int templateId, const WindowPlacement& placement);

}  // namespace ohm::qt
