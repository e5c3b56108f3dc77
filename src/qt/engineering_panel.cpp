#include "qt/engineering_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/main_dlg.h"
#include "app/panel_controller.h"
#include "engineering/panel_text.h"
#include "qt/curve_chart.h"
#include "qt/dialog_view.h"
#include "res/ids/main_dlg_ids.h"

namespace ohm::qt {
namespace {

using Nav = ids::MainDlg;

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const char* kVisibleKey = "panel/visible";

QSettings Settings() { return QSettings(QStringLiteral("Ohmbox"), QStringLiteral("ohmbox")); }

}  // namespace

EngineeringPanel::EngineeringPanel(CMainDlg& main, DialogWindow& window, QtDialogView& view,
                                   bool remember)
    : QObject(&window), m_main(main), m_window(window), m_view(view), m_remember(remember) {
  m_controller = std::make_unique<eng::PanelController>(m_main.Pages(), &m_main);
  m_controller->OnChanged([this](int) { m_dirty = true; });
  m_controller->OnCommandEnded([this] { Refresh(); });

  // The free cell of the navigation column, beside "补偿/衰减".
  m_toggle = new QPushButton(QStringLiteral("工程面板"), &m_window);
  m_toggle->setCheckable(true);
  m_toggle->setFocusPolicy(Qt::NoFocus);
  m_toggle->setToolTip(QStringLiteral("标准元件值与响应曲线 (F9)"));
  connect(m_toggle, &QPushButton::clicked, this, [this](bool on) { SetVisible(on); });
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F9), &m_window);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [this] { SetVisible(!m_visible); });
  if (QWidget* compensation = m_view.WidgetFor(Nav::IDC_NAV_COMPENSATION)) {
    compensation->installEventFilter(this);
  }
  m_window.installEventFilter(this);

  PlaceToggle();
  m_toggle->show();
  if (m_remember) SetVisible(Settings().value(QString::fromLatin1(kVisibleKey), false).toBool());
}

EngineeringPanel::~EngineeringPanel() = default;

// The panel's widgets, made the first time it shows: a start with the panel hidden builds none.
void EngineeringPanel::BuildWidgets() {
  m_panel = new QWidget(&m_window);
  m_panel->setObjectName(QStringLiteral("engineeringPanel"));
  m_panel->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(m_panel);
  layout->setContentsMargins(6, 6, 6, 6);
  m_title = new QLabel(m_panel);
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  layout->addWidget(m_title);
  m_chartHolder = new QWidget(m_panel);
  auto* chartLayout = new QVBoxLayout(m_chartHolder);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_chartHolder, 3);
  m_table = new QTableWidget(0, 6, m_panel);
  m_table->setHorizontalHeaderLabels({QStringLiteral("元件"), QStringLiteral("理想值"),
                                      QStringLiteral("系列"), QStringLiteral("标准值"),
                                      QStringLiteral("结果"), QStringLiteral("偏差")});
  m_table->verticalHeader()->hide();
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_table->horizontalHeader()->setStretchLastSection(true);
  m_table->setMinimumHeight(64);
  auto* copy = new QShortcut(QKeySequence::Copy, m_table);
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, [this] { CopyTable(); });
  layout->addWidget(m_table, 2);
  m_note = new QLabel(m_panel);
  m_note->setWordWrap(true);
  layout->addWidget(m_note);
  // Takes the room the table and the chart leave, when they are hidden.
  layout->addStretch(0);
  m_buttons = new QWidget(m_panel);
  auto* buttons = new QHBoxLayout(m_buttons);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto addButton = [&](const QString& text, auto action) {
    auto* button = new QPushButton(text, m_buttons);
    connect(button, &QPushButton::clicked, this, action);
    buttons->addWidget(button);
    return button;
  };
  m_copy = addButton(QStringLiteral("复制表格"), [this] { CopyTable(); });
  for (const char* kind : {"png", "svg", "csv"}) {
    const QString suffix = QString::fromLatin1(kind);
    m_exports.push_back(
        addButton(QStringLiteral("导出") + suffix.toUpper(), [this, suffix] { Export(suffix); }));
  }
  layout->addWidget(m_buttons);
  m_panel->hide();
}

void EngineeringPanel::SetVisible(bool visible) {
  m_toggle->setChecked(visible);
  if (visible == m_visible) return;
  m_visible = visible;
  if (m_remember) Settings().setValue(QString::fromLatin1(kVisibleKey), visible);
  const int width = m_window.width();
  const QSize minimum = m_window.minimumSize();
  if (visible) {
    if (m_panel == nullptr) BuildWidgets();
    // The chart module is loaded the first time the panel shows.
    if (m_chart == nullptr) {
      m_chart = LoadCurveChart(m_chartHolder);
      if (m_chart != nullptr) m_chartHolder->layout()->addWidget(m_chart);
    }
    m_window.setMinimumWidth(minimum.width() + kWidth);
    m_view.SetReservedRight(kWidth);
    m_window.resize(width + kWidth, m_window.height());
    m_dirty = true;
    Refresh();
    m_panel->show();
  } else {
    m_panel->hide();
    m_view.SetReservedRight(0);
    m_window.setMinimumWidth(minimum.width() - kWidth);
    m_window.resize(width - kWidth, m_window.height());
  }
  PlacePanel();
}

void EngineeringPanel::Refresh() {
  if (!m_visible || m_panel == nullptr) return;
  const CDialog* page = m_main.VisiblePage();
  const int pageId = page != nullptr ? page->GetTemplateId() : 0;
  const eng::PanelModel* model = m_controller->ModelFor(pageId);
  if (!m_dirty && pageId == m_shownPage && model == m_shown) return;
  m_dirty = false;
  m_shownPage = pageId;
  m_shown = model;
  if (!m_controller->HasPanel(pageId)) {
    m_title->setText(ToQt(eng::NoPanelText()));
  } else if (model == nullptr) {
    m_title->setText(QStringLiteral("计算后在此显示标准元件值与响应曲线"));
  } else {
    m_title->setText(QStringLiteral("标准元件值与响应"));
  }
  FillTable(model);
  // The page's remark, then each part's (a series without a choice), a line each.
  std::string note = model != nullptr ? model->note : std::string();
  if (model != nullptr) {
    for (const eng::PartRow& part : model->parts) {
      if (!part.note.empty()) note += (note.empty() ? "" : "\n") + part.note;
    }
  }
  m_note->setText(ToQt(note));
  m_note->setVisible(!note.empty());
  if (m_chart != nullptr) m_chart->ShowCurves(model != nullptr ? *model : eng::PanelModel{});
  m_chartHolder->setVisible(m_chart != nullptr && model != nullptr && !model->curves.empty());
  m_table->setVisible(model != nullptr && !model->parts.empty());
  m_buttons->setVisible(model != nullptr);
  m_copy->setEnabled(model != nullptr && !model->parts.empty());
  for (QPushButton* button : m_exports) {
    button->setEnabled(model != nullptr && !model->curves.empty() &&
                       (m_chart != nullptr || button == m_exports.back()));
  }
}

void EngineeringPanel::FillTable(const eng::PanelModel* model) {
  m_table->setRowCount(0);
  if (model == nullptr) return;
  auto cell = [this](int row, int column, const std::string& text) {
    m_table->setItem(row, column, new QTableWidgetItem(ToQt(text)));
  };
  for (const eng::PartRow& part : model->parts) {
    const std::size_t rows = std::max<std::size_t>(1, part.standard.size());
    for (std::size_t i = 0; i < rows; ++i) {
      const int row = m_table->rowCount();
      m_table->insertRow(row);
      cell(row, 0, i == 0 ? eng::PartLabel(part.name) : std::string());
      cell(row, 1, i == 0 ? eng::FormatQuantity(part.value, part.unit) : std::string());
      if (i >= part.standard.size()) continue;
      const eng::StandardChoice& choice = part.standard[i];
      cell(row, 2, choice.series);
      cell(row, 3, eng::FormatQuantity(choice.value, part.unit));
      std::string result =
          choice.result.name + " = " + eng::FormatQuantity(choice.result.value, choice.result.unit);
      std::string deviation = eng::FormatQuantity(choice.result.deviationPct, "%");
      for (const eng::Result& also : choice.also) {
        result += ", " + also.name + " = " + eng::FormatQuantity(also.value, also.unit);
        deviation += ", " + eng::FormatQuantity(also.deviationPct, "%");
      }
      cell(row, 4, result);
      cell(row, 5, deviation);
    }
  }
}

void EngineeringPanel::CopyTable() {
  // Tab-separated, as a spreadsheet takes it: the selection, or the whole table.
  QString text;
  const bool all = m_table->selectedItems().isEmpty();
  for (int row = 0; row < m_table->rowCount(); ++row) {
    QStringList cells;
    bool any = false;
    for (int column = 0; column < m_table->columnCount(); ++column) {
      QTableWidgetItem* item = m_table->item(row, column);
      const bool take = all || (item != nullptr && item->isSelected());
      any = any || take;
      cells << (take && item != nullptr ? item->text() : QString());
    }
    if (any) text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  QApplication::clipboard()->setText(text);
}

void EngineeringPanel::Export(const QString& kind) {
  if (m_shown == nullptr || m_shown->curves.empty()) return;
  const QString path = QFileDialog::getSaveFileName(
      &m_window, QStringLiteral("导出曲线"),
      QStringLiteral("ohmbox-%1.%2").arg(m_shownPage).arg(kind), QStringLiteral("*.%1").arg(kind));
  if (path.isEmpty()) return;
  if (kind == QLatin1String("csv")) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      file.write(QByteArray::fromStdString(eng::CurvesCsv(*m_shown)));
    }
  } else if (m_chart != nullptr) {
    m_chart->SaveImage(path, kind == QLatin1String("svg"));
  }
}

void EngineeringPanel::PlaceToggle() {
  // The cell right of "补偿/衰减": its row, the second column (as "三分频" above it).
  QWidget* compensation = m_view.WidgetFor(Nav::IDC_NAV_COMPENSATION);
  QWidget* above = m_view.WidgetFor(Nav::IDC_NAV_CROSSOVER3);
  QWidget* aboveLeft = m_view.WidgetFor(Nav::IDC_NAV_CROSSOVER2);
  if (compensation == nullptr || above == nullptr || aboveLeft == nullptr) return;
  m_toggle->setGeometry(above->geometry().translated(0, compensation->y() - aboveLeft->y()));
  m_toggle->setFont(compensation->font());
  m_toggle->raise();
}

void EngineeringPanel::PlacePanel() {
  if (m_panel == nullptr) return;
  m_panel->setGeometry(m_window.width() - kWidth, 0, kWidth, m_window.height());
}

bool EngineeringPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    if (watched == &m_window) {
      PlacePanel();
    } else {
      PlaceToggle();
    }
  }
  return false;
}

}  // namespace ohm::qt
