#include "qt/dialog_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <optional>

#include "app/page_text.h"
#include "qt/font_map.h"
#include "qt/style.h"
#include "qt/widgets.h"
#include "res/strings.h"

namespace ohm::qt {
namespace {

const char* const kViewProperty = "ohmboxView";
const char* const kControlProperty = "ohmboxControl";

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

QRect ToQt(const PixelRect& rect) {
  return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QString PictureResource(const ControlTemplate& tpl) {
  const char* kind = tpl.picture == PictureKind::Icon ? "icon" : "bitmap";
  return QStringLiteral(":/images/%1_%2.svg").arg(QLatin1String(kind)).arg(tpl.resource);
}

Qt::Alignment ToQt(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return Qt::AlignHCenter;
    case TextAlign::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

// Keys that mean something to a dialog; everything else is typing.
std::optional<Key> DialogKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_F1:
      return Key::F1;
    case Qt::Key_F12:
      return Key::F12;
    case Qt::Key_Tab:
      return (event.modifiers() & Qt::ShiftModifier) ? Key::BackTab : Key::Tab;
    case Qt::Key_Backtab:
      return Key::BackTab;
    case Qt::Key_Space:
      return Key::Space;
    default:
      return std::nullopt;
  }
}

const char* const kCurrentProperty = "ohmboxCurrent";
// The view's measure for one widget: the dialog's font, and for a paragraph or a field the
// widget itself (a label lays its lines out as it draws them; a field knows its own frame).
class WidgetMeasure : public TextMeasure {
 public:
  WidgetMeasure(QtTextMeasure& font, QWidget* widget) : m_font(font), m_widget(widget) {}
  int LineWidth(const std::string& text, int stretch) override {
    return m_font.LineWidth(text, stretch);
  }
  int LineHeight(int stretch) override { return m_font.LineHeight(stretch); }
  int ParagraphHeight(const std::string& text, int width, int stretch) override {
    auto* label = qobject_cast<QLabel*>(m_widget);
    if (label == nullptr) return m_font.ParagraphHeight(text, width, stretch);
    SetStretch(label, stretch);
    return label->heightForWidth(width);
  }
  int Padding(ControlKind kind, bool framed) override {
    if (qobject_cast<QLabel*>(m_widget) != nullptr) return 0;
    if (qobject_cast<QLineEdit*>(m_widget) != nullptr ||
        qobject_cast<QCheckBox*>(m_widget) != nullptr ||
        qobject_cast<QRadioButton*>(m_widget) != nullptr) {
      return TextPadding(m_widget);
    }
    return m_font.Padding(kind, framed);
  }

 private:
  QtTextMeasure& m_font;
  QWidget* m_widget;
};

const char* const kGreyedProperty = "ohmboxGreyed";
const char* const kFocusPolicyProperty = "ohmboxFocusPolicy";
const char* const kReadOnlyProperty = "ohmboxReadOnly";

// A field the model greys: drawn with the palette's greyed colours, read-only, out of the
// focus chain, and still enabled for Qt so that the user can select and copy its text.
void ApplyFieldLook(QLineEdit* edit, bool greyed, bool readOnly) {
  const QPalette base = QApplication::palette(edit);
  QPalette palette = edit->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QPalette::ColorGroup from = greyed ? QPalette::Disabled : group;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::Window,
                                     QPalette::Button, QPalette::WindowText}) {
      palette.setColor(group, role, base.color(from, role));
    }
    // A read-only edit looks like a window-coloured line, as desktop toolkits draw them.
    if (readOnly) palette.setColor(group, QPalette::Base, base.color(from, QPalette::Window));
  }
  edit->setPalette(palette);
  if (greyed != edit->property(kGreyedProperty).toBool()) {
    if (greyed) {
      edit->setProperty(kFocusPolicyProperty, static_cast<int>(edit->focusPolicy()));
      edit->setFocusPolicy(Qt::NoFocus);
      if (edit->hasFocus()) edit->clearFocus();
    } else {
      edit->setFocusPolicy(
          static_cast<Qt::FocusPolicy>(edit->property(kFocusPolicyProperty).toInt()));
    }
    edit->setProperty(kGreyedProperty, greyed);
  }
  edit->setReadOnly(readOnly || greyed);
  edit->setProperty(kReadOnlyProperty, readOnly);
}

}  // namespace

QtDialogView::QtDialogView(CDialog& dialog, QWidget* root) : m_dialog(dialog), m_root(root) {
  m_root->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(this)));
  m_root->setFont(TemplateFont(dialog.Template().fontFace, dialog.Template().fontPoints));
  m_root->installEventFilter(this);
  m_measure = std::make_unique<QtTextMeasure>(m_root->font());
  m_fit = std::make_unique<TextFit>(dialog, m_measure->Metrics(kNoStretch).lineSpacing());
  for (ControlState& control : m_dialog.Controls()) BuildControl(control);
  for (Placed& placed : m_placed) {
    if (m_fit->Rule(placed.index) == FitRule::Line) Place(placed);
  }
  // Stacking as dialog managers do it: the first control in the tab order on top, and group
  // boxes beneath everything, since a frame only surrounds the controls it groups.
  for (auto it = m_stacking.rbegin(); it != m_stacking.rend(); ++it) {
    if (qobject_cast<QGroupBox*>(*it) == nullptr) (*it)->raise();
  }
  m_stacking.clear();
  m_dialog.SetView(this);
  NameFields();

  // A page's widgets are built when it is first shown: the model of every page exists from
  // the start, and the window opens without drawing twenty pages nobody has looked at yet.
  for (CDialog* child : m_dialog.Children()) {
    if (child->IsWindowVisible()) BuildChild(*child);
  }
  ShowCurrentPage();
  if (m_dialog.GetParent() == nullptr) {
    WindowChanged();
    FitToWindow();
  }
}

QtDialogView& QtDialogView::BuildChild(CDialog& child) {
  QWidget* holder = WidgetFor(child.GetParentControlId());
  auto childRoot = std::make_unique<QWidget>(holder != nullptr ? holder : m_root);
  childRoot->hide();
  m_children.push_back(std::make_unique<QtDialogView>(child, childRoot.get()));
  m_childRoots.push_back(std::move(childRoot));
  if (m_zoom != 1.0) m_children.back()->SetZoom(m_zoom);
  m_children.back()->WindowChanged();
  return *m_children.back();
}

void QtDialogView::ChildWindowChanged(CDialog& child) {
  if (ChildView(child) == nullptr && child.IsWindowVisible()) BuildChild(child);
  ShowCurrentPage();
}

// The control that stands for the child dialog on show (a navigation button) is drawn pressed.
void QtDialogView::ShowCurrentPage() {
  const int current = m_dialog.CurrentChildControl();
  for (const auto& [id, widget] : m_widgets) {
    if (qobject_cast<QPushButton*>(widget) == nullptr) continue;
    const bool isCurrent = id == current;
    if (widget->property(kCurrentProperty).toBool() == isCurrent) continue;
    widget->setProperty(kCurrentProperty, isCurrent);
    widget->update();
  }
}

QRect QtDialogView::Scaled(const QRect& rect) const {
  auto scale = [this](int v) { return static_cast<int>(std::lround(v * m_zoom)); };
  const int left = scale(rect.left());
  const int top = scale(rect.top());
  return QRect(left, top, scale(rect.left() + rect.width()) - left,
               scale(rect.top() + rect.height()) - top);
}

QSize QtDialogView::BaseSize() const {
  const PixelRect rect = m_dialog.GetWindowRect();
  return QSize(rect.Width(), rect.Height());
}

void QtDialogView::SetZoom(double zoom, QPoint offset) {
  if (zoom == m_zoom && offset == m_offset) return;
  const bool fontChanged = zoom != m_zoom;
  m_zoom = zoom;
  m_offset = offset;
  m_root->setProperty(kZoomProperty, zoom);
  if (fontChanged) {
    m_root->setFont(
        TemplateFont(m_dialog.Template().fontFace, m_dialog.Template().fontPoints, zoom));
    m_measure = std::make_unique<QtTextMeasure>(m_root->font());
  }
  for (const Placed& placed : m_placed) Place(placed);
  for (const auto& child : m_children) {
    child->SetZoom(zoom);
    child->WindowChanged();
  }
}

void QtDialogView::Refit() {
  m_measure = std::make_unique<QtTextMeasure>(m_root->font());
  for (const Placed& placed : m_placed) Place(placed);
  for (const auto& child : m_children) child->Refit();
}

// Each text where the fitting rules put it, at the stretch they chose (dialog/text_fit.h).
void QtDialogView::Place(const Placed& placed) {
  QWidget* widget = placed.widget;
  std::string text;
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    text = label->text().toStdString();
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    text = edit->text().toStdString();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    text = button->text().toStdString();
  }
  WidgetMeasure widgetMeasure(*m_measure, widget);
  // The template's own texts are measured once for a font, and the answers kept between runs;
  // what the program writes (results, numbers) is measured each time.
  std::optional<RememberingMeasure> remembering;
  if (text == m_dialog.Template().controls.at(placed.index).text) {
    if (MeasureMemo* memo = m_measure->Memo()) remembering.emplace(*memo, widgetMeasure);
  }
  TextMeasure& measure = remembering ? static_cast<TextMeasure&>(*remembering)
                                     : static_cast<TextMeasure&>(widgetMeasure);
  const FittedText fitted =
      m_fit->Fit(placed.index, text, m_zoom, m_offset.x(), m_offset.y(), measure);
  widget->setGeometry(ToQt(fitted.rect));
  if (m_fit->Rule(placed.index) != FitRule::None) SetStretch(widget, fitted.stretch);
  if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
    rich->setTabStopDistance(8 * rich->fontMetrics().horizontalAdvance(QLatin1Char('0')));
  }
}

// A field's text the program or the user replaced: drawn narrower where it is too long.
void QtDialogView::FitEditText(QLineEdit* edit) {
  const QVariant index = edit->property("ohmboxTemplateIndex");
  if (!index.isValid()) return;
  WidgetMeasure measure(*m_measure, edit);
  SetStretch(edit, m_fit
                       ->Fit(static_cast<std::size_t>(index.toInt()), edit->text().toStdString(),
                             m_zoom, m_offset.x(), m_offset.y(), measure)
                       .stretch);
}

void QtDialogView::PlaceWidget(QWidget* widget) {
  for (const Placed& placed : m_placed) {
    if (placed.widget == widget) Place(placed);
  }
}

// A top-level window: the zoom that fits the dialog into the window, the content centred.
void QtDialogView::FitToWindow() {
  const QSize base = BaseSize();
  if (base.isEmpty()) return;
  m_reservedRight =
      m_reservedBase <= 0
          ? 0
          : static_cast<int>(std::lround(static_cast<double>(m_root->width()) * m_reservedBase /
                                         (base.width() + m_reservedBase)));
  const QSize size = m_root->size() - QSize(m_reservedRight, 0);
  const double zoom = std::clamp(std::min(static_cast<double>(size.width()) / base.width(),
                                          static_cast<double>(size.height()) / base.height()),
                                 DialogWindow::kMinZoom, DialogWindow::kMaxZoom);
  const QPoint offset(
      std::max(0, (size.width() - static_cast<int>(std::lround(base.width() * zoom))) / 2),
      std::max(0, (size.height() - static_cast<int>(std::lround(base.height() * zoom))) / 2));
  SetZoom(zoom, offset);
}

void QtDialogView::SetReservedRight(int basePixels) {
  m_reservedBase = std::max(0, basePixels);
  FitToWindow();
}

QtDialogView::~QtDialogView() {
  m_dialog.SetView(nullptr);
  m_children.clear();
  m_childRoots.clear();
}

QWidget* QtDialogView::WidgetFor(int controlId) const {
  const auto it = m_widgets.find(controlId);
  return it != m_widgets.end() ? it->second : nullptr;
}

QtDialogView* QtDialogView::ChildView(const CDialog& child) const {
  for (const auto& view : m_children) {
    if (&view->Dialog() == &child) return view.get();
  }
  return nullptr;
}

QtDialogView* QtDialogView::ViewOf(const CDialog& dialog) {
  return dynamic_cast<QtDialogView*>(dialog.GetView());
}

bool QtDialogView::FindControlOf(QWidget* widget, CDialog** dialog, int* controlId) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant id = w->property(kControlProperty);
    if (!id.isValid()) continue;
    QWidget* root = w->parentWidget();
    while (root != nullptr && !root->property(kViewProperty).isValid()) root = root->parentWidget();
    if (root == nullptr) return false;
    auto* view = static_cast<QtDialogView*>(root->property(kViewProperty).value<void*>());
    *dialog = &view->m_dialog;
    *controlId = id.toInt();
    return true;
  }
  return false;
}

int QtDialogView::ControlIdOf(QObject* object) const {
  for (QObject* o = object; o != nullptr && o != m_root; o = o->parent()) {
    const QVariant id = o->property(kControlProperty);
    if (id.isValid()) return id.toInt();
  }
  return IDC_STATIC;
}

void QtDialogView::BuildControl(ControlState& control) {
  const ControlTemplate& tpl = *control.tpl;
  const int id = control.id();
  CDialog& dialog = m_dialog;
  QWidget* widget = nullptr;

  switch (tpl.kind) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(ToQt(tpl.text), m_root);
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, [&dialog, id] { dialog.UserClick(id); });
      widget = button;
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(ToQt(tpl.text), m_root);
      connect(box, &QCheckBox::clicked, this, [this, &dialog, id] {
        dialog.UserClick(id);
        ControlChanged(id, kChangeChecked);
      });
      widget = box;
      break;
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(ToQt(tpl.text), m_root);
      radio->setAutoExclusive(false);  // the model keeps the group exclusive
      connect(radio, &QRadioButton::clicked, this, [this, &dialog, id] {
        dialog.UserClick(id);
        ControlChanged(id, kChangeChecked);
      });
      widget = radio;
      break;
    }
    case ControlKind::GroupBox: {
      auto* group = new FrameBox(ToQt(tpl.text), m_root);
      group->setAlignment(ToQt(tpl.align));
      widget = group;
      break;
    }
    case ControlKind::Static: {
      auto* label = new ClickLabel(ToQt(tpl.text), m_root);
      label->setAlignment(ToQt(tpl.align) | Qt::AlignTop);
      label->setTextFormat(Qt::PlainText);
      if (tpl.notify) {
        connect(label, &ClickLabel::clicked, this, [&dialog, id] { dialog.UserClick(id); });
        if (CanTakeFocus(tpl)) {
          // A link reached with the keyboard shows the focus frame. Like any static text it
          // is reached by Tab only: a click opens it and leaves the focus where it was.
          label->setFocusPolicy(Qt::TabFocus);
        }
      } else if (id != IDC_STATIC) {
        // A label the program writes (a result): its text can be selected and copied.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::NoFocus);
      }
      widget = label;
      break;
    }
    case ControlKind::Edit: {
      if (tpl.multiLine) {
        auto* edit = new QPlainTextEdit(m_root);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, &dialog, id, edit] {
          if (!m_syncing) dialog.UserSetText(id, edit->toPlainText().toStdString());
        });
        widget = edit;
      } else {
        auto* edit = new QLineEdit(m_root);
        edit->setFrame(tpl.border);
        connect(edit, &QLineEdit::textEdited, this,
                [&dialog, id](const QString& text) { dialog.UserSetText(id, text.toStdString()); });
        // The selected range belongs to the model too: a rejected field is selected whole.
        auto keepSelection = [this, &dialog, id, edit] {
          ControlState* state = dialog.FindControl(id);
          // A greyed field's text may be selected for copying; the dialog's caret stays.
          if (state == nullptr || m_syncing || !state->enabled) return;
          if (edit->hasSelectedText()) {
            state->selStart = edit->selectionStart();
            state->selEnd = edit->selectionEnd();
          } else {
            state->selStart = state->selEnd = edit->cursorPosition();
          }
        };
        connect(edit, &QLineEdit::selectionChanged, this, keepSelection);
        connect(edit, &QLineEdit::cursorPositionChanged, this, keepSelection);
        widget = edit;
      }
      break;
    }
    case ControlKind::ComboBox: {
      auto* box = new QComboBox(m_root);
      connect(box, &QComboBox::activated, this,
              [&dialog, id](int index) { dialog.UserSelect(id, index); });
      widget = box;
      break;
    }
    case ControlKind::Picture: {
      auto* picture = new SvgPicture(PictureResource(tpl), m_root);
      if (tpl.notify) {
        connect(picture, &SvgPicture::clicked, this, [&dialog, id] { dialog.UserClick(id); });
      }
      widget = picture;
      break;
    }
    case ControlKind::RichEdit: {
      auto* text = new QTextEdit(m_root);
      text->setAcceptRichText(false);
      text->setLineWrapMode(QTextEdit::WidgetWidth);
      text->setVerticalScrollBarPolicy(tpl.vscroll ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
      text->setTabStopDistance(4 * text->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 2);
      connect(text, &QTextEdit::textChanged, this, [this, &dialog, id, text] {
        if (!m_syncing) dialog.UserSetText(id, text->toPlainText().toStdString());
      });
      widget = text;
      break;
    }
  }

  widget->setProperty(kControlProperty, id);
  const std::size_t index = m_placed.size();
  const bool singleLine = m_fit->Rule(index) == FitRule::Line;
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setWordWrap(!singleLine);
  // Its place in the template, for tools and tests (the stacking below reorders the widgets).
  widget->setProperty("ohmboxTemplateIndex", static_cast<int>(index));
  m_placed.push_back(Placed{widget, index});
  // A label of one line is placed once every control is there (it grows into free space).
  if (!singleLine) Place(m_placed.back());
  // Labels and pictures that report nothing let clicks through to what lies under them (a
  // label the program writes takes the mouse, to select its text).
  if ((tpl.kind == ControlKind::Static && !tpl.notify && id == IDC_STATIC) ||
      (tpl.kind == ControlKind::Picture && !tpl.notify)) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  widget->installEventFilter(this);
  if (!CanTakeFocus(tpl)) {
    widget->setFocusPolicy(Qt::NoFocus);
  } else if (tpl.kind == ControlKind::PushButton || tpl.kind == ControlKind::CheckBox ||
             tpl.kind == ControlKind::RadioButton) {
    widget->setFocusPolicy(Qt::StrongFocus);
  }
  if (m_dialog.CursorFor(id) == res::IDC_HAND) widget->setCursor(Qt::PointingHandCursor);
  if (m_dialog.TextColorFor(id)) {
    // A control with a text colour of its own is a link: it takes the palette's link colour,
    // which reads on the window in a light and a dark palette alike.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      const QColor link = palette.color(group, QPalette::Link);
      palette.setColor(group, QPalette::WindowText, link);
      palette.setColor(group, QPalette::ButtonText, link);
      palette.setColor(group, QPalette::Text, link);
    }
    widget->setPalette(palette);
  }
  if (id != IDC_STATIC) m_widgets[id] = widget;
  m_stacking.push_back(widget);
  Sync(control, widget, ~0u);
}

void QtDialogView::Sync(const ControlState& control, QWidget* widget, unsigned changes) {
  m_syncing = true;
  const QSignalBlocker blocker(widget);
  const QString text = ToQt(control.text);

  auto* line = qobject_cast<QLineEdit*>(widget);
  if ((changes & kChangeEnabled) && line == nullptr) widget->setEnabled(control.enabled);
  // A control shown from the start is shown with its dialog; only a change is made here.
  if ((changes & kChangeVisible) && (!control.visible || widget->isHidden()) &&
      (!control.visible || widget->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
    widget->setVisible(control.visible);
  }

  if (auto* edit = line) {
    const bool replaced = (changes & kChangeText) && edit->text() != text;
    if (replaced) {
      edit->setText(text);
      FitEditText(edit);
    }
    if (changes & (kChangeReadOnly | kChangeEnabled)) {
      ApplyFieldLook(edit, !control.enabled, control.readOnly);
    }
    // The caret and the selected range are the dialog's: a text the program writes shows from
    // its start (QLineEdit would put the caret at the end and scroll a long number's leading
    // digits out of a narrow field).
    if (replaced || (changes & kChangeSelection)) {
      if (control.selEnd > control.selStart) {
        edit->setSelection(control.selStart, control.selEnd - control.selStart);
      } else {
        edit->setCursorPosition(control.selStart);
      }
    }
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    if ((changes & kChangeText) && plain->toPlainText() != text) plain->setPlainText(text);
    if (changes & kChangeReadOnly) plain->setReadOnly(control.readOnly);
  } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
    if ((changes & kChangeText) && rich->toPlainText() != text) {
      rich->setPlainText(text);
      rich->moveCursor(QTextCursor::Start);
    }
    if (changes & kChangeReadOnly) {
      rich->setReadOnly(control.readOnly);
      // Read-only text can still be selected and copied with the mouse and the keyboard.
      if (control.readOnly) {
        rich->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      }
    }
  } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
    if (changes & kChangeItems) {
      box->clear();
      for (const std::string& item : control.items) box->addItem(ToQt(item));
    }
    if (changes & (kChangeSelection | kChangeItems)) box->setCurrentIndex(control.selection);
  } else if (auto* check = qobject_cast<QAbstractButton*>(widget)) {
    if ((changes & kChangeText) && check->text() != text) {
      check->setText(text);
      PlaceWidget(check);
    }
    if ((changes & kChangeChecked) && check->isCheckable() &&
        check->isChecked() != (control.checked != 0)) {
      check->setChecked(control.checked != 0);
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    if ((changes & kChangeText) && group->title() != text) group->setTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    if ((changes & kChangeText) && label->text() != text) {
      label->setText(text);
      PlaceWidget(label);
    }
  }
  m_syncing = false;
}

void QtDialogView::ControlChanged(int controlId, unsigned changes) {
  const ControlState* control = m_dialog.FindControl(controlId);
  QWidget* widget = WidgetFor(controlId);
  if (control != nullptr && widget != nullptr) Sync(*control, widget, changes);
  // A label, a unit list or a field shown or hidden may rename the fields beside it: named
  // again once the handler that changed them has finished.
  const bool renames =
      (changes & kChangeVisible) || (control != nullptr && control->kind() != ControlKind::Edit &&
                                     (changes & (kChangeText | kChangeSelection)));
  if (renames && !m_namingQueued) {
    m_namingQueued = true;
    QTimer::singleShot(0, m_root, [this] { NameFields(); });
  }
}

// What a screen reader says for each field: its label and unit ("R1, Ω"), not "edit".
void QtDialogView::NameFields() {
  m_namingQueued = false;
  for (const FieldName& field : FieldAccessibleNames(m_dialog)) {
    if (QWidget* widget = WidgetFor(field.controlId)) {
      widget->setAccessibleName(ToQt(field.name));
    }
  }
}

void QtDialogView::WindowChanged() {
  if (m_dialog.GetParent() != nullptr) {
    m_root->setGeometry(Scaled(ToQt(m_dialog.GetWindowRect())));
    m_root->setVisible(m_dialog.IsWindowVisible());
    if (QtDialogView* parent = ViewOf(*m_dialog.GetParent())) parent->ShowCurrentPage();
    return;
  }
  m_root->setWindowTitle(ToQt(m_dialog.GetWindowText()));
}

void QtDialogView::FocusControl(int controlId) {
  QWidget* widget = WidgetFor(controlId);
  if (widget == nullptr || widget->hasFocus()) return;
  widget->setFocus(Qt::OtherFocusReason);
}

QString QtDialogView::ShownPageText() const {
  for (CDialog* child : m_dialog.Children()) {
    if (child->IsWindowVisible()) return QString::fromStdString(PageText(*child));
  }
  return QString::fromStdString(PageText(m_dialog));
}

void QtDialogView::CopyShownPage() const { QGuiApplication::clipboard()->setText(ShownPageText()); }

QtDialogView& QtDialogView::TopView() {
  QtDialogView* top = this;
  for (CDialog* d = &m_dialog; d->GetParent() != nullptr; d = d->GetParent()) {
    if (QtDialogView* parent = ViewOf(*d->GetParent())) top = parent;
  }
  return *top;
}

void QtDialogView::AddCopyPage(QMenu& menu) const {
  QAction* copy = menu.addAction(QStringLiteral("复制本页"), this, &QtDialogView::CopyShownPage);
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

// The edit menu of a field or of a result, with the page command after it.
void QtDialogView::ShowContextMenu(QWidget* widget, const QPoint& globalPosition) {
  std::unique_ptr<QMenu> menu;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    menu.reset(edit->createStandardContextMenu());
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    menu.reset(plain->createStandardContextMenu());
  } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
    menu.reset(rich->createStandardContextMenu());
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    menu = std::make_unique<QMenu>(label);
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), label, [label] {
      QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText()
                                                                     : label->text());
    });
  } else {
    menu = std::make_unique<QMenu>(widget);
  }
  if (!menu->isEmpty()) menu->addSeparator();
  TopView().AddCopyPage(*menu);
  menu->exec(globalPosition);
}

void QtDialogView::ShowSystemMenu(const QPoint& globalPosition) {
  const auto& items = m_dialog.GetSystemMenu();
  QMenu menu(m_root);
  AddCopyPage(menu);
  if (!items.empty()) menu.addSeparator();
  for (const MenuItem& item : items) {
    if (item.command == 0) {
      if (&item != &items.front()) menu.addSeparator();
      continue;
    }
    const unsigned command = item.command;
    CDialog& dialog = m_dialog;
    menu.addAction(ToQt(item.text), [&dialog, command] { dialog.UserSysCommand(command); });
  }
  menu.exec(globalPosition);
}

bool QtDialogView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == m_root && m_dialog.GetParent() == nullptr) {
    FitToWindow();
    return false;
  }
  // A click on a greyed field places no caret there (a drag still selects text to copy).
  if (event->type() == QEvent::MouseButtonRelease && watched->property(kGreyedProperty).toBool()) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const ControlState* state = m_dialog.FindControl(ControlIdOf(watched));
    if (edit != nullptr && state != nullptr) {
      QTimer::singleShot(0, edit, [edit, start = state->selStart] {
        if (!edit->hasSelectedText()) edit->setCursorPosition(start);
      });
    }
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt+Space opens the window menu, where a Linux desktop has no room for our entries.
    if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::AltModifier)) {
      const QtDialogView* top = this;
      for (CDialog* d = &m_dialog; d->GetParent() != nullptr; d = d->GetParent()) {
        if (QtDialogView* parent = ViewOf(*d->GetParent())) top = parent;
      }
      const_cast<QtDialogView*>(top)->ShowSystemMenu(top->m_root->mapToGlobal(QPoint(0, 0)));
      return true;
    }
    // A key the focused control did not take travels up to the dialog's own widget; it has
    // been through the model already.
    if (watched == m_root && QApplication::focusWidget() != m_root) return false;
    if (const auto dialogKey = DialogKey(*key)) {
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
      return m_dialog.UserKey(ControlIdOf(watched), *dialogKey);
    }
    return false;
  }
  if (event->type() == QEvent::ContextMenu) {
    const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
    if (watched == m_root && m_dialog.GetParent() == nullptr) {
      ShowSystemMenu(at);
      return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool field = qobject_cast<QLineEdit*>(watched) != nullptr ||
                       qobject_cast<QPlainTextEdit*>(watched) != nullptr ||
                       qobject_cast<QTextEdit*>(watched) != nullptr ||
                       qobject_cast<QLabel*>(watched) != nullptr || watched == m_root;
    if (widget != nullptr && field) {
      ShowContextMenu(widget, at);
      return true;
    }
  }
  return false;
}

bool ShownEnabled(const QWidget* widget) {
  return widget->isEnabled() && !widget->property(kGreyedProperty).toBool();
}

bool ShownReadOnly(const QLineEdit* edit) {
  const QVariant readOnly = edit->property(kReadOnlyProperty);
  return readOnly.isValid() ? readOnly.toBool() : edit->isReadOnly();
}

DialogWindow::DialogWindow(CDialog& dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog) {
  const ohm::DialogStyle& style = dialog.Template().style;
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (style.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (style.topmost) flags |= Qt::WindowStaysOnTopHint;
  flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
  const PixelRect size = dialog.GetWindowRect();
  resize(size.Width(), size.Height());
  setMinimumSize(static_cast<int>(std::ceil(size.Width() * kMinZoom)),
                 static_cast<int>(std::ceil(size.Height() * kMinZoom)));
  setSizeGripEnabled(false);
  auto addShortcut = [this](const QKeySequence& keys, auto action) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomStep(+1); });
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { ZoomStep(+1); });
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { ZoomStep(-1); });
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { ZoomTo(1.0); });
  addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] {
    if (const QtDialogView* view = QtDialogView::ViewOf(m_dialog)) view->CopyShownPage();
  });
}

void DialogWindow::ZoomTo(double zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  const PixelRect base = m_dialog.GetWindowRect();
  const QtDialogView* view = QtDialogView::ViewOf(m_dialog);
  // The engineering panel's pane, if shown, scales with the page.
  QSize size(static_cast<int>(std::lround(
                 (base.Width() + (view != nullptr ? view->ReservedRightBase() : 0)) * zoom)),
             static_cast<int>(std::lround(base.Height() * zoom)));
  if (QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size());
  if (isMaximized() || isFullScreen()) showNormal();
  resize(size);
}

void DialogWindow::ZoomStep(int direction) {
  static constexpr double kSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};
  const QtDialogView* view = QtDialogView::ViewOf(m_dialog);
  const double now = view != nullptr ? view->Zoom() : 1.0;
  double next = now;
  if (direction > 0) {
    for (const double step : kSteps) {
      if (step > now + 0.01) {
        next = step;
        break;
      }
    }
  } else {
    for (const double step : kSteps) {
      if (step < now - 0.01) next = step;
    }
  }
  ZoomTo(next);
}

void DialogWindow::reject() {
  // The close box, Alt+F4 and the window manager's Close: the dialog's cancel decides.
  m_dialog.OnCancel();
}

}  // namespace ohm::qt
