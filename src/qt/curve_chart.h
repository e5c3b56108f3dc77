// The chart of the engineering panel, as the window sees it. The chart itself lives in a module
// of its own (ohmbox_chart, on Qt Charts) that the window loads only when the panel is first
// shown, so that a start with the panel hidden does not load the chart library at all.
#pragma once

#include <QString>
#include <QWidget>

#include "engineering/panel_model.h"

namespace ohm::qt {

class CurveChart : public QWidget {
 public:
  using QWidget::QWidget;
  // Draws the panel's curves and markers (none: an empty chart).
  virtual void ShowCurves(const eng::PanelModel& model) = 0;
  // Saves what the chart shows as an image: PNG, or SVG when `svg`.
  virtual bool SaveImage(const QString& path, bool svg) = 0;
};

// The module's one entry point, looked up by this name.
using CreateCurveChartFunction = CurveChart* (*)(QWidget* parent);
inline constexpr const char* kCreateCurveChartSymbol = "OhmboxCreateCurveChart";

// The chart from the module, or null when the module cannot be loaded (the panel then shows
// its table alone).
CurveChart* LoadCurveChart(QWidget* parent);

}  // namespace ohm::qt
