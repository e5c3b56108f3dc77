#include "qt/qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "app/main_dlg.h"
#include "dialog/dialog.h"
#include "qt/dialog_view.h"
#include "qt/engineering_panel.h"
#include "qt/font_map.h"
#include "qt/palette.h"
#include "qt/style.h"
#include "qt/text_measure.h"
#include "qt/widgets.h"
#include "qt/window_settings.h"
#include "settings/settings.h"

namespace ohm::qt {
namespace {

// A message box centred over the window it belongs to (the window manager may place a
// transient window anywhere).
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (parentWidget() == nullptr) return;
    const QRect over = parentWidget()->window()->frameGeometry();
    move(over.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
  }
};

}  // namespace

QtHost::QtHost() : m_previous(SetHost(this)) {
  InstallDialogStyle();
  // Disabled fields hold results the user reads (a running sum, a computed resistor): their
  // text is dimmed only as far as it stays readable, in the desktop's palette.
  UsePalette(QApplication::palette());
  m_retry.setSingleShot(true);
  m_retry.setInterval(10);
  connect(&m_retry, &QTimer::timeout, this, &QtHost::DeliverPosted);
  // Focus changes made with the mouse or by Qt go to the model, which sends the kill-focus
  // notification of the edit that lost it.
  connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
    CDialog* dialog = nullptr;
    int controlId = IDC_STATIC;
    if (now != nullptr && QtDialogView::FindControlOf(now, &dialog, &controlId)) {
      dialog->UserFocus(controlId);
    }
  });
}

QtHost::~QtHost() { SetHost(m_previous); }

void QtHost::UsePalette(const QPalette& palette) {
  QApplication::setPalette(ReadablePalette(palette));
}

void QtHost::MessageBox(const std::string& text, const std::string& caption, MessageKind kind) {
  if (onMessageBox) {
    onMessageBox(text, kind);
    return;
  }
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = QApplication::activeWindow();
  if (owner != nullptr) owner = owner->window();
  CentredMessageBox box(owner);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  box.setTextFormat(Qt::PlainText);
  box.setStandardButtons(QMessageBox::Ok);
  // Wide enough for the caption beside the window manager's buttons, and never a narrow slip.
  const QFontMetrics metrics(box.font());
  const int width = std::max({metrics.horizontalAdvance(box.windowTitle()) + 12 * metrics.height(),
                              metrics.horizontalAdvance(box.text()) + 4 * metrics.height(),
                              22 * metrics.averageCharWidth() + 2 * metrics.height()});
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}

void QtHost::OpenUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void QtHost::StartCalculator() {
  for (std::string_view name : settings::kCalculatorPrograms) {
    const QString path = QStandardPaths::findExecutable(
        QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    if (path.isEmpty()) continue;
    // Started directly (no shell), detached, with its standard streams on the null device so
    // that it holds on to nothing of ours.
    QProcess process;
    process.setProgram(path);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
    return;
  }
}

void QtHost::FocusChanged(CDialog& dialog, int controlId) {
  if (QtDialogView* view = QtDialogView::ViewOf(dialog)) view->FocusControl(controlId);
}

BaseUnits QtHost::DialogBaseUnits(const std::string& fontFace, int points) {
  const auto key =
      std::make_pair(MapFontFamily(QString::fromStdString(fontFace)).toStdString(), points);
  const auto it = m_baseUnits.find(key);
  if (it != m_baseUnits.end()) return it->second;
  // As a dialog manager measures a font: the average width of the Latin letters, rounded,
  // and the full character height (kept with the font's fitted texts, where they are kept).
  QtTextMeasure measure(TemplateFont(fontFace, points));
  MeasureMemo* memo = measure.Memo();
  const std::optional<int> kept = memo != nullptr ? memo->Recall("letters") : std::nullopt;
  const int letters = kept ? *kept
                           : measure.Metrics(kNoStretch)
                                 .horizontalAdvance(QStringLiteral(
                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  if (memo != nullptr) memo->Keep("letters", letters);
  const BaseUnits units{(letters / 26 + 1) / 2, measure.LineHeight(kNoStretch)};
  m_baseUnits.emplace(key, units);
  return units;
}

int QtHost::RunModal(CDialog& dialog) {
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = QApplication::activeWindow();
  dialog.SetModalRunning(true);
  dialog.InitWindow();
  DialogWindow window(dialog, owner);
  window.setWindowIcon(ApplicationIcon());
  window.setModal(true);  // from the moment it shows: keys and clicks go nowhere else
  int result = IDCANCEL;
  {
    QtDialogView view(dialog, &window);
    // The main window has the engineering panel beside its page area.
    std::unique_ptr<EngineeringPanel> panel;
    if (auto* main = dynamic_cast<CMainDlg*>(&dialog)) {
      panel = std::make_unique<EngineeringPanel>(*main, window, view);
    }
    m_modalWindows[&dialog] = &window;
    // The size and zoom the user left it at, then centred over the owner, or on the screen for
    // the main window.
    const QRect screenArea = QGuiApplication::primaryScreen()->availableGeometry();
    if (const auto placement = LoadPlacement(dialog.GetTemplateId(), window.minimumSize(),
                                             DialogWindow::kMinZoom, DialogWindow::kMaxZoom)) {
      window.resize(placement->size.boundedTo(screenArea.size()));
      if (panel) panel->WindowPlaced();
    }
    const QRect area = owner != nullptr ? owner->frameGeometry() : screenArea;
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    window.show();
    // Once the window has drawn: the kept measures checked against the font as the system
    // renders it now (refitted where it changed), and what the window measured kept for the
    // next start.
    QTimer::singleShot(200, &window, [&view] {
      if (VerifyFittedTexts()) view.Refit();
      SaveFittedTexts();
    });
    window.raise();
    window.activateWindow();
    if (CDialog* focusDialog = dialog.GetFocusDialog()) {
      if (QtDialogView* focusView = QtDialogView::ViewOf(*focusDialog)) {
        focusView->FocusControl(dialog.GetFocusId());
      }
    }
    if (onModalShown) onModalShown(dialog, window);
    if (dialog.IsModalRunning()) result = window.exec();
    QSize size = window.isMaximized() || window.isFullScreen() ? window.normalGeometry().size()
                                                               : window.size();
    // The engineering panel's pane is added again when it shows.
    if (panel && !window.isMaximized() && !window.isFullScreen())
      size = panel->SizeWithoutPane(size);
    SavePlacement(dialog.GetTemplateId(), WindowPlacement{size, view.Zoom()});
    SaveFittedTexts();
    m_modalWindows.erase(&dialog);
  }
  dialog.SetModalRunning(false);
  return result;
}

void QtHost::EndModal(CDialog& dialog, int result) {
  const auto it = m_modalWindows.find(&dialog);
  if (it != m_modalWindows.end()) static_cast<QDialog*>(it->second)->done(result);
  dialog.SetModalRunning(false);
}

void QtHost::PostMessage(CDialog& target, unsigned message, std::uintptr_t wParam,
                         std::intptr_t lParam) {
  m_posted.Post(target, message, wParam, lParam);
  QMetaObject::invokeMethod(this, &QtHost::DeliverPosted, Qt::QueuedConnection);
}

void QtHost::DiscardPosted(CDialog& target) { m_posted.Discard(target); }

// On the user-interface thread. A message that arrives while a handler started by the user
// runs (inside a message box's loop, say) waits for it to return and is tried again shortly.
void QtHost::DeliverPosted() {
  if (m_posted.Deliver(IsUserActionRunning).heldBack) m_retry.start();
}

}  // namespace ohm::qt
