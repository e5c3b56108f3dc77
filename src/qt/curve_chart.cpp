#include "qt/curve_chart.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace ohm::qt {

CurveChart* LoadCurveChart(QWidget* parent) {
  // Beside the program (the build tree), then where the package installs it.
  const QStringList places = {
      QCoreApplication::applicationDirPath() + QStringLiteral("/libohmbox_chart.so"),
      QStringLiteral(OHMBOX_CHART_MODULE_BUILD_PATH),
      QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/ohmbox/libohmbox_chart.so"),
  };
  for (const QString& place : places) {
    QLibrary module(place);
    if (!module.load()) continue;
    // The module stays loaded for the life of the program: its widgets and their code live
    // there.
    if (auto create =
            reinterpret_cast<CreateCurveChartFunction>(module.resolve(kCreateCurveChartSymbol))) {
      return create(parent);
    }
  }
  return nullptr;
}

}  // namespace ohm::qt
