/*
 * Runs the pane beside the page: the controller's model of the visible page is turned into a
 * table, a chart, notes and a separate purchase window. Changes only set m_dirty; Refresh, called
 * when a command ends or the user acts, decides whether the pane shows and refills it. The wish to
 * see the pane (m_visible) is kept apart from its presence (m_paneShown), because a page may have
 * no panel. Widths are stored for zoom 1 and turned into pixels by the dialog view, whose reserved
 * strip the pane covers. Widgets are built on the first showing, so code that can run earlier has
 * to allow for null members.
 */
#include "qt/engineering_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/main_dlg.h"
#include "app/page_text.h"
#include "app/panel_controller.h"
#include "app/panel_report.h"
#include "dialog/focus_chain.h"
#include "engineering/panel_export.h"
#include "engineering/panel_inputs.h"
#include "engineering/panel_text.h"
#include "engineering/panel_view.h"
#include "qt/curve_chart.h"
#include "qt/dialog_view.h"
#include "qt/panel_drawing.h"
#include "res/ids/main_dlg_ids.h"

namespace ohm::qt {
namespace {

using Nav = ids::MainDlg;

// The length is passed because a string_view need not end in a zero byte.
QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const char* kVisibleKey = "panel/visible";
const char* kTableKey = "panel/table";

// Each call makes a fresh object, but the same two names lead every read and write to the same
// store.
QSettings Settings() { return QSettings(QStringLiteral("Ohmbox"), QStringLiteral("ohmbox")); }

// One width per window template: id 100 gives "window/100/panel".
QString WidthKey(int templateId) { return QStringLiteral("window/%1/panel").arg(templateId); }

// The border between page and pane: dragged with the mouse.
class PaneHandle : public QWidget {
 public:
  // Draws the border and sets the cursor only; the mouse events are taken by
  // EngineeringPanel::eventFilter, which is installed on it.
  explicit PaneHandle(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::SplitHCursor);
    setToolTip(QStringLiteral("拖动以调整工程面板的宽度"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Window));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(width() / 2, 0, width() / 2, height());
  }
};

}  // namespace

// Unchecked, the style draws the whole button. Checked, it is drawn in parts (bevel, bar, label)
// so that the bar lies over the bevel and under the text.
void PanelToggle::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  if (!isChecked()) {
    painter.drawControl(QStyle::CE_PushButton, option);
    return;
  }
  // Checked: raised like a button at rest, a bar in the highlight colour along its foot and the
  // text in bold; the navigation button of the page on show is drawn sunk instead.
  option.state &= ~(QStyle::State_On | QStyle::State_Sunken);
  option.state |= QStyle::State_Raised;
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  const QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  // An eighth of the height but at least 2 pixels: a button 32 high gets a bar of 4, one 12 high
  // gets 2 instead of 1.
  const int bar = std::max(2, height() / 8);
  painter.fillRect(QRect(inside.left(), inside.bottom() - bar + 1, inside.width(), bar),
                   palette().color(isEnabled() ? QPalette::Highlight : QPalette::Mid));
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  // The option carries metrics of its own, so they are replaced together with the painter's font;
  // otherwise the label could be measured in the regular face and drawn in bold.
  option.fontMetrics = QFontMetrics(bold);
  painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

// The window is the QObject parent and so deletes the panel. The order of the steps matters: the
// controller and the toggle must exist before the first Refresh, and the stored widths must be
// read before SetVisible can open the pane with them.
EngineeringPanel::EngineeringPanel(CMainDlg& main, DialogWindow& window, QtDialogView& view,
                                   bool remember)
    : QObject(&window), m_main(main), m_window(window), m_view(view), m_remember(remember) {
  m_controller = std::make_unique<eng::PanelController>(m_main.Pages(), &m_main);
  // A change only marks the content as stale. Filling waits for the end of the command, so one
  // command that changes several values costs one refill.
  m_controller->OnChanged([this](int) { m_dirty = true; });
  // The panel's own inputs as the user left them; an entry that is no longer acceptable is
  // dropped for its default.
  if (m_remember) {
    QSettings settings = Settings();
    eng::PanelInputs inputs;
    for (const std::string& name : eng::PanelInputNames()) {
      const QVariant text =
          settings.value(QStringLiteral("panel/input/") + QString::fromStdString(name));
      if (text.isValid()) eng::SetPanelInput(inputs, name, text.toString().toStdString());
    }
    m_controller->SetInputs(inputs);
  }
  // Refresh uses the toggle through UpdateToggle, so no command may end before the toggle below
  // has been made.
  m_controller->OnCommandEnded([this] { Refresh(); });

  // The free cell of the navigation column, beside "补偿/衰减".
  m_toggle = new PanelToggle(QStringLiteral("工程面板"), &m_window);
  m_toggle->setObjectName(QStringLiteral("engineeringPanelToggle"));
  m_toggle->setCheckable(true);
  m_toggle->setAccessibleName(QStringLiteral("工程面板"));
  // Reached with Tab but not by a click, so a mouse click on the toggle leaves the keyboard focus
  // in the field being edited.
  m_toggle->setFocusPolicy(Qt::TabFocus);
  // Connected to clicked and not to toggled: SetVisible calls setChecked, which emits toggled and
  // would come back here.
  connect(m_toggle, &QPushButton::clicked, this, [this](bool on) { SetVisible(on); });
  auto addShortcut = [this](const QKeySequence& keys, auto action) {
    auto* shortcut = new QShortcut(keys, &m_window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  // A shortcut does not pass through the button, so the disabled state of a page without a panel
  // has to be tested here.
  addShortcut(QKeySequence(Qt::Key_F9), [this] {
    if (m_toggle->isEnabled()) SetVisible(!m_visible);
  });
  addShortcut(QKeySequence(Qt::Key_F6), [this] { CycleFocus(true); });
  addShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), [this] { CycleFocus(false); });
  // When this button moves or is resized, eventFilter puts the toggle back beside it.
  if (QWidget* compensation = m_view.WidgetFor(Nav::IDC_NAV_COMPENSATION)) {
    compensation->installEventFilter(this);
  }
  // Qt calls the filter installed last first, so this one sees a resize before the filters already
  // on the window.
  m_window.installEventFilter(this);
  // Tab and Shift+Tab pass through the pane: the application sees the key before the page.
  m_tabFilter = std::make_unique<KeyFilter>([this](QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    // Tab with Ctrl or Alt is left to whoever else handles it.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    QWidget* focus = QApplication::focusWidget();
    // An application filter sees the same key once for each object it is delivered to, such as the
    // native window and then the widget. Acting only on the delivery to the focus widget keeps one
    // press from moving the focus twice.
    if (focus == nullptr || watched != focus || focus->window() != &m_window) return false;
    // Shift+Tab may arrive as Backtab or as Tab with Shift held; both count as backward.
    return HandleTab(focus, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
  });
  qApp->installEventFilter(m_tabFilter.get());

  if (m_remember) {
    QSettings settings = Settings();
    bool ok = false;
    const int width = settings.value(WidthKey(m_main.GetTemplateId())).toInt(&ok);
    // The limits are those SetBaseWidth clamps to. A missing or unreadable entry leaves ok false,
    // and the default width stays.
    if (ok && width >= kMinWidth && width <= 4 * kDefaultWidth) m_baseWidth = width;
    const double table = settings.value(QString::fromLatin1(kTableKey)).toDouble(&ok);
    if (ok && table > 0 && table < 2000) m_tableBase = static_cast<int>(table);
  }
  PlaceToggle();
  m_toggle->show();
  UpdateToggle();
  // The stored choice also runs the first Refresh. Without remembered settings the pane stays
  // closed until it is asked for.
  if (m_remember) SetVisible(Settings().value(QString::fromLatin1(kVisibleKey), false).toBool());
}

EngineeringPanel::~EngineeringPanel() = default;

// The panel's widgets, made the first time it shows: a start with the panel hidden builds none.
void EngineeringPanel::BuildWidgets() {
  // Runs once, from ShowPane. Sizes are mostly left open here, because ApplyScale sets those that
  // depend on the zoom each time it lays the pane out.
  m_panel = new QWidget(&m_window);
  m_panel->setObjectName(QStringLiteral("engineeringPanel"));
  m_panel->setAutoFillBackground(true);
  auto* outer = new QHBoxLayout(m_panel);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  m_handle = new PaneHandle(m_panel);
  m_handle->installEventFilter(this);
  outer->addWidget(m_handle);
  auto* layout = new QVBoxLayout;
  // ApplyScale fetches this layout as item 1 of the outer one, right after the handle, so nothing
  // may be put between the two.
  outer->addLayout(layout, 1);

  // The first line: the title, and the buttons at its right.
  auto* header = new QHBoxLayout;
  header->setContentsMargins(0, 0, 0, 0);
  m_title = new QLabel(m_panel);
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  header->addWidget(m_title, 1);
  m_buttons = new QWidget(m_panel);
  auto* buttons = new QHBoxLayout(m_buttons);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto addButton = [&](const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, m_buttons);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::StrongFocus);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    button->setAutoDefault(false);
    buttons->addWidget(button);
    return button;
  };
  m_copy =
      addButton(QStringLiteral("复制表格"), QStringLiteral("表头与各行复制为制表符分隔的文本"));
  connect(m_copy, &QPushButton::clicked, this, [this] { CopyTable(); });
  m_export = addButton(QStringLiteral("导出"), QStringLiteral("保存为图片、数据或报告"));
  auto* menu = new QMenu(m_export);
  const std::pair<const char*, const char*> kinds[] = {
      {"png", "图片 (PNG)…"},
      {"svg", "矢量图 (SVG)…"},
      {"csv", "数据 (CSV)…"},
      {"pdf", "报告 (PDF)…"},
  };
  for (const auto& [kind, text] : kinds) {
    const QString suffix = QString::fromLatin1(kind);
    QAction* action =
        menu->addAction(QString::fromUtf8(text), this, [this, suffix] { Export(suffix); });
    // ExportAction finds the action again by this suffix; Export uses the same one to choose the
    // format.
    action->setData(suffix);
    m_exportActions.push_back(action);
  }
  m_export->setMenu(menu);
  m_buy = addButton(QStringLiteral("选购…"),
                    QStringLiteral("标准组 (同时取标准值) 与容差范围、额定功率等检查、面板输入"));
  connect(m_buy, &QPushButton::clicked, this, [this] {
    m_buyWindow->show();
    m_buyWindow->raise();
    m_buyWindow->activateWindow();
  });
  header->addWidget(m_buttons);
  // What a builder buys, in a window of its own beside the pane (so that the pane keeps its
  // chart and its six rows): the standard sets, the checks, the panel's own inputs.
  m_buyWindow = new QDialog(&m_window);
  // The filter waits for the Show event, when tables left unfilled by Refresh are caught up.
  m_buyWindow->installEventFilter(this);
  m_buyWindow->setWindowTitle(QStringLiteral("选购：标准组、检查与面板输入"));
  m_buyWindow->setModal(false);
  auto* buyLayout = new QVBoxLayout(m_buyWindow);
  m_tabs = new QTabWidget(m_buyWindow);
  buyLayout->addWidget(m_tabs);
  // The standard sets: a row selected is the set the chart draws over the ideal response.
  auto* setsPage = new QWidget(m_tabs);
  auto* setsLayout = new QVBoxLayout(setsPage);
  setsLayout->setContentsMargins(0, 0, 0, 0);
  m_sets = new QTableWidget(0, 0, setsPage);
  m_sets->verticalHeader()->hide();
  m_sets->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_sets->setSelectionMode(QAbstractItemView::SingleSelection);
  m_sets->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_sets->setTabKeyNavigation(false);
  m_sets->setWordWrap(false);
  m_sets->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_sets->setToolTip(QStringLiteral("点一行, 图中以虚线画出这一组的响应和容差范围"));
  // Whole rows are selected one at a time, so whichever item comes first gives the picked row.
  // FillBuy blocks this signal while it fills the table, so what arrives here is a change made by
  // the user.
  connect(m_sets, &QTableWidget::itemSelectionChanged, this, [this] {
    const QList<QTableWidgetItem*> picked = m_sets->selectedItems();
    if (picked.isEmpty() || m_shown == nullptr) return;
    if (m_controller->SelectSet(m_shownPage, picked.front()->row())) Refresh();
  });
  setsLayout->addWidget(m_sets, 1);
  m_setNote = new QLabel(setsPage);
  m_setNote->setWordWrap(true);
  m_setNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
  setsLayout->addWidget(m_setNote);
  m_tabs->addTab(setsPage, QStringLiteral("标准组"));
  m_checks = new QTableWidget(0, 0, m_tabs);
  m_checks->verticalHeader()->hide();
  m_checks->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_checks->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_checks->setTabKeyNavigation(false);
  m_checks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_checks->horizontalHeader()->setStretchLastSection(true);
  // This has to stay the second tab: FillBuy writes the number of failed checks to tab index 1.
  m_tabs->addTab(m_checks, QStringLiteral("检查"));
  auto* inputsPage = new QWidget(m_tabs);
  BuildInputs(inputsPage);
  m_tabs->addTab(inputsPage, QStringLiteral("面板输入"));
  m_buyWindow->resize(760, 360);

  layout->addLayout(header);

  m_split = new QSplitter(Qt::Vertical, m_panel);
  m_split->setChildrenCollapsible(false);
  m_chartBox = new QWidget(m_split);
  auto* chartLayout = new QVBoxLayout(m_chartBox);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->setSpacing(2);
  m_chart = new CurveChart(m_chartBox);
  m_chart->setAccessibleName(QStringLiteral("响应曲线"));
  // A chart of another size may take more or fewer ticks.
  m_chart->installEventFilter(this);
  chartLayout->addWidget(m_chart, 1);
  m_readout = new QLabel(m_chartBox);
  m_readout->setWordWrap(true);
  m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chartLayout->addWidget(m_readout);
  // An empty text means that there is no reading to show; the marker captions that ShowChart kept
  // in the label's property then come back.
  m_chart->OnReadout([this](const QString& text) {
    m_readout->setText(text.isEmpty() ? m_readout->property("captions").toString() : text);
  });
  m_split->addWidget(m_chartBox);

  m_table = new QTableWidget(0, 0, m_split);
  m_table->setAccessibleName(QStringLiteral("标准元件"));
  m_table->verticalHeader()->hide();
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setTabKeyNavigation(false);
  m_table->setWordWrap(false);
  // Text is not shortened with dots; ApplyScale lets columns that are too wide scroll instead.
  m_table->setTextElideMode(Qt::ElideNone);
  m_table->setFocusPolicy(Qt::StrongFocus);
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_table->horizontalHeader()->setStretchLastSection(true);
  m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  auto* copy = new QShortcut(QKeySequence::Copy, m_table);
  // Active only while the table itself has the focus, so Ctrl+C on text selected in one of the
  // labels still copies that text.
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, [this] { CopyTable(); });
  m_split->addWidget(m_table);
  m_split->setStretchFactor(0, 1);
  m_split->setStretchFactor(1, 0);
  // Emitted when the handle is dragged, not by the setSizes call in ApplyScale, so only a height
  // chosen by the user is kept. It is stored for zoom 1: 180 pixels at zoom 1.5 become 120. A
  // scale of 0 means that no layout has been made yet to divide by.
  connect(m_split, &QSplitter::splitterMoved, this, [this] {
    if (m_scale <= 0) return;
    m_tableBase = static_cast<int>(std::lround(m_table->height() / m_scale));
    if (m_remember) Settings().setValue(QString::fromLatin1(kTableKey), m_tableBase);
  });
  layout->addWidget(m_split, 1);

  m_note = new QLabel(m_panel);
  m_note->setWordWrap(true);
  m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(m_note);
  // A warning says what is wrong; it stands out in bold.
  m_warning = new QLabel(m_panel);
  m_warning->setWordWrap(true);
  m_warning->setFont(bold);
  m_warning->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(m_warning);
  // Takes the room the chart and the table leave when there is nothing to show yet.
  layout->addStretch(0);
  // Hidden until ShowPane has given the pane its strip of the window.
  m_panel->hide();
}

// In the order in which Tab visits them; empty until the widgets have been built.
std::vector<QPushButton*> EngineeringPanel::Buttons() const {
  std::vector<QPushButton*> all;
  if (m_copy != nullptr) all.push_back(m_copy);
  if (m_export != nullptr) all.push_back(m_export);
  if (m_buy != nullptr) all.push_back(m_buy);
  return all;
}

// Null for an unknown kind, and for every kind before the widgets exist.
QAction* EngineeringPanel::ExportAction(const QString& kind) const {
  for (QAction* action : m_exportActions) {
    if (action->data().toString() == kind) return action;
  }
  return nullptr;
}

// Records the wish and leaves the rest to Refresh: on a page without a panel the toggle can be on
// while no pane shows, and the pane comes back with the next page that has one. The setting is
// written only when the wish changes.
void EngineeringPanel::SetVisible(bool visible) {
  if (m_remember && visible != m_visible) {
    Settings().setValue(QString::fromLatin1(kVisibleKey), visible);
  }
  m_visible = visible;
  m_toggle->setChecked(visible);
  // Nothing is refilled while the pane is closed, so the next showing must not rely on what the
  // widgets last held.
  m_dirty = true;
  Refresh();
}

void EngineeringPanel::UpdateToggle() {
  // With no page visible the toggle is disabled, just as on a page without a panel.
  const CDialog* page = m_main.VisiblePage();
  const bool has = page != nullptr && m_controller->HasPanel(page->GetTemplateId());
  m_toggle->setEnabled(has);
  m_toggle->setToolTip(has ? QStringLiteral("标准元件值与响应曲线 (F9)")
                           : ToQt(eng::NoPanelText()) +
                                 QStringLiteral("：本页的结果不是元件值或响应曲线"));
}

// Shows or removes the pane. The window grows or shrinks by the pane's width so that the page
// keeps its size and zoom (unless the window is maximised: the pane then takes its share).
void EngineeringPanel::ShowPane(bool shown) {
  // Refresh calls this every time, so without the test each refresh would widen or narrow the
  // window again.
  if (shown == m_paneShown) return;
  if (shown && m_panel == nullptr) BuildWidgets();
  m_paneShown = shown;
  const QSize base = m_view.BaseSize();
  const bool fixed = m_window.isMaximized() || m_window.isFullScreen();
  // The calls below can resize the window, and each resize reaches eventFilter at once. The flag
  // keeps it from placing the pane at a half-finished size.
  m_placing = true;
  if (shown) {
    // The width first: a larger minimum may widen the window on its own.
    const int width = m_window.width() + static_cast<int>(std::lround(m_baseWidth * m_view.Zoom()));
    m_window.setMinimumWidth(
        static_cast<int>(std::ceil((base.width() + m_baseWidth) * DialogWindow::kMinZoom)));
    // At this point the window still has its old width, so the reserved strip is only a share of
    // that: for a page of 800 and a pane of 300 in 1200 pixels, 1200 * 300 / 1100 = 327.
    m_view.SetReservedRight(m_baseWidth);
    if (!fixed) {
      // A window that would now reach past the screen's right edge moves left as far as it
      // needs (to the screen's left edge at most).
      const QRect frame = m_window.frameGeometry();
      // The frame's own borders are kept by adding just the growth of the content. QRect::right()
      // is the last pixel inside, hence the 1s below: on a screen from 0 to 1919 a frame of 1450
      // at 600 would end at 2049 and moves to 1920 - 1450 = 470.
      const int frameWidth = frame.width() + width - m_window.width();
      if (const QScreen* screen = m_window.screen(); screen != nullptr && m_window.isVisible()) {
        const QRect area = screen->availableGeometry();
        if (frame.left() + frameWidth - 1 > area.right()) {
          m_window.move(std::max(area.left(), area.right() + 1 - frameWidth), frame.top());
        }
      }
      m_window.resize(width, m_window.height());
    }
    // Worked out again for the final width: 1650 * 300 / 1100 = 450, which leaves the page its
    // 1200 pixels and its zoom. A maximised window has not grown, and the pane takes its share of
    // the width it has.
    m_view.SetReservedRight(m_baseWidth);
    m_panel->show();
  } else {
    // Read before the reservation is cleared, since afterwards the width to take off the window
    // would be 0.
    const int pane = m_view.ReservedRight();
    m_panel->hide();
    m_view.SetReservedRight(0);
    // The minimum comes down first; with the one for page and pane still in force the window could
    // not shrink as far as the page alone.
    m_window.setMinimumWidth(static_cast<int>(std::ceil(base.width() * DialogWindow::kMinZoom)));
    if (!fixed) m_window.resize(m_window.width() - pane, m_window.height());
    m_view.SetReservedRight(0);
  }
  // From here resize events are handled again. PlacePanel returns at once if the pane has just
  // been closed.
  m_placing = false;
  PlacePanel();
}

// A maximised or full-screen window keeps its size, and the pane takes its share of it. Otherwise
// the resize passes through eventFilter, which sets the strip and moves the pane.
void EngineeringPanel::WindowPlaced() {
  if (!m_paneShown || m_window.isMaximized() || m_window.isFullScreen()) return;
  // The remembered size is the page's alone.
  m_window.resize(m_window.width() + static_cast<int>(std::lround(m_baseWidth * m_view.Zoom())),
                  m_window.height());
}

// Takes off the pixels the pane has now, so that a size to be remembered does not include it: 1650
// with a pane of 450 gives 1200.
QSize EngineeringPanel::SizeWithoutPane(QSize size) const {
  if (m_paneShown) size.setWidth(size.width() - m_view.ReservedRight());
  return size;
}

// The width is for zoom 1 and is kept even while the pane is closed, for the next time it opens.
// It is not saved here: a drag calls this for every mouse move, and eventFilter writes the setting
// when the button is released.
void EngineeringPanel::SetBaseWidth(int pixels) {
  m_baseWidth = std::clamp(pixels, kMinWidth, 4 * kDefaultWidth);
  if (!m_paneShown) return;
  // The window never narrower than page and pane at the least zoom (the handle keeps that
  // within the window's width now, so this never widens it).
  m_window.setMinimumWidth(std::min(
      m_window.width(), static_cast<int>(std::ceil((m_view.BaseSize().width() + m_baseWidth) *
                                                   DialogWindow::kMinZoom))));
  m_view.SetReservedRight(m_baseWidth);
  PlacePanel();
}

// In a window of 1650 with a page of 800, a pointer at x = 1100 asks for a pane of 550. R = 550 *
// 800 / 1100 = 400, and back again 1650 * 400 / 1200 = 550. The upper limit for the pane here is
// 1650 - 800 = 850.
void EngineeringPanel::DragHandle(int globalX) {
  // The pane's new width in pixels, then the width at zoom 1 that gives it in this window:
  // pane = W * R / (page + R), so R = pane * page / (W - pane).
  const int windowWidth = m_window.width();
  const double page = m_view.BaseSize().width();
  const int x = m_window.mapFromGlobal(QPoint(globalX, 0)).x();
  // The page never smaller than its least zoom.
  const double pane =
      std::clamp<double>(windowWidth - x, 1, windowWidth - page * DialogWindow::kMinZoom);
  // The divisor is the width left for the page; holding it at 1 or more rules out a division by
  // zero. SetBaseWidth then applies the limits for the pane itself.
  SetBaseWidth(static_cast<int>(std::lround(pane * page / std::max(1.0, windowWidth - pane))));
}

// The toggle and the pane are brought up to date even when the content is unchanged, because the
// visible page may have changed. Everything after that needs the pane open, and so the widgets
// built.
void EngineeringPanel::Refresh() {
  const CDialog* page = m_main.VisiblePage();
  const int pageId = page != nullptr ? page->GetTemplateId() : 0;
  UpdateToggle();
  ShowPane(m_visible && m_controller->HasPanel(pageId));
  if (!m_paneShown) return;
  const eng::PanelModel* model = m_controller->ModelFor(pageId);
  // The pointer alone is not enough: a model may change while its address stays the same, and
  // m_dirty stands for that case.
  if (!m_dirty && pageId == m_shownPage && model == m_shown) return;
  m_dirty = false;
  m_shownPage = pageId;
  m_shown = model;
  m_title->setText(model == nullptr ? PanelWaiting() : PanelTitleText());
  // The view built once for the table, the chart at its present size, the notes and warnings.
  const eng::PanelView view =
      model != nullptr ? eng::BuildPanelView(*model, RoomFor(m_chart->size(), m_chart->font()))
                       : eng::PanelView{};
  FillTable(TableOf(view.table));
  // Passing false marks these as new curves, so the readout goes back to the marker captions.
  ShowChart(model != nullptr ? ChartOf(view.chart, *model, DarkWindow()) : ChartContent{}, false);
  const QStringList notes = LinesOf(view.notes);
  m_note->setText(notes.join(QLatin1Char('\n')));
  m_note->setVisible(!notes.isEmpty());
  const QStringList warnings = LinesOf(view.warnings);
  m_warning->setText(warnings.join(QLatin1Char('\n')));
  m_warning->setVisible(!warnings.isEmpty());
  const bool curves = model != nullptr && !model->curves.empty();
  // Counted from the table just filled, so FillTable has to come before this.
  const bool parts = m_table->rowCount() > 0;
  m_chartBox->setVisible(curves);
  m_table->setVisible(parts);
  // With neither curves nor parts the whole splitter goes, and the stretch at the foot of the
  // layout takes its room.
  m_split->setVisible(curves || parts);
  m_buttons->setVisible(model != nullptr);
  m_copy->setEnabled(parts);
  m_export->setEnabled(curves || parts);
  // The 选购 window's tables are filled while it is open, else when it opens: filling them costs
  // more than the rest of the refresh.
  if (m_buyWindow->isVisible()) {
    FillBuy(view);
  } else {
    // The Show event of the window looks at this flag and calls FillBuy, which clears it.
    m_buyStale = true;
  }
  // The failed checks named on the button too, so that they are seen with the window closed.
  int failed = 0;
  for (const eng::Check& c : model != nullptr ? model->checks : std::vector<eng::Check>{}) {
    if (!c.ok) ++failed;
  }
  // The text is set before ApplyScale, which measures it for the button's minimum width.
  m_buy->setText(failed > 0 ? QStringLiteral("选购… (%1 项不合格)").arg(failed)
                            : QStringLiteral("选购…"));
  m_scale = 0;  // the splitter's sizes again, for this page's table
  // ApplyScale does nothing while the zoom equals m_scale; the 0 set above makes it lay out this
  // page's table even at an unchanged zoom.
  ApplyScale();
}

// The counts go to 0 first, so no rows or columns of the previous page remain. A row with fewer
// cells than there are columns leaves items null, which TableText allows for.
void EngineeringPanel::FillTable(const TableContent& table) {
  m_table->clear();
  m_table->setRowCount(0);
  m_table->setColumnCount(0);
  m_table->setColumnCount(static_cast<int>(table.columns.size()));
  m_table->setHorizontalHeaderLabels(table.columns);
  m_table->setRowCount(static_cast<int>(table.rows.size()));
  for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
    const QStringList& cells = table.rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < cells.size(); ++column) {
      m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
  }
}

bool EngineeringPanel::DarkWindow() const {
  // Lightness runs from 0 to 255, so the lower half counts as dark. It is asked at each fill, and
  // a changed palette therefore shows with the next one.
  return m_window.palette().color(QPalette::Window).lightness() < 128;
}

namespace {

void FillView(QTableWidget* widget, const eng::TableView& table) {
  // clear() removes items and headers but keeps the row and column counts, so both counts are set
  // again below.
  widget->clear();
  widget->setColumnCount(static_cast<int>(table.columns.size()));
  QStringList header;
  for (const std::string& column : table.columns) header << QString::fromStdString(column);
  widget->setHorizontalHeaderLabels(header);
  widget->setRowCount(static_cast<int>(table.rows.size()));
  for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
    const auto& cells = table.rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      widget->setItem(
          row, column,
          new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)])));
    }
  }
}

}  // namespace

// The view must have been built from m_shown: the tables come from the view, the number of failed
// checks from the model.
void EngineeringPanel::FillBuy(const eng::PanelView& view) {
  m_buyStale = false;
  // In the window's zoomed font, as the pane.
  m_buyWindow->setFont(m_panel->font());
  {
    // Filling and selecting would emit itemSelectionChanged, whose handler calls SelectSet and
    // Refresh, and Refresh could enter this method again. The blocker covers the table's own
    // signals and ends with this block.
    const QSignalBlocker quiet(m_sets);
    FillView(m_sets, view.sets);
    // An index below 0 or past the last row selects nothing.
    if (view.selectedSet >= 0 && view.selectedSet < m_sets->rowCount())
      m_sets->selectRow(view.selectedSet);
  }
  QStringList notes;
  for (const std::string& line : view.setNotes) notes << QString::fromStdString(line);
  m_setNote->setText(notes.join(QLatin1Char('\n')));
  m_setNote->setVisible(!notes.isEmpty());
  FillView(m_checks, view.checks);
  // A failed check's verdict in the palette's warning colour as well as in its words.
  for (int row = 0; row < m_checks->rowCount(); ++row) {
    // The verdict is expected in the fourth column; a row without that cell gives null and is
    // passed over.
    QTableWidgetItem* verdict = m_checks->item(row, 3);
    if (verdict != nullptr && verdict->text() == QStringLiteral("不合格")) {
      QFont bold = verdict->font();
      bold.setBold(true);
      verdict->setFont(bold);
      verdict->setForeground(m_panel->palette().color(QPalette::Link));
    }
  }
  int failed = 0;
  for (const eng::Check& c : m_shown != nullptr ? m_shown->checks : std::vector<eng::Check>{}) {
    if (!c.ok) ++failed;
  }
  m_tabs->setTabText(
      1, failed > 0 ? QStringLiteral("检查 (%1 项不合格)").arg(failed) : QStringLiteral("检查"));
  // The fields show the inputs the controller holds, in place of any text still in them. setText
  // does not emit editingFinished, so this does not start InputEdited.
  for (const auto& [name, field] : m_inputs) {
    field->setText(QString::fromStdString(eng::PanelInputText(m_controller->Inputs(), name)));
  }
}

// Makes one field for each name in PanelInputNames and keeps the pairs in m_inputs, through which
// FillBuy and InputField reach the fields. Their texts are set later, by FillBuy.
void EngineeringPanel::BuildInputs(QWidget* page) {
  auto* form = new QFormLayout(page);
  for (const std::string& name : eng::PanelInputNames()) {
    const eng::PanelInputLabel label = eng::PanelInputLabelOf(name);
    auto* field = new QLineEdit(page);
    field->setObjectName(QStringLiteral("panelInput_") + QString::fromStdString(name));
    // rfind from position 0 can match at the start only, so this tests for the prefix. The
    // placeholders say what applies while a field is empty.
    if (name.rfind("tolerance_", 0) == 0) field->setPlaceholderText(QStringLiteral("按系列"));
    if (name == "vin") field->setPlaceholderText(QStringLiteral("本页最低输入电压"));
    if (name == "series") field->setPlaceholderText(QStringLiteral("E48, E192"));
    // The name is captured by value, since the connection outlives the loop.
    connect(field, &QLineEdit::editingFinished, this, [this, name] { InputEdited(name); });
    QString text = QString::fromStdString(label.label);
    if (!label.unit.empty())
      text += QStringLiteral(" (") + QString::fromStdString(label.unit) + ")";
    form->addRow(text, field);
    m_inputs.emplace_back(name, field);
  }
  m_inputError = new QLabel(page);
  m_inputError->setWordWrap(true);
  m_inputError->hide();
  form->addRow(m_inputError);
}

// A linear search; null for an unknown name, and for every name before the widgets exist.
QLineEdit* EngineeringPanel::InputField(const std::string& name) const {
  for (const auto& [key, field] : m_inputs) {
    if (key == name) return field;
  }
  return nullptr;
}

void EngineeringPanel::InputEdited(const std::string& name) {
  QLineEdit* field = InputField(name);
  if (field == nullptr) return;
  // Works on a copy, so a text that is refused leaves the controller's inputs as they were.
  eng::PanelInputs inputs = m_controller->Inputs();
  const std::string text = field->text().toStdString();
  // editingFinished comes with Enter and again when the focus leaves, often with nothing changed.
  // Comparing with the accepted text spares a save and a refill.
  if (text == eng::PanelInputText(inputs, name)) return;
  if (const auto error = eng::SetPanelInput(inputs, name, text)) {
    // Said in words under the fields; the field keeps what was typed to be mended.
    m_inputError->setText(QString::fromStdString(*error));
    m_inputError->show();
    return;
  }
  m_inputError->hide();
  if (m_remember) {
    // What is saved is the accepted value written out by PanelInputText, the form FillBuy puts
    // into the field, and not the characters as typed.
    Settings().setValue(QStringLiteral("panel/input/") + QString::fromStdString(name),
                        QString::fromStdString(eng::PanelInputText(inputs, name)));
  }
  m_controller->SetInputs(inputs);
  // Marked here as well, so that the Refresh below does not stop at its test for unchanged
  // content.
  m_dirty = true;
  Refresh();
}

// Builds the chart alone, for its present size and font, and leaves table and notes untouched;
// eventFilter uses it when the chart is resized.
void EngineeringPanel::FillChart(bool sameCurves) {
  if (m_shown == nullptr || m_shown->curves.empty()) {
    ShowChart(ChartContent{}, sameCurves);
    return;
  }
  ShowChart(PanelChart(*m_shown, DarkWindow(), m_chart->size(), m_chart->font()), sameCurves);
}

void EngineeringPanel::ShowChart(const ChartContent& content, bool sameCurves) {
  m_chart->Show(content, sameCurves);
  // For the same curves the readout is left alone, so a reading on show survives a resize.
  if (sameCurves) return;
  QStringList captions;
  for (const ChartMarker& marker : content.markers) captions << marker.caption;
  const QString line = captions.join(QStringLiteral("   "));
  // Kept on the label as well as shown, because readings replace the text and the captions must be
  // found again afterwards.
  m_readout->setProperty("captions", line);
  m_readout->setText(line);
  m_readout->setVisible(!line.isEmpty());
}

// The pane's sizes at the window's zoom: its fonts come with the window's, the rest from here.
void EngineeringPanel::ApplyScale() {
  if (m_panel == nullptr) return;
  const double zoom = m_view.Zoom();
  // Called after every placing of the pane, so an unchanged zoom ends here; a caller that needs a
  // new layout sets m_scale to 0.
  if (zoom == m_scale) return;
  m_scale = zoom;
  // Rounded to the nearest pixel and never 0: 6 at zoom 1.25 is 7.5 and becomes 8, and a thin line
  // does not vanish.
  auto px = [zoom](double pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * zoom)));
  };
  m_handle->setFixedWidth(px(6));
  // Item 0 is the handle, item 1 the column that holds everything else in the pane.
  auto* layout = static_cast<QHBoxLayout*>(m_panel->layout())->itemAt(1)->layout();
  layout->setContentsMargins(px(2), px(4), px(6), px(4));
  layout->setSpacing(px(4));
  m_split->setHandleWidth(px(6));
  m_buttons->layout()->setSpacing(px(4));
  // The style's padding beside a button's text does not grow with the zoom: the pane's own.
  for (QPushButton* button : Buttons()) {
    // Room for the arrow that a button with a menu shows. At zoom 1.5 a text 60 wide needs 60 + 24
    // = 84 pixels, and 105 with the arrow.
    const int menu = button->menu() != nullptr ? px(14) : 0;
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + px(16) +
                            menu);
  }
  m_chart->SetScale(zoom);
  // The title's and the warnings' bold face at the window's size.
  QFont bold = m_panel->font();
  bold.setBold(true);
  m_title->setFont(bold);
  m_warning->setFont(bold);
  const QFontMetrics metrics(m_table->font());
  const int rowHeight = metrics.height() + px(4);
  // The header's minimum section size would otherwise hold the rows above the height asked for.
  m_table->verticalHeader()->setMinimumSectionSize(1);
  m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
  // Set on the rows already there too, so that the height worked out below is the one they have.
  for (int row = 0; row < m_table->rowCount(); ++row) m_table->setRowHeight(row, rowHeight);
  m_chart->setMinimumHeight(px(40));
  // The pane laid out at its new size first, so that the splitter's height is the one it has.
  m_panel->layout()->activate();
  // The table as tall as its header and its rows up to six (and the scroll bar under them when
  // its columns are wider than the pane), or as the user left it; the chart takes the rest.
  const int frame = 2 * m_table->frameWidth();
  QHeaderView* columns = m_table->horizontalHeader();
  int wide = 0;
  for (int c = 0; c < m_table->columnCount(); ++c) {
    // The wider of content and heading is what the column needs. The cast is there because
    // QTableView makes sizeHintForColumn protected, while the base class has it public.
    wide += std::max(static_cast<const QAbstractItemView*>(m_table)->sizeHintForColumn(c),
                     columns->sectionSizeHint(c));
  }
  // Compared by the widths needed and not by the present ones, since a stretched last column
  // always fills the view and would hide an overflow.
  const bool overflow = wide > m_table->width() - frame;
  const int scrollBar = overflow ? m_table->horizontalScrollBar()->sizeHint().height() : 0;
  // Columns wider than the pane keep their width and scroll; narrower, the last one fills the
  // rest (a stretched column squeezed below its text would cut it short).
  columns->setStretchLastSection(!overflow);
  const int header = columns->sizeHint().height();
  // An empty table still counts as one row. With a header of 24, rows of 22, a frame of 2, no
  // scroll bar and 9 rows, six are shown: 24 + 132 + 2 = 158.
  const int shown = std::clamp(m_table->rowCount(), 1, kTableRows);
  const int fit = header + shown * rowHeight + scrollBar + frame;
  const int total = std::max(1, m_split->height() - m_split->handleWidth());
  // A height chosen by the user goes before the fitted one, but either gives way to the chart's
  // least height: of 500 pixels with a chart that needs 100, the table gets 400 at most.
  const int table = std::min(m_tableBase > 0 ? px(m_tableBase) : fit,
                             total - m_chartBox->minimumSizeHint().height());
  // The header and one row stay visible however far the handle is dragged.
  m_table->setMinimumHeight(header + rowHeight + scrollBar + frame);
  m_split->setSizes({std::max(1, total - table), std::max(1, table)});
}

void EngineeringPanel::PlaceToggle() {
  // The cell right of "补偿/衰减": its row, the second column (as "三分频" above it).
  QWidget* compensation = m_view.WidgetFor(Nav::IDC_NAV_COMPENSATION);
  QWidget* above = m_view.WidgetFor(Nav::IDC_NAV_CROSSOVER3);
  QWidget* aboveLeft = m_view.WidgetFor(Nav::IDC_NAV_CROSSOVER2);
  // If one of the three buttons is missing there is nothing to measure from, and the toggle stays
  // where it was.
  if (compensation == nullptr || above == nullptr || aboveLeft == nullptr) return;
  // Takes the size and column of the button above and moves it down by the distance between the
  // two rows: with rows at y = 40 and y = 120 it moves by 80. All the positions must be relative
  // to the same parent.
  m_toggle->setGeometry(above->geometry().translated(0, compensation->y() - aboveLeft->y()));
  m_toggle->setFont(compensation->font());
  m_toggle->raise();
}

// The pane belongs to no layout of the window, so it is placed by hand over the strip the view
// keeps free. The geometry comes before ApplyScale, which reads the heights that result from it.
void EngineeringPanel::PlacePanel() {
  if (m_panel == nullptr || !m_paneShown) return;
  const int width = m_view.ReservedRight();
  m_panel->setGeometry(m_window.width() - width, 0, width, m_window.height());
  m_panel->raise();
  ApplyScale();
}

QString EngineeringPanel::TableText() const {
  if (m_table == nullptr) return QString();
  QStringList header;
  for (int column = 0; column < m_table->columnCount(); ++column) {
    const QTableWidgetItem* item = m_table->horizontalHeaderItem(column);
    header << (item != nullptr ? item->text() : QString());
  }
  // The header line is always included, whichever rows are selected.
  QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
  // With no selection every row is copied; otherwise a row goes in whole as soon as one of its
  // cells is selected.
  const bool all = m_table->selectedItems().isEmpty();
  for (int row = 0; row < m_table->rowCount(); ++row) {
    QStringList cells;
    bool selected = all;
    for (int column = 0; column < m_table->columnCount(); ++column) {
      const QTableWidgetItem* item = m_table->item(row, column);
      selected = selected || (item != nullptr && item->isSelected());
      // A missing item becomes an empty cell, so the columns after it keep their places.
      cells << (item != nullptr ? item->text() : QString());
    }
    if (selected) text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

void EngineeringPanel::CopyTable() {
  // With nothing to copy the clipboard keeps what it has.
  if (m_table == nullptr || m_table->rowCount() == 0) return;
  QApplication::clipboard()->setText(TableText());
}

QString EngineeringPanel::SuggestedPath(const QString& kind) const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // An empty result means that no documents folder is known; the home folder takes its place.
  if (folder.isEmpty()) folder = QDir::homePath();
  const std::string name = eng::ExportFileName(PageName(m_shownPage), kind.toStdString());
  return QDir(folder).filePath(ToQt(name));
}

ExportContent EngineeringPanel::Contents() const {
  // Looks up the page the shown model belongs to, not the one visible now, so that the page's data
  // and the curves in a report match. If that page is not found the content is empty.
  const CDialog* page = m_main.FindPage(m_shownPage);
  if (page == nullptr) return {};
  return ExportContentOf(BuildPanelReport(*page, m_shown), m_shown);
}

// False if nothing is shown, the kind is unknown or writing fails. CSV is written straight from
// the model; the other kinds need the report that Contents builds from the page as well.
bool EngineeringPanel::ExportTo(const QString& kind, const QString& path) const {
  if (m_shown == nullptr) return false;
  if (kind == QLatin1String("csv")) return WriteBytes(path, eng::PanelCsv(*m_shown));
  const ExportContent content = Contents();
  if (kind == QLatin1String("png")) return WritePng(path, content);
  if (kind == QLatin1String("svg")) return WriteSvg(path, content);
  if (kind == QLatin1String("pdf")) return WritePdf(path, content);
  return false;
}

void EngineeringPanel::Export(const QString& kind) {
  if (m_shown == nullptr) return;
  struct Kind {
    const char* suffix;
    const char* title;
    const char* filter;
  };
  static constexpr Kind kKinds[] = {
      {"png", "导出图片", "PNG 图片 (*.png)"},
      {"svg", "导出矢量图", "SVG 矢量图 (*.svg)"},
      {"csv", "导出数据", "CSV 表格 (*.csv)"},
      {"pdf", "导出报告", "PDF 文档 (*.pdf)"},
  };
  const Kind* chosen = nullptr;
  for (const Kind& k : kKinds) {
    if (kind == QLatin1String(k.suffix)) chosen = &k;
  }
  // An unknown kind ends here, before a file dialog opens.
  if (chosen == nullptr) return;
  const QString title = QString::fromUtf8(chosen->title);
  const QString filter = QString::fromUtf8(chosen->filter);
  const QString suggested = SuggestedPath(kind);
  // A chooser set in m_chooseFile takes the place of the file dialog and gets the same title,
  // suggestion and filter.
  const QString path = m_chooseFile
                           ? m_chooseFile(title, suggested, filter)
                           : QFileDialog::getSaveFileName(&m_window, title, suggested, filter);
  // An empty path means that the choice was cancelled, which is no error and gives no message.
  if (path.isEmpty()) return;
  if (!ExportTo(kind, path)) {
    QMessageBox::warning(&m_window, title, QStringLiteral("无法写入文件：%1").arg(path));
  }
}

// In the order of Tab: the toggle, the table, then the buttons. The toggle is a stop even while
// the pane is closed; hidden or disabled widgets and an empty table are left out. A shown pane
// implies that the widgets exist, so m_table needs no null test.
std::vector<QWidget*> EngineeringPanel::PaneStops() const {
  std::vector<QWidget*> stops;
  if (m_toggle->isEnabled()) stops.push_back(m_toggle);
  if (!m_paneShown) return stops;
  if (m_table->isVisible() && m_table->rowCount() > 0) stops.push_back(m_table);
  for (QPushButton* button : Buttons()) {
    if (button->isVisible() && button->isEnabled()) stops.push_back(button);
  }
  return stops;
}

// Tab from the pane's last stop goes to the page's first, from the model's last control to
// the pane (and the same backwards); the model walks its own controls.
bool EngineeringPanel::HandleTab(QWidget* focus, bool forward) {
  // Returns true when the key has been dealt with, and false to let it go on to the model. The
  // stops and the order are made afresh for each key, as both depend on what is visible and
  // enabled.
  const std::vector<QWidget*> stops = PaneStops();
  const auto inPane = std::find(stops.begin(), stops.end(), focus);
  std::vector<TabStop> order = TabOrder(m_main);
  if (inPane != stops.end()) {
    if (forward && inPane + 1 != stops.end()) {
      (*(inPane + 1))->setFocus(Qt::TabFocusReason);
    } else if (!forward && inPane != stops.begin()) {
      (*(inPane - 1))->setFocus(Qt::TabFocusReason);
    } else if (const auto stop = NextTabStop(order, m_main, IDC_STATIC, forward)) {
      // UserFocus is the model's own entry point, so the model knows where the focus went.
      stop->dialog->UserFocus(stop->control->id());
    }
    // Also true if the page had no stop to offer: the key is then used up and the focus stays.
    return true;
  }
  CDialog* dialog = nullptr;
  int id = 0;
  // With no stop in the pane the model goes round its own controls; a widget that belongs to no
  // control keeps its usual Tab.
  if (stops.empty() || !QtDialogView::FindControlOf(focus, &dialog, &id)) return false;
  const auto next = NextTabStop(order, *dialog, id, forward);
  if (!next) return false;
  auto indexOf = [&order](const CDialog* d, int controlId) {
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (order[i].dialog == d && order[i].control->id() == controlId) return static_cast<long>(i);
    }
    return -1L;
  };
  const long from = indexOf(dialog, id);
  const long to = indexOf(next->dialog, next->control->id());
  // A next stop further along means an ordinary step, left to the model. Going round the end is
  // seen by the index: of ten stops, 9 followed by 0 enters the pane, 4 followed by 5 does not. A
  // lone stop followed by itself enters it too.
  if (from < 0 || (forward ? to > from : to < from)) return false;
  (forward ? stops.front() : stops.back())->setFocus(Qt::TabFocusReason);
  return true;
}

// Moves between three regions in a ring: navigation, page, pane. The present region is found from
// the focus widget, then the next ones are tried in turn until one accepts the focus.
void EngineeringPanel::CycleFocus(bool forward) {
  enum Region { kNavigation, kPage, kPane };
  QWidget* focus = QApplication::focusWidget();
  // Stands also for focus that is nowhere or on an unknown widget; going forward from there tries
  // the pane first.
  Region now = kPage;
  CDialog* dialog = nullptr;
  int id = 0;
  if (focus == m_toggle) {
    now = kNavigation;
  } else if (m_panel != nullptr && focus != nullptr && m_panel->isAncestorOf(focus)) {
    now = kPane;
  } else if (focus != nullptr && QtDialogView::FindControlOf(focus, &dialog, &id)) {
    // Controls of the main dialog itself are the navigation; those of the dialogs inside it count
    // as the page.
    now = dialog == &m_main ? kNavigation : kPage;
  }
  CDialog* page = m_main.VisiblePage();
  const std::vector<TabStop> order = TabOrder(m_main);
  auto focusRegion = [&](Region region) {
    if (region == kNavigation) {
      // The button of the page on show is preferred. If it refuses the focus, the first stop of
      // the whole order is taken, provided that it belongs to the main dialog.
      for (const NavigationEntry& entry : CMainDlg::Navigation()) {
        if (page != nullptr && entry.pageTemplate == page->GetTemplateId() &&
            m_main.UserFocus(entry.controlId)) {
          return true;
        }
      }
      const auto first = NextTabStop(order, m_main, IDC_STATIC, true);
      return first && first->dialog == &m_main && m_main.UserFocus(first->control->id());
    }
    if (region == kPage) {
      if (page == nullptr) return false;
      for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].dialog != page) continue;
        // Starting from the entry before the page's first one lets NextTabStop skip controls that
        // cannot take the focus. If the stop it finds lies in another dialog, the page has none to
        // offer and the region is passed over.
        const auto stop =
            i == 0 ? NextTabStop(order, m_main, IDC_STATIC, true)
                   : NextTabStop(order, *order[i - 1].dialog, order[i - 1].control->id(), true);
        return stop && stop->dialog == page && page->UserFocus(stop->control->id());
      }
      return false;
    }
    if (!m_paneShown) return false;
    const std::vector<QWidget*> stops = PaneStops();
    for (QWidget* stop : stops) {
      // The toggle counts as navigation here, although Tab treats it as one of the pane's stops.
      if (stop != m_toggle) {
        stop->setFocus(Qt::ShortcutFocusReason);
        return true;
      }
    }
    return false;
  };
  Region next = now;
  for (int step = 0; step < 3; ++step) {
    // Adding 2 modulo 3 is one step back: from navigation (0) it leads to the pane (2). The third
    // step comes back to the starting region, so the focus can still go to that region's entry
    // point if the other two refuse.
    next = static_cast<Region>((next + (forward ? 1 : 2)) % 3);
    if (focusRegion(next)) return;
  }
}

// Serves the purchase window, the chart, the handle, the main window and the compensation button.
// Only the handle's mouse events are used up; the others are watched and passed on.
bool EngineeringPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == m_buyWindow && m_buyWindow != nullptr && type == QEvent::Show && m_buyStale) {
    FillBuy(m_shown != nullptr
                ? eng::BuildPanelView(*m_shown, RoomFor(m_chart->size(), m_chart->font()))
                : eng::PanelView{});
    return false;
  }
  if (watched == m_chart && m_chart != nullptr && type == QEvent::Resize) {
    // The curves are the same and only their room has changed, so the ticks are worked out again
    // and the readout stays.
    if (m_shown != nullptr && m_chart->isVisible()) FillChart(/*sameCurves=*/true);
    return false;
  }
  const bool mouseEvent = type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
                          type == QEvent::MouseButtonRelease;
  if (watched == m_handle && m_handle != nullptr && mouseEvent) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
      // Global coordinates, because the handle moves along with the drag and positions relative to
      // it would shift under the pointer.
      DragHandle(static_cast<int>(mouse->globalPosition().x()));
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
      // Written once when the drag ends, not for each move.
      if (m_remember) Settings().setValue(WidthKey(m_main.GetTemplateId()), m_baseWidth);
    }
    return true;
  }
  if (type == QEvent::Move || type == QEvent::Resize) {
    if (watched == &m_window) {
      // ShowPane sets m_placing while it changes the window in several steps, and places the pane
      // itself at the end.
      if (m_paneShown && !m_placing) {
        // Before the page's own refit: the pane's share of the new size, then its place.
        m_view.SetReservedRight(m_baseWidth);
        PlacePanel();
      }
    } else {
      // Meant for the compensation button. Other watched widgets can arrive here too, which does
      // no harm: the toggle's place is worked out afresh from the navigation buttons.
      PlaceToggle();
    }
  }
  return false;
}

}  // namespace ohm::qt
