#include "qt/curve_chart.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace ohm::qt {

CurveChart* LoadCurveChart(QWidget* parent) {
  // Beside the program (the build tree), where the package installs it, then where this
  // build made it (the test programs, which live in other folders of the build tree).
  const QStringList places = {
      QCoreApplication::applicationDirPath() + QStringLiteral("/libohmbox_chart.so"),
      QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/ohmbox/libohmbox_chart.so"),
      QStringLiteral(OHMBOX_CHART_MODULE_BUILD_PATH),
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
