/*
 * Keeps each window's size and zoom as two QSettings entries under its template number.
 * LoadPlacement needs both and rejects the pair if either fails a check, so a caller gets a
 * complete placement or none. SavePlacement writes the values without these checks.
 */
#include "qt/window_settings.h"

#include <QSettings>
#include <cmath>

namespace ohm::qt {
namespace {

QString Key(int templateId, const char* name) {
  return QStringLiteral("window/%1/%2").arg(templateId).arg(QLatin1String(name));
}

}  // namespace

std::optional<WindowPlacement> LoadPlacement(int templateId, QSize minimum, double minZoom,
                                             double maxZoom) {
  QSettings settings(QStringLiteral("Ohmbox"), QStringLiteral("ohmbox"));
  if (settings.status() != QSettings::NoError) return std::nullopt;
  const QVariant size = settings.value(Key(templateId, "size"));
  const QVariant zoom = settings.value(Key(templateId, "zoom"));
  if (!size.canConvert<QSize>() || !zoom.isValid()) return std::nullopt;
  bool isNumber = false;
  WindowPlacement placement{size.toSize(), zoom.toDouble(&isNumber)};
  // NaN compares false with both limits, so the range tests alone would let it through; isfinite
  // stops it.
  if (!isNumber || !std::isfinite(placement.zoom) || placement.zoom < minZoom ||
      placement.zoom > maxZoom) {
    return std::nullopt;
  }
  // A side of 16384 still passes; 16385 rejects the whole placement, zoom included.
  if (!placement.size.isValid() || placement.size.width() < minimum.width() ||
      placement.size.height() < minimum.height() || placement.size.width() > 16384 ||
      placement.size.height() > 16384) {
    return std::nullopt;
  }
  return placement;
}

void SavePlacement(int templateId, const WindowPlacement& placement) {
  QSettings settings(QStringLiteral("Ohmbox"), QStringLiteral("ohmbox"));
  settings.setValue(Key(templateId, "size"), placement.size);
  settings.setValue(Key(templateId, "zoom"), placement.zoom);
}

}  // namespace ohm::qt
