/*
 * Measures text and control padding with Qt, and keeps one memo of earlier answers per font in a
 * process-wide map. A measure's first Memo() call finds or makes its font's entry, filling it from
 * a cache file when the stored key matches. The measuring methods do not consult the memo
 * themselves; that is left to the caller. RememberFittedTexts(true) has to come before that first
 * call, because the object keeps the result, null included. Memo pointers lead into the shared
 * map, so they must not be used after ForgetFittedTexts.
 */
#include "qt/text_measure.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRawFont>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <climits>
#include <memory>
#include <optional>

namespace ohm::qt {
namespace {

const char* const kStretchProperty = "ohmboxStretch";

// The version of what a memo holds: a change to how texts are measured changes it.
const char* const kMemoVersion = "ohmbox-text-fit 3";

// The font is kept beside the memo so that VerifyFittedTexts can measure the probe again without a
// QtTextMeasure. The key is also the first line of the file.
struct MemoFile {
  QString path;
  QString key;
  QFont font;
  MeasureMemo memo;
};

// A text whose width shows how the system hints and spaces the font.
QString ProbeText() { return QStringLiteral("AgWm 0.5"); }

bool& Remembering() {
  static bool on = false;
  return on;
}

// A std::map leaves its entries in place when others are added, so memo pointers stay valid until
// the map is cleared.
std::map<QString, MemoFile>& Memos() {
  static std::map<QString, MemoFile> memos;
  return memos;
}

QString FontKey(const QFont& font, const QFontMetrics& metrics) {
  const QFontInfo info(font);
  // The head table carries the font file's checksum and modification time, so a replaced font of
  // the same name and size normally gets a new key.
  const QByteArray head = QRawFont::fromFont(font).fontTable("head");
  return QStringList{QString::fromLatin1(kMemoVersion),
                     QString::fromLatin1(qVersion()),
                     info.family(),
                     info.styleName(),
                     QString::number(font.pointSizeF()),
                     QString::number(info.pixelSize()),
                     QString::number(qApp != nullptr ? qApp->devicePixelRatio() : 1.0),
                     QString::number(metrics.height()),
                     QString::number(static_cast<int>(font.hintingPreference())),
                     QString::fromLatin1(head.toHex())}
      .join(QLatin1Char('|'));
}

}  // namespace

void RememberFittedTexts(bool on) { Remembering() = on; }

void SaveFittedTexts() {
  for (auto& [key, file] : Memos()) {
    if (!file.memo.Changed()) continue;
    QDir().mkpath(QFileInfo(file.path).absolutePath());
    // QSaveFile replaces the old file only on commit, so a failed write leaves it whole, and the
    // memo still counts as changed for the next call.
    QSaveFile out(file.path);
    if (!out.open(QIODevice::WriteOnly)) continue;
    out.write(file.key.toUtf8() + '\n');
    out.write(QByteArray::fromStdString(file.memo.Save()));
    if (out.commit()) file.memo.MarkSaved();
  }
}

void ForgetFittedTexts() { Memos().clear(); }

bool VerifyFittedTexts() {
  bool emptied = false;
  for (auto& [key, file] : Memos()) {
    const int probe = QFontMetrics(file.font).horizontalAdvance(ProbeText());
    // A memo without a probe width is not emptied; the width is just recorded below as its
    // baseline. If 61 was kept and 63 is measured now, the memo is emptied and 63 becomes the new
    // baseline.
    const std::optional<int> kept = file.memo.Recall("probe");
    if (kept && *kept != probe) {
      file.memo.Clear();
      emptied = true;
    }
    file.memo.Keep("probe", probe);
  }
  return emptied;
}

MeasureMemo* QtTextMeasure::Memo() {
  if (m_memoLooked) return m_memo;
  m_memoLooked = true;
  if (!Remembering()) return nullptr;
  const QString key = FontKey(m_font, Metrics(kNoStretch));
  auto it = Memos().find(key);
  if (it == Memos().end()) {
    // Sixteen hex digits keep the name short; the full key inside the file tells apart fonts whose
    // names collide.
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    MemoFile file{QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                      QStringLiteral("/ohmbox/text-fit-") + name + QStringLiteral(".txt"),
                  key, m_font, MeasureMemo()};
    QFile in(file.path);
    if (in.open(QIODevice::ReadOnly)) {
      // The first line names the font; a file of another font (or a damaged one) is ignored
      // and written anew.
      if (QString::fromUtf8(in.readLine()).chopped(1) == key) {
        file.memo.Load(in.readAll().toStdString());
      } else {
        file.memo.MarkUnsaved();
      }
    }
    it = Memos().emplace(key, std::move(file)).first;
  }
  // Taken from the map's entry, since the local one was moved from.
  m_memo = &it->second.memo;
  return m_memo;
}

const QFontMetrics& QtTextMeasure::Metrics(int stretch) {
  auto it = m_metrics.find(stretch);
  if (it == m_metrics.end()) {
    QFont font = m_font;
    if (stretch != kNoStretch) font.setStretch(stretch);
    it = m_metrics.emplace(stretch, QFontMetrics(font)).first;
  }
  return it->second;
}

int QtTextMeasure::LineWidth(const std::string& text, int stretch) {
  return Metrics(stretch).horizontalAdvance(QString::fromStdString(text));
}

int QtTextMeasure::LineHeight(int stretch) { return Metrics(stretch).height(); }

int QtTextMeasure::ParagraphHeight(const std::string& text, int width, int stretch) {
  // The rectangle is so tall that only its width limits the layout.
  return Metrics(stretch)
      .boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap | Qt::AlignLeft,
                    QString::fromStdString(text))
      .height();
}

int QtTextMeasure::Padding(ControlKind kind, bool framed) {
  const auto key = std::make_pair(kind, framed);
  const auto it = m_padding.find(key);
  if (it != m_padding.end()) return it->second;
  int padding = 0;
  if (kind == ControlKind::Edit) {
    QLineEdit probe;
    probe.setFrame(framed);
    padding = TextPadding(&probe);
  } else if (kind == ControlKind::CheckBox) {
    padding = TextPadding(std::make_unique<QCheckBox>().get());
  } else if (kind == ControlKind::RadioButton) {
    padding = TextPadding(std::make_unique<QRadioButton>().get());
  }
  m_padding.emplace(key, padding);
  return padding;
}

int TextPadding(const QWidget* widget) {
  QStyle* style = widget->style();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    const QMargins margins = edit->textMargins();
    const int frame = edit->hasFrame()
                          ? 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget)
                          : 0;
    // A frame 1 pixel wide with no text margins gives 2 + 0 + 0 + 4 = 6.
    return frame + margins.left() + margins.right() + 4;
  }
  if (qobject_cast<const QCheckBox*>(widget) != nullptr) {
    // Under DialogStyle at zoom 1.5 this is 20 + 6 = 26, each part rounded by itself.
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
  }
  if (qobject_cast<const QRadioButton*>(widget) != nullptr) {
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
  }
  return 0;
}

void SetStretch(QWidget* widget, int stretch) {
  const int stored = stretch == kNoStretch ? 0 : stretch;
  // An unset property reads as 0, so an untouched widget already counts as unstretched and keeps
  // its font.
  if (widget->property(kStretchProperty).toInt() == stored) return;
  widget->setProperty(kStretchProperty, stored);
  QFont font;
  if (stored != 0) font.setStretch(stored);
  widget->setFont(font);
}

}  // namespace ohm::qt
