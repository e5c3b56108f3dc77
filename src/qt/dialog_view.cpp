#include "qt/dialog_view.h"

#include <QApplication>
#include <QCheckBox>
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
#include <QSignalBlocker>
#include <QTextEdit>

#include "qt/font_map.h"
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

// A read-only edit looks like a window-coloured line, as desktop toolkits draw them.
void ApplyReadOnlyLook(QWidget* widget, bool readOnly) {
  QPalette palette = widget->palette();
  const QPalette base = QApplication::palette(widget);
  palette.setColor(QPalette::Base,
                   readOnly ? base.color(QPalette::Window) : base.color(QPalette::Base));
  widget->setPalette(palette);
}

}  // namespace

QtDialogView::QtDialogView(CDialog& dialog, QWidget* root) : m_dialog(dialog), m_root(root) {
  m_root->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(this)));
  m_root->setFont(TemplateFont(dialog.Template().fontFace, dialog.Template().fontPoints));
  m_root->installEventFilter(this);
  for (ControlState& control : m_dialog.Controls()) BuildControl(control);
  // Stacking as dialog managers do it: the first control in the tab order on top, and group
  // boxes beneath everything, since a frame only surrounds the controls it groups.
  for (auto it = m_stacking.rbegin(); it != m_stacking.rend(); ++it) {
    if (qobject_cast<QGroupBox*>(*it) == nullptr) (*it)->raise();
  }
  m_stacking.clear();
  m_dialog.SetView(this);

  // A page's widgets are built when it is first shown: the model of every page exists from
  // the start, and the window opens without drawing twenty pages nobody has looked at yet.
  for (CDialog* child : m_dialog.Children()) {
    if (child->IsWindowVisible()) BuildChild(*child);
  }
  if (m_dialog.GetParent() == nullptr) WindowChanged();
}

QtDialogView& QtDialogView::BuildChild(CDialog& child) {
  QWidget* holder = WidgetFor(child.GetParentControlId());
  auto childRoot = std::make_unique<QWidget>(holder != nullptr ? holder : m_root);
  childRoot->hide();
  m_children.push_back(std::make_unique<QtDialogView>(child, childRoot.get()));
  m_childRoots.push_back(std::move(childRoot));
  m_children.back()->WindowChanged();
  return *m_children.back();
}

void QtDialogView::ChildWindowChanged(CDialog& child) {
  if (ChildView(child) == nullptr && child.IsWindowVisible()) BuildChild(child);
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
      auto* group = new QGroupBox(ToQt(tpl.text), m_root);
      group->setAlignment(ToQt(tpl.align));
      widget = group;
      break;
    }
    case ControlKind::Static: {
      auto* label = new ClickLabel(ToQt(tpl.text), m_root);
      label->setWordWrap(true);
      label->setAlignment(ToQt(tpl.align) | Qt::AlignTop);
      label->setTextFormat(Qt::PlainText);
      if (tpl.notify) {
        connect(label, &ClickLabel::clicked, this, [&dialog, id] { dialog.UserClick(id); });
        if (CanTakeFocus(tpl)) {
          // A link reached with the keyboard is shaded, so the user sees where the focus is.
          // Like any static text it is reached by Tab only: a click opens it and leaves the
          // focus where it was.
          label->setFocusPolicy(Qt::TabFocus);
          label->setStyleSheet(QStringLiteral("QLabel:focus { background-color: #d8e2f4; }"));
        }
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
        auto keepSelection = [&dialog, id, edit] {
          ControlState* state = dialog.FindControl(id);
          if (state == nullptr) return;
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
  widget->setGeometry(ToQt(m_dialog.MapDialogRect(tpl.rect)));
  // Labels and pictures that report nothing let clicks through to what lies under them.
  if ((tpl.kind == ControlKind::Static || tpl.kind == ControlKind::Picture) && !tpl.notify) {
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
  if (const auto color = m_dialog.TextColorFor(id)) {
    QPalette palette = widget->palette();
    const QColor qcolor(color->red, color->green, color->blue);
    palette.setColor(QPalette::WindowText, qcolor);
    palette.setColor(QPalette::ButtonText, qcolor);
    palette.setColor(QPalette::Text, qcolor);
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

  if (changes & kChangeEnabled) widget->setEnabled(control.enabled);
  if (changes & kChangeVisible) widget->setVisible(control.visible);

  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const bool replaced = (changes & kChangeText) && edit->text() != text;
    if (replaced) edit->setText(text);
    if (changes & kChangeReadOnly) {
      edit->setReadOnly(control.readOnly);
      ApplyReadOnlyLook(edit, control.readOnly);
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
    if ((changes & kChangeText) && check->text() != text) check->setText(text);
    if ((changes & kChangeChecked) && check->isCheckable() &&
        check->isChecked() != (control.checked != 0)) {
      check->setChecked(control.checked != 0);
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    if ((changes & kChangeText) && group->title() != text) group->setTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    if ((changes & kChangeText) && label->text() != text) label->setText(text);
  }
  m_syncing = false;
}

void QtDialogView::ControlChanged(int controlId, unsigned changes) {
  const ControlState* control = m_dialog.FindControl(controlId);
  QWidget* widget = WidgetFor(controlId);
  if (control != nullptr && widget != nullptr) Sync(*control, widget, changes);
}

void QtDialogView::WindowChanged() {
  if (m_dialog.GetParent() != nullptr) {
    m_root->setGeometry(ToQt(m_dialog.GetWindowRect()));
    m_root->setVisible(m_dialog.IsWindowVisible());
    return;
  }
  m_root->setWindowTitle(ToQt(m_dialog.GetWindowText()));
}

void QtDialogView::FocusControl(int controlId) {
  QWidget* widget = WidgetFor(controlId);
  if (widget == nullptr || widget->hasFocus()) return;
  widget->setFocus(Qt::OtherFocusReason);
}

void QtDialogView::ShowSystemMenu(const QPoint& globalPosition) {
  const auto& items = m_dialog.GetSystemMenu();
  if (items.empty()) return;
  QMenu menu(m_root);
  for (const MenuItem& item : items) {
    if (item.command == 0) {
      menu.addSeparator();
      continue;
    }
    const unsigned command = item.command;
    CDialog& dialog = m_dialog;
    menu.addAction(ToQt(item.text), [&dialog, command] { dialog.UserSysCommand(command); });
  }
  menu.exec(globalPosition);
}

bool QtDialogView::eventFilter(QObject* watched, QEvent* event) {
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
  if (event->type() == QEvent::ContextMenu && watched == m_root &&
      m_dialog.GetParent() == nullptr) {
    ShowSystemMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return false;
}

DialogWindow::DialogWindow(CDialog& dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog) {
  const DialogStyle& style = dialog.Template().style;
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (style.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (style.topmost) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  const PixelRect size = dialog.GetWindowRect();
  setFixedSize(size.Width(), size.Height());
}

void DialogWindow::reject() {
  // The close box, Alt+F4 and the window manager's Close: the dialog's cancel decides.
  m_dialog.OnCancel();
}

}  // namespace ohm::qt
