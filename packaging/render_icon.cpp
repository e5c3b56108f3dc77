// ohmbox-render-icon: draws the application icon's SVG into a square PNG of one size, for the
// fixed-size folders of the hicolor icon theme. Runs at build time, without a display.
//
//   ohmbox-render-icon icon.svg 48 ohmbox-48.png
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: ohmbox-render-icon IN.svg SIZE OUT.png\n");
    return 2;
  }
  bool isNumber = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
  if (!isNumber || size < 8 || size > 1024) {
    std::fprintf(stderr, "ohmbox-render-icon: SIZE must be 8 to 1024 pixels\n");
    return 2;
  }
  // The picture's text needs the font database, hence an application on the offscreen platform,
  // with a private runtime folder (Qt wants one that only its owner can enter: a new temporary
  // folder is made 0700).
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtimeDir;
  if (runtimeDir.isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);

  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "ohmbox-render-icon: cannot read %s\n", argv[1]);
    return 1;
  }
  // Fit the view box into the square, keeping its proportions, centred.
  const QSizeF box = svg.viewBoxF().size();
  const qreal scale = qMin(size / box.width(), size / box.height());
  const QSizeF drawn = box * scale;
  const QRectF target((size - drawn.width()) / 2, (size - drawn.height()) / 2, drawn.width(),
                      drawn.height());

  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  svg.render(&painter, target);
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "ohmbox-render-icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
