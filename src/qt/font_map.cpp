/*
 * Turns the face names of dialog templates into font families and builds fonts from them. A Song
 * face resolves to the override if one is set, otherwise to an installed Simplified Chinese
 * family; other names pass through unchanged. Results are cached by face name, so a change of the
 * override has to empty the cache.
 */
#include "qt/font_map.h"

#include <QFontDatabase>
#include <QHash>

namespace ohm::qt {
namespace {

// The Song/Ming face the layouts are tuned for first, then the common sans faces; the dialog
// units follow whichever face is used, so each of them fits.
const char* const kPreferredCjkFamilies[] = {
    "AR PL UMing CN",      "AR PL SungtiL GB",    "Noto Serif CJK SC",
    "Source Han Serif SC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei",
    "Noto Sans CJK SC",    "Source Han Sans SC",  "Droid Sans Fallback",
};

QString& SongOverride() {
  static QString family;
  return family;
}

QHash<QString, QString>& FamilyCache() {
  static QHash<QString, QString> cache;
  return cache;
}

// List order decides: the first preferred family that is installed wins, then whichever Simplified
// Chinese family the database lists first. The result is empty when there is none.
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
  QHash<QString, QString>& cache = FamilyCache();
  auto it = cache.find(templateFace);
  if (it != cache.end()) return *it;
  QString family = templateFace;
  if (templateFace == QStringLiteral("宋体") || templateFace == QStringLiteral("SimSun")) {
    family = SongOverride().isEmpty() ? FindCjkFamily() : SongOverride();
  }
  cache.insert(templateFace, family);
  return family;
}

void OverrideSongFamily(const QString& family) {
  SongOverride() = family;
  // Without this, a face already resolved would keep its old family.
  FamilyCache().clear();
}

QFont TemplateFont(const std::string& face, int points, double zoom) {
  QFont font;
  const QString family = MapFontFamily(QString::fromStdString(face));
  // An empty family leaves the application's default font in place.
  if (!family.isEmpty()) font.setFamily(family);
  font.setPointSizeF(points * zoom);
  return font;
}

}  // namespace ohm::qt
