/*
 * Lays out a panel report on a QPainter and writes it as PNG, SVG or PDF, or writes ready-made
 * bytes. ExportContentOf first gathers the report into one ExportContent, which the writers then
 * only read. PNG and SVG share DrawPicture, a single picture scaled from its width, while WritePdf
 * runs its own cursor down A4 pages and breaks them as needed. The drawing helpers return the
 * height they used, and the caller moves its cursor by it. Every writer goes through QSaveFile, so
 * the target is replaced only by a successful commit.
 */
#include "qt/panel_export.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "qt/font_map.h"
#include "qt/panel_drawing.h"

namespace ohm::qt {
namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// Sizes are in pixels, not points, so the text keeps its proportion to a layout measured in device
// units. The size is rounded and held at 1 or more, as QFont rejects a pixel size of zero: 14 *
// 1.8 = 25.2 becomes 25.
QFont ExportFont(double pixels, bool bold = false) {
  QFont font(MapFontFamily(QStringLiteral("宋体")));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  return font;
}

// Lines in `columns` columns from `top`, filled down then across; returns the height used.
double DrawFlow(QPainter& painter, const QRectF& box, const QStringList& lines, int columns,
                const QFont& font) {
  if (lines.isEmpty()) return 0;
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const double line = metrics.height() * 1.25;
  const int perColumn = static_cast<int>((lines.size() + columns - 1) / columns);
  const double width = box.width() / columns;
  for (int i = 0; i < lines.size(); ++i) {
    // Only the box's left, top and width are used, which is why callers pass a height of 0. One
    // average character is taken off the cell's width to keep neighbouring columns apart.
    const QRectF cell(box.left() + (i / perColumn) * width, box.top() + (i % perColumn) * line,
                      width - metrics.averageCharWidth(), line);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
  }
  return perColumn * line;
}

// The marker captions under the chart, each after a dot of its marker's colour.
double DrawCaptions(QPainter& painter, const QRectF& box, const ExportContent& content,
                    const QFont& font, int columns) {
  if (content.captions.isEmpty()) return 0;
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const double line = metrics.height() * 1.3;
  const int perColumn = static_cast<int>((content.captions.size() + columns - 1) / columns);
  const double width = box.width() / columns;
  const double dot = metrics.height() * 0.3;
  for (int i = 0; i < content.captions.size(); ++i) {
    const QPointF at(box.left() + (i / perColumn) * width, box.top() + (i % perColumn) * line);
    // Captions and markers are paired by index, so both lists must be in the same order. A caption
    // beyond the last marker, as when there is no chart, gets a black dot.
    const QColor colour = i < static_cast<int>(content.chart.markers.size())
                              ? content.chart.markers[static_cast<std::size_t>(i)].colour
                              : QColor(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.isValid() ? colour : QColor(Qt::black));
    painter.drawEllipse(at + QPointF(dot, line / 2), dot, dot);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    // The dot covers the first two radii of the cell, so text starting at three leaves a gap of
    // one radius.
    painter.drawText(QRectF(at.x() + 3 * dot, at.y(), width - 3 * dot, line),
                     Qt::AlignLeft | Qt::AlignVCenter, content.captions[i]);
  }
  return perColumn * line;
}

// The picture: the page's name, its inputs, the chart, the captions and the notes.
void DrawPicture(QPainter& painter, const QSizeF& size, const ExportContent& content) {
  // At a width of 1800 a unit is 1.8 pixels, so the margin of 30 units is 54 pixels.
  const double unit = size.width() / 1000;  // the picture's layout is in thousandths of its width
  painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
  painter.setPen(Qt::black);
  const double margin = 30 * unit;
  double y = margin;
  const QFont title = ExportFont(26 * unit, true);
  painter.setFont(title);
  const double titleHeight = QFontMetricsF(title, painter.device()).height();
  painter.drawText(QRectF(margin, y, size.width() - 2 * margin, titleHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, content.pageName);
  y += titleHeight + 10 * unit;
  const QFont body = ExportFont(14 * unit);
  y += DrawFlow(painter, QRectF(margin, y, size.width() - 2 * margin, 0), content.inputs, 3, body);
  y += 12 * unit;
  const double bodyLine = QFontMetricsF(body, painter.device()).height() * 1.3;
  // Must match the two columns given to DrawCaptions below: 5 captions take (5 + 1) / 2 = 3 lines.
  const int captionLines = static_cast<int>((content.captions.size() + 1) / 2);
  // The space for captions and notes is worked out before the chart is placed, since the chart
  // takes what remains. A note counts 1.3 * 0.97 = 1.261 font heights, just over the 1.25 that
  // DrawFlow uses.
  const double below = captionLines * bodyLine + content.notes.size() * bodyLine * 0.97 + margin;
  // The chart's height is never less than 200 units, which is 360 pixels at a width of 1800.
  const QRectF chart(margin, y, size.width() - 2 * margin,
                     std::max(200 * unit, size.height() - y - below - 10 * unit));
  PaintChart(painter, chart, content.chart, body, 2 * unit, ChartColours::Print());
  y = chart.bottom() + 10 * unit;
  y += DrawCaptions(painter, QRectF(margin, y, size.width() - 2 * margin, 0), content, body, 2);
  // PaintChart is handed the painter and DrawCaptions returns early without captions, so the pen
  // is set again for the notes.
  painter.setPen(Qt::black);
  DrawFlow(painter, QRectF(margin, y, size.width() - 2 * margin, 0), content.notes, 1, body);
}

}  // namespace

bool WritePng(const QString& path, const ExportContent& content) {
  QImage image(kExportWidth, kExportHeight, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);  // 96 dpi
  image.setDotsPerMeterY(3780);
  QPainter painter(&image);
  DrawPicture(painter, image.size(), content);
  // Painting has to end before the image is encoded.
  painter.end();
  QSaveFile file(path);
  // The order matters: commit is reached only after the file has opened and the encoding has
  // succeeded. Otherwise the QSaveFile is destroyed uncommitted and drops its temporary file.
  return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

bool WriteSvg(const QString& path, const ExportContent& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(QSize(kExportWidth, kExportHeight));
  generator.setViewBox(QRect(0, 0, kExportWidth, kExportHeight));
  generator.setResolution(96);
  generator.setTitle(content.pageName);
  generator.setDescription(QStringLiteral("Ohmbox"));
  // Declared after the file and the generator so that it is destroyed before the devices it paints
  // on.
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  DrawPicture(painter, QSizeF(kExportWidth, kExportHeight), content);
  // Ending the painter makes the generator write out its document, so it must come before the
  // commit.
  return painter.end() && file.commit();
}

bool WritePdf(const QString& path, const ExportContent& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&file);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setResolution(96);
  pdf.setTitle(content.pageName);
  pdf.setCreator(QStringLiteral("Ohmbox"));
  pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // Read after the page size, resolution and margins are set, since these decide it: A4 less 15 mm
  // a side is 180 by 267 mm, about 680 by 1009 units at 96 to the inch.
  const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
  const QFont title = ExportFont(20, true);
  const QFont heading = ExportFont(13, true);
  const QFont body = ExportFont(11);
  const QFontMetricsF bodyMetrics(body, &pdf);
  const double line = bodyMetrics.height() * 1.25;
  double y = 0;
  // Starts a new page when the block does not fit below y. At y == 0 it does nothing, so a block
  // taller than a page is drawn where it is instead of leaving a blank page before it. It may
  // reset y, so callers must work out their rectangles after the call.
  auto room = [&](double needed) {
    if (y + needed <= page.height() || y == 0) return;
    pdf.newPage();
    y = 0;
  };
  auto headingLine = [&](const QString& text) {
    // Asks for three lines, more than the heading itself, so that it does not stand alone at the
    // foot of a page.
    room(3 * line);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    const double height = QFontMetricsF(heading, &pdf).height();
    painter.drawText(QRectF(0, y, page.width(), height), Qt::AlignLeft | Qt::AlignVCenter, text);
    y += height + 4;
  };
  painter.setPen(Qt::black);
  painter.setFont(title);
  const double titleHeight = QFontMetricsF(title, &pdf).height();
  painter.drawText(QRectF(0, y, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   content.pageName);
  y += titleHeight + 2;
  painter.setFont(body);
  painter.setPen(QColor(0x55, 0x55, 0x55));
  painter.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                   content.heading);
  painter.setPen(Qt::black);
  y += line + 8;

  if (!content.inputs.isEmpty()) {
    headingLine(QString::fromUtf8(kReportPageHeading));
    // DrawFlow never breaks a page, so the whole block's room is asked for first, with the lines
    // rounded up as DrawFlow does for two columns: 7 inputs need 4.
    room(line * static_cast<double>((content.inputs.size() + 1) / 2));
    y += DrawFlow(painter, QRectF(0, y, page.width(), 0), content.inputs, 2, body) + 10;
  }

  if (!content.rows.empty()) {
    headingLine(QString::fromUtf8(kReportPartsHeading));
    // Columns as wide as their widest text, all narrowed in proportion if the page is too small.
    const int count = static_cast<int>(content.columns.size());
    std::vector<double> widths(static_cast<std::size_t>(count), 0);
    const double pad = bodyMetrics.averageCharWidth();
    for (int c = 0; c < count; ++c) {
      double& width = widths[static_cast<std::size_t>(c)];
      // Measured in the heading font, in which the header row is drawn; the cells below are
      // measured in the body font.
      width = QFontMetricsF(heading, &pdf).horizontalAdvance(content.columns[c]);
      for (const QStringList& row : content.rows) {
        // A row may have fewer cells than there are columns; drawRow leaves the missing ones
        // blank.
        if (c < row.size()) width = std::max(width, bodyMetrics.horizontalAdvance(row[c]));
      }
      width += 2 * pad;
    }
    double total = 0;
    for (const double width : widths) total += width;
    // A table 850 wide on a page of 680 gets 680 / 850 = 0.8, applied to the columns and their
    // padding but not to the font. A table that fits is not stretched.
    const double shrink = total > page.width() ? page.width() / total : 1.0;
    auto drawRow = [&](const QStringList& cells, bool header) {
      // Room is asked for row by row, so a long table can break between any two rows.
      room(line);
      painter.setFont(header ? heading : body);
      double x = 0;
      // The fill goes first because later drawing covers earlier: the rule and the text must lie
      // on top of it.
      if (header) painter.fillRect(QRectF(0, y, total * shrink, line), QColor(0xee, 0xee, 0xee));
      painter.setPen(QColor(0x99, 0x99, 0x99));
      painter.drawLine(QPointF(0, y + line), QPointF(total * shrink, y + line));
      painter.setPen(Qt::black);
      for (int c = 0; c < count; ++c) {
        const double width = widths[static_cast<std::size_t>(c)] * shrink;
        painter.drawText(QRectF(x + pad * shrink, y, width - 2 * pad * shrink, line),
                         Qt::AlignLeft | Qt::AlignVCenter, c < cells.size() ? cells[c] : QString());
        x += width;
      }
      y += line;
    };
    drawRow(content.columns, true);
    for (const QStringList& row : content.rows) drawRow(row, false);
    y += 12;
  }

  if (!content.chart.Empty()) {
    headingLine(QString::fromUtf8(kReportChartHeading));
    // Bounded by both sides of the page: at about 680 by 1009 the width decides, with 374 against
    // 454.
    const double height = std::min(page.width() * 0.55, page.height() * 0.45);
    // Keeps the chart and its captions on one page. A line is counted for each caption although
    // they are drawn in two columns, so several captions reserve more than they use.
    room(height + line * static_cast<double>(content.captions.size()));
    PaintChart(painter, QRectF(0, y, page.width(), height), content.chart, body, 1.0,
               ChartColours::Print());
    y += height + 6;
    y += DrawCaptions(painter, QRectF(0, y, page.width(), 0), content, body, 2) + 6;
  }
  if (!content.notes.isEmpty()) {
    headingLine(QString::fromUtf8(kReportNotesHeading));
    room(line * static_cast<double>(content.notes.size()));
    painter.setPen(Qt::black);
    DrawFlow(painter, QRectF(0, y, page.width(), 0), content.notes, 1, body);
  }
  // The writer finishes the file when the painter ends; then it goes in place of the old one.
  return painter.end() && file.commit();
}

bool WriteBytes(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  // A short write counts as a failure and is not committed. Empty bytes write 0 of 0 and commit an
  // empty file. The file is not opened in text mode, so line endings stay as given.
  return file.write(bytes.data(), size) == size && file.commit();
}

ExportContent ExportContentOf(const PanelReport& report, const eng::PanelModel* model) {
  ExportContent content;
  content.pageName = ToQt(report.title);
  content.heading = ToQt(report.heading);
  for (const std::string& line : report.page) content.inputs << ToQt(line);
  for (const std::string& column : report.view.table.columns) content.columns << ToQt(column);
  for (const auto& row : report.view.table.rows) {
    QStringList cells;
    for (const std::string& cell : row) cells << ToQt(cell);
    content.rows.push_back(cells);
  }
  // The picture's plot: most of its width, half its height, in its label font.
  if (model != nullptr) {
    // The size is 1692 by 600 and the font 25 pixels, the same as DrawPicture's body font at this
    // width. They must stay in step, because the ticks are chosen to fit this room; the PDF draws
    // the same ticks at its own size.
    content.chart =
        PanelChart(*model, /*dark=*/false, QSize(kExportWidth * 94 / 100, kExportHeight / 2),
                   ExportFont(14.0 * kExportWidth / 1000));
  }
  // Kept in the report's order, which DrawCaptions relies on to give each caption its marker's
  // colour.
  for (const std::string& caption : report.markers) content.captions << ToQt(caption);
  for (const std::string& note : report.view.notes) content.notes << ToQt(note);
  for (const std::string& warning : report.view.warnings) content.notes << ToQt(warning);
  return content;
}

}  // namespace ohm::qt
