#include "qt/font_map.h"

#include <QFontDatabase>
#include <QHash>

namespace ohm::qt {
namespace {

// Song/Ming faces first (the look the layouts were drawn in), then common sans faces.
const char* const kPreferredCjkFamilies[] = {
    "AR PL UMing CN",      "AR PL SungtiL GB",    "Noto Serif CJK SC",
    "Source Han Serif SC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei",
    "Noto Sans CJK SC",    "Source Han Sans SC",  "Droid Sans Fallback",
};

QString FindCjkFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : kPreferredCjkFamilies) {
    if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive)) {
      return QString::fromUtf8(family);
    }
  }
  const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  return chinese.isEmpty() ? QString() : chinese.front();
}

}  // namespace

QString MapFontFamily(const QString& templateFace) {
  static QHash<QString, QString> cache;
  auto it = cache.find(templateFace);
  if (it != cache.end()) return *it;
  QString family = templateFace;
  if (templateFace == QStringLiteral("宋体") || templateFace == QStringLiteral("SimSun")) {
    family = FindCjkFamily();
  }
  cache.insert(templateFace, family);
  return family;
}

QFont TemplateFont(const std::string& face, int points) {
  QFont font;
  const QString family = MapFontFamily(QString::fromStdString(face));
  if (!family.isEmpty()) font.setFamily(family);
  font.setPointSize(points);
  return font;
}

}  // namespace ohm::qt
