// End to end in the real window: every scenario of scenarios.jsonl is played twice, once by the
// scenario runner on the headless model and once by a user on the real main window (mouse
// clicks at the centre of each control, typing on the keyboard, list items picked in the
// popup, message boxes read and closed with Enter). What the widgets show afterwards must be
// what the runner answers: every numbered control's text, enabled, visible and checked state,
// the messages in their order, the shell requests, the page shown and the focus.
//
// Input goes through the window system layer (QTest's QWindow overloads), so Qt hit-tests
// every click and delivers every key to the focus widget, as for a real user.
//
// OHMBOX_E2E_CASES=tests/cases plays the page case tables in the window instead (slower), and
// OHMBOX_E2E_ARTIFACTS=DIR saves the screenshots of the scenarios marked "shot".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "dialog/win_app.h"
#include "drive/scenario_engine.h"
#include "qt/dialog_view.h"
#include "qt/qt_host.h"
#include "qt/widgets.h"

namespace ohm::test {
namespace {

using nlohmann::json;

// ---- The shared scenarios -------------------------------------------------------------------

struct Scenario {
  std::string file;
  int line = 0;
  std::string name;
  json scenario;
};

void PrintTo(const Scenario& s, std::ostream* os) {
  *os << s.file << ":" << s.line << " " << s.name;
}

std::vector<Scenario> LoadFile(const std::filesystem::path& path) {
  std::vector<Scenario> scenarios;
  std::ifstream in(path);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (text.find_first_not_of(" \t\r") == std::string::npos || text.rfind("//", 0) == 0) continue;
    Scenario s{path.filename().string(), number, "line " + std::to_string(number), json()};
    try {
      s.scenario = json::parse(text);
      s.name = s.scenario.value("name", s.name);
      // Both players take the steps by number: names resolve as the runner resolves them.
      s.scenario = drive::WithControlNumbers(s.scenario);
    } catch (const json::exception&) {
      s.name = "unparsable line " + std::to_string(number);
    } catch (const drive::ScenarioError& error) {
      s.name += std::string(": ") + error.what();
      s.scenario = json();
    }
    scenarios.push_back(std::move(s));
  }
  return scenarios;
}

// The navigation control of every page a user can reach, found by clicking each control of
// the main window on the model: a control shows a page when it shows the same one whichever
// page was shown before.
std::map<int, int> NavigationControls() {
  HeadlessHost host;
  CMainDlg main;
  main.InitWindow();
  std::map<int, int> controls;
  auto shownAfterClick = [&main](int id, int before) {
    main.ShowPage(before);
    main.UserClick(id);
    return main.VisiblePage()->GetTemplateId();
  };
  for (const ControlState& control : main.Controls()) {
    if (control.id() == IDC_STATIC || control.id() == CMainDlg::IDC_FEEDBACK) continue;
    const int page = shownAfterClick(control.id(), CInfoPage::IDD);
    if (page == shownAfterClick(control.id(), CHelpPage::IDD)) controls.emplace(page, control.id());
  }
  return controls;
}

// The shared list. With OHMBOX_E2E_CASES naming a folder of case tables (with its subfolders,
// one per page group), those are played instead, each behind its page's navigation control
// (cases of the main window itself, of pages no control reaches, with window-menu steps and
// with steps that set the engineering panel's own inputs, which the runner's panel takes, are
// left out).
std::vector<Scenario> LoadScenarios() {
  const char* casesFolder = std::getenv("OHMBOX_E2E_CASES");
  if (casesFolder == nullptr || *casesFolder == '\0') return LoadFile(OHMBOX_E2E_SCENARIOS);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(casesFolder)) {
    if (entry.path().extension() == ".jsonl") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  const std::map<int, int> navigation = NavigationControls();
  std::vector<Scenario> scenarios;
  for (const auto& path : files) {
    for (Scenario& s : LoadFile(path)) {
      if (!s.scenario.is_object()) continue;
      const auto nav = navigation.find(s.scenario.value("page", 0));
      json steps = s.scenario.value("steps", json::array());
      const bool usesMenu = std::any_of(steps.begin(), steps.end(), [](const json& step) {
        return step.is_object() &&
               (step.contains("menu") || step.contains("panel") || step.contains("select_set"));
      });
      if (nav == navigation.end() || usesMenu) continue;
      steps.insert(steps.begin(), json{{"nav", nav->second}});
      s.scenario["steps"] = steps;
      scenarios.push_back(std::move(s));
    }
  }
  return scenarios;
}

// ---- The desktop host, recording what leaves the program ------------------------------------

class E2eHost : public qt::QtHost {
 public:
  void StartCalculator() override {
    shell.push_back(json{{"verb", "run"}, {"target", "calculator"}});
  }
  void OpenUrl(const std::string& url) override {
    shell.push_back(json{{"verb", "open"}, {"target", url}});
  }
  json shell = json::array();
};

E2eHost* g_host = nullptr;

struct SeenMessage {
  QString text;
  QString caption;
  int buttons = 0;
  bool hasIcon = false;
};

// Closes what pops up over the main window the way a user does: a message box is read and
// closed with Enter on its OK button; any other modal window is closed with Esc.
class ModalWatcher : public QObject {
 public:
  ModalWatcher() {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::Poll);
    m_timer.start();
  }
  std::vector<SeenMessage> messages;
  std::vector<std::string> problems;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal->windowHandle() == nullptr) return;
    if (modal != m_current) {
      m_current = modal;
      m_attempts = 0;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages.push_back(SeenMessage{box->text(), box->windowTitle(),
                                       static_cast<int>(box->buttons().size()),
                                       box->icon() != QMessageBox::NoIcon});
      }
    }
    // A key goes to the window's focus widget: OK in a message box, the dialog otherwise.
    if (m_attempts++ < 20) {
      const bool isBox = qobject_cast<QMessageBox*>(modal) != nullptr;
      QTest::keyClick(modal->windowHandle(), isBox ? Qt::Key_Return : Qt::Key_Escape);
      return;
    }
    problems.push_back("a modal window did not close on its key: " +
                       modal->windowTitle().toStdString());
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
  }

  QTimer m_timer;
  QPointer<QWidget> m_current;
  int m_attempts = 0;
};

// ---- The user at the real window ------------------------------------------------------------

std::string Describe(const json& step) {
  return step.dump(-1, ' ', false, json::error_handler_t::replace);
}

class WindowUser {
 public:
  WindowUser(CMainDlg& main, qt::DialogWindow& window, CDialog& dialog)
      : m_main(main), m_window(window), m_dialog(dialog) {}

  std::vector<std::string> problems;
  std::set<std::size_t> refused;
  bool lastFocusWasBlur = false;  // the last step that moved the focus left an edit
  // Edits whose caret the user placed where the runner does not: clicked into without typing
  // (the caret goes where the pointer was), or reached by the Tab that leaves an edit.
  std::set<int> caretByUser;

  void Run(const json& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      m_index = i;
      EnsureActive();
      if (!Perform(steps[i])) refused.insert(i);
      Settle();
    }
    EnsureActive();
    Settle();
  }

 private:
  void Problem(const std::string& what) {
    problems.push_back("step " + std::to_string(m_index) + ": " + what);
  }

  // After a message box the window manager (or its absence) decides who is active; a user's
  // next click on the window activates it again.
  void EnsureActive() {
    if (m_window.isActiveWindow()) return;
    m_window.activateWindow();
    if (!QTest::qWaitForWindowActive(&m_window, 2000))
      Problem("the main window could not be activated");
  }

  static void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }

  QWindow* Window() const { return m_window.windowHandle(); }

  QWidget* Widget(CDialog& dialog, int id) {
    qt::QtDialogView* view = qt::QtDialogView::ViewOf(dialog);
    return view != nullptr ? view->WidgetFor(id) : nullptr;
  }

  // What a user sees: the widget is on screen and not greyed.
  static bool Reachable(QWidget* widget) {
    return widget != nullptr && widget->isVisible() && qt::ShownEnabled(widget);
  }

  // A left click at the centre of the widget, hit-tested by Qt. The widget under the pointer
  // must be the target (or a part of it): otherwise something covers it.
  bool ClickCentre(QWidget* target, int id) {
    const QPoint point = target->mapTo(&m_window, target->rect().center());
    QWidget* hit = m_window.childAt(point);
    if (hit != target && !target->isAncestorOf(hit)) {
      int hitId = 0;
      CDialog* hitDialog = nullptr;
      qt::QtDialogView::FindControlOf(hit, &hitDialog, &hitId);
      Problem("the centre of control " + std::to_string(id) + " is covered by " +
              (hit != nullptr
                   ? std::string(hit->metaObject()->className()) + " " + std::to_string(hitId)
                   : std::string("nothing")));
      return false;
    }
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
  }

  void TypeText(const QString& text) {
    for (const QChar c : text) {
      const char ascii = c.toLatin1();
      if (c.unicode() < 0x7F && c.unicode() >= 0x20) {
        QTest::keyClick(Window(), ascii);
      } else {
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  bool Perform(const json& step) {
    if (step.contains("nav")) return Click(m_main, step["nav"].get<int>());
    if (step.contains("click")) return Click(m_dialog, step["click"].get<int>());
    if (step.contains("set")) return Set(step["set"].get<int>(), step["value"].get<std::string>());
    if (step.contains("select")) return Select(step["select"].get<int>(), step["index"].get<int>());
    if (step.contains("blur")) return Blur(step["blur"].get<int>());
    if (step.contains("key")) return Key(step);
    Problem("a step the window user cannot play: " + Describe(step));
    return false;
  }

  // A button, check box, radio button or link. A click on a greyed control is still a click;
  // it just does nothing.
  bool Click(CDialog& dialog, int id) {
    QWidget* widget = Widget(dialog, id);
    if (widget == nullptr || !widget->isVisible()) return false;
    const bool isButton = qobject_cast<QAbstractButton*>(widget) != nullptr;
    const bool enabled = qt::ShownEnabled(widget);
    ClickCentre(widget, id);
    if (enabled && isButton) NoteFocus(false);
    return enabled && (isButton || IsNotifying(dialog, id));
  }

  static bool IsNotifying(CDialog& dialog, int id) {
    const ControlState* state = dialog.FindControl(id);
    return state != nullptr && state->tpl->notify &&
           (state->kind() == ControlKind::Static || state->kind() == ControlKind::Picture);
  }

  void NoteFocus(bool blur) { lastFocusWasBlur = blur; }

  static bool IsReadOnly(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return qt::ShownReadOnly(line);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return plain->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(widget)) return rich->isReadOnly();
    return true;
  }

  bool Set(int id, const std::string& value) {
    QWidget* widget = Widget(m_dialog, id);
    if (widget == nullptr || !widget->isVisible()) return false;
    // A greyed field is clicked in vain; a read-only one looks like a label and is left alone.
    if (!qt::ShownEnabled(widget)) {
      ClickCentre(widget, id);
      return false;
    }
    if (IsReadOnly(widget)) return false;
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit == nullptr) {
      Problem("control " + std::to_string(id) + " takes typing but is not a one-line edit");
      return false;
    }
    if (!ClickCentre(edit, id)) return false;
    NoteFocus(false);
    if (QApplication::focusWidget() != edit) {
      Problem("a click on edit " + std::to_string(id) + " did not give it the focus");
      return true;
    }
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    if (value.empty()) {
      QTest::keyClick(Window(), Qt::Key_Delete);
    } else {
      TypeText(QString::fromStdString(value));
    }
    const ControlState* state = m_dialog.FindControl(id);
    if (edit->text() != QString::fromStdString(value) || state->text != value) {
      Problem("typed \"" + value + "\" into " + std::to_string(id) + ", the edit shows \"" +
              edit->text().toStdString() + "\" and the model holds \"" + state->text + "\"");
    }
    return true;
  }

  bool Select(int id, int index) {
    auto* box = qobject_cast<QComboBox*>(Widget(m_dialog, id));
    if (box == nullptr) {
      Problem("control " + std::to_string(id) + " is not a drop-down list");
      return false;
    }
    if (!box->isVisible()) return false;
    if (!qt::ShownEnabled(box)) {
      ClickCentre(box, id);
      return false;
    }
    if (QApplication::focusWidget() == box && box->currentIndex() >= 0 &&
        box->currentIndex() != index) {
      // Reached with the keyboard: the arrow keys step through the items.
      for (int at = box->currentIndex(); at < index; ++at) QTest::keyClick(Window(), Qt::Key_Down);
      for (int at = box->currentIndex(); at > index; --at) QTest::keyClick(Window(), Qt::Key_Up);
      CheckPicked(box, id, index);
      return true;
    }
    if (QApplication::focusWidget() == box) {
      QTest::keyClick(Window(), Qt::Key_F4);  // the keyboard opens the popup
    } else {
      if (!ClickCentre(box, id)) return false;
      NoteFocus(false);
    }
    Settle();
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr || popup->windowHandle() == nullptr) {
      Problem("a click on list " + std::to_string(id) + " opened no popup");
      return true;
    }
    // Walk from the highlighted item to the wanted one, then take it with Enter.
    int at = box->currentIndex();
    if (at < 0) {
      QTest::keyClick(popup->windowHandle(), Qt::Key_Down);
      at = 0;
    }
    for (; at < index; ++at) QTest::keyClick(popup->windowHandle(), Qt::Key_Down);
    for (; at > index; --at) QTest::keyClick(popup->windowHandle(), Qt::Key_Up);
    QTest::keyClick(popup->windowHandle(), Qt::Key_Return);
    Settle();
    if (QApplication::activePopupWidget() != nullptr)
      Problem("the popup of " + std::to_string(id) + " stayed open");
    CheckPicked(box, id, index);
    return true;
  }

  void CheckPicked(QComboBox* box, int id, int index) {
    Settle();
    const ControlState* state = m_dialog.FindControl(id);
    if (box->currentIndex() != index || state->selection != index) {
      Problem("picked item " + std::to_string(index) + " of " + std::to_string(id) +
              ", the list shows " + std::to_string(box->currentIndex()) + " and the model holds " +
              std::to_string(state->selection));
    }
  }

  bool Blur(int id) {
    auto* edit = qobject_cast<QLineEdit*>(Widget(m_dialog, id));
    if (edit == nullptr || !Reachable(edit)) return false;
    if (QApplication::focusWidget() != edit && !ClickCentre(edit, id)) return false;
    // The focus moves on and the edit is left. The control Tab reaches gets its text selected,
    // which the runner's blur does not do: its caret is not compared.
    std::map<int, std::pair<int, int>> before;
    for (const ControlState& control : m_dialog.Controls())
      before[control.id()] = {control.selStart, control.selEnd};
    QTest::keyClick(Window(), Qt::Key_Tab);
    NoteFocus(true);
    for (const ControlState& control : m_dialog.Controls()) {
      if (before[control.id()] != std::make_pair(control.selStart, control.selEnd))
        caretByUser.insert(control.id());
    }
    return true;
  }

  bool Key(const json& step) {
    static const std::pair<const char*, Qt::Key> kKeys[] = {
        {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape}, {"F1", Qt::Key_F1},
        {"F12", Qt::Key_F12},      {"Tab", Qt::Key_Tab},    {"BackTab", Qt::Key_Backtab},
        {"Space", Qt::Key_Space},
    };
    const std::string name = step["key"].get<std::string>();
    Qt::Key key = Qt::Key_unknown;
    for (const auto& [keyName, qtKey] : kKeys) {
      if (name == keyName) key = qtKey;
    }
    if (key == Qt::Key_unknown) {
      Problem("unknown key " + name);
      return false;
    }
    if (step.contains("at")) {
      const int id = step["at"].get<int>();
      QWidget* widget = Widget(m_dialog, id);
      if (!Reachable(widget) || widget->focusPolicy() == Qt::NoFocus) return false;
      if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        if (QApplication::focusWidget() != widget) {
          if (!ClickCentre(widget, id)) return false;
          NoteFocus(false);
          caretByUser.insert(id);
        }
      } else {
        widget->setFocus(Qt::TabFocusReason);  // a click would press it: the user tabs there
        NoteFocus(false);
      }
      Settle();
      if (QApplication::focusWidget() != widget)
        Problem("control " + std::to_string(id) + " did not take the focus");
    }
    QTest::keyClick(Window(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    return true;
  }

  CMainDlg& m_main;
  qt::DialogWindow& m_window;
  CDialog& m_dialog;
  std::size_t m_index = 0;
};

// ---- What the widgets show ------------------------------------------------------------------

struct Shown {
  std::string text;
  bool enabled = false;
  bool visible = false;
  bool checked = false;
  bool readOnly = false;
  int selection = -1;
};

Shown ShownBy(QWidget* widget, QWidget* pageRoot) {
  Shown shown;
  shown.enabled = qt::ShownEnabled(widget);
  shown.visible = widget->isVisibleTo(pageRoot);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    shown.text = edit->text().toStdString();
    shown.readOnly = qt::ShownReadOnly(edit);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    shown.text = plain->toPlainText().toStdString();
    shown.readOnly = plain->isReadOnly();
  } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
    shown.text = rich->toPlainText().toStdString();
    shown.readOnly = rich->isReadOnly();
  } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
    shown.text = box->currentText().toStdString();
    shown.selection = box->currentIndex();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    shown.text = button->text().toStdString();
    shown.checked = button->isCheckable() && button->isChecked();
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    shown.text = group->title().toStdString();
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    shown.text = label->text().toStdString();
  }
  return shown;
}

std::string Quote(const std::string& text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

class EndToEnd : public testing::TestWithParam<Scenario> {};

TEST_P(EndToEnd, TheWindowShowsWhatTheRunnerAnswers) {
  const Scenario& s = GetParam();
  SCOPED_TRACE(s.file + ":" + std::to_string(s.line) + " " + s.name);
  ASSERT_TRUE(s.scenario.is_object()) << "the line is not a JSON object";
  const json& steps = s.scenario.value("steps", json::array());
  const int pageId = s.scenario.value("page", 0);
  ASSERT_NE(pageId, CMainDlg::IDD) << "a scenario addresses a page";
  ASSERT_FALSE(steps.empty());
  ASSERT_TRUE(steps[0].contains("nav")) << "the first step clicks the page's navigation button";

  // The runner's answer, on its own model, before the window exists.
  const json answer = drive::RunScenario(s.scenario);
  ASSERT_FALSE(answer.contains("error")) << answer.dump();

  g_host->shell = json::array();
  std::vector<int> modals;
  g_host->onModalShown = [&modals](CDialog& dialog, QWidget&) {
    modals.push_back(dialog.GetTemplateId());
  };
  ModalWatcher watcher;

  CMainDlg main;
  main.InitWindow();
  qt::DialogWindow window(main, nullptr);
  qt::QtDialogView view(main, &window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  CDialog* dialog = main.FindPage(pageId);
  ASSERT_NE(dialog, nullptr) << "no page " << pageId;

  WindowUser user(main, window, *dialog);
  user.Run(steps);
  g_host->onModalShown = nullptr;

  std::ostringstream mismatches;
  for (const std::string& problem : user.problems) mismatches << "  " << problem << '\n';
  for (const std::string& problem : watcher.problems) mismatches << "  " << problem << '\n';

  // The page the user reached, and the page the runner shows.
  const CDialog* visible = main.VisiblePage();
  qt::QtDialogView* pageView = view.ChildView(*dialog);
  int shownOnScreen = 0;
  for (CDialog* page : main.Pages()) {
    qt::QtDialogView* v = view.ChildView(*page);
    if (v != nullptr && v->Root()->isVisible()) shownOnScreen = page->GetTemplateId();
  }
  if (json(shownOnScreen) != answer["shown"]) {
    mismatches << "  page shown: window " << shownOnScreen << ", runner " << answer["shown"]
               << '\n';
  }
  if (visible == nullptr || visible->GetTemplateId() != shownOnScreen) {
    mismatches << "  the window's model shows another page than its widgets\n";
  }

  // Every numbered control of the page.
  if (pageView == nullptr) {
    mismatches << "  the page's widgets were never built\n";
  } else {
    for (const auto& [key, expected] : answer["controls"].items()) {
      const int id = std::stoi(key);
      QWidget* widget = pageView->WidgetFor(id);
      if (widget == nullptr) {
        mismatches << "  control " << id << ": no widget\n";
        continue;
      }
      const Shown shown = ShownBy(widget, pageView->Root());
      const ControlState* model = dialog->FindControl(id);
      auto report = [&](const char* what, const std::string& window, const std::string& runner,
                        const std::string& windowModel) {
        mismatches << "  control " << id << " " << what << ": window " << window << ", runner "
                   << runner << " (the window's model: " << windowModel << ")\n";
      };
      const auto yes = [](bool b) { return std::string(b ? "true" : "false"); };
      const bool isList = model->kind() == ControlKind::ComboBox;
      const bool isPicture = model->kind() == ControlKind::Picture;
      if (!isPicture && shown.text != expected["text"].get<std::string>()) {
        report("text", Quote(shown.text), expected["text"].dump(), Quote(model->text));
      }
      if (shown.enabled != expected["enabled"].get<bool>()) {
        report("enabled", yes(shown.enabled), expected["enabled"].dump(), yes(model->enabled));
      }
      if (shown.visible != expected["visible"].get<bool>()) {
        report("visible", yes(shown.visible), expected["visible"].dump(), yes(model->visible));
      }
      if (shown.checked != expected["checked"].get<bool>()) {
        report("checked", yes(shown.checked), expected["checked"].dump(), yes(model->checked != 0));
      }
      if (shown.readOnly != expected["readonly"].get<bool>()) {
        report("read-only", yes(shown.readOnly), expected["readonly"].dump(), yes(model->readOnly));
      }
      if (isList && json(shown.selection) != expected["selection"]) {
        report("selection", std::to_string(shown.selection), expected["selection"].dump(),
               std::to_string(model->selection));
      }
    }
  }

  // The messages, in their order, each with the program's name as its caption.
  const json& expectedMessages = answer["messages"];
  const std::size_t count = std::max(watcher.messages.size(), expectedMessages.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string window =
        i < watcher.messages.size() ? Quote(watcher.messages[i].text.toStdString()) : "none";
    const std::string runner =
        i < expectedMessages.size() ? expectedMessages[i]["text"].dump() : "none";
    if (window != runner)
      mismatches << "  message " << i << ": window " << window << ", runner " << runner << '\n';
  }
  for (const SeenMessage& message : watcher.messages) {
    if (message.caption != QStringLiteral("ohmbox") || message.buttons != 1 || message.hasIcon) {
      mismatches << "  message box " << Quote(message.text.toStdString()) << ": caption "
                 << Quote(message.caption.toStdString()) << ", " << message.buttons
                 << " buttons, icon " << (message.hasIcon ? "yes" : "no")
                 << " (expected caption \"ohmbox\", one button, no icon)\n";
    }
  }

  if (g_host->shell != answer["shell"]) {
    mismatches << "  shell requests: window " << g_host->shell.dump() << ", runner "
               << answer["shell"].dump() << '\n';
  }
  const json expectedModals = answer.value("modal", json::array());
  if (json(modals) != expectedModals) {
    mismatches << "  modal windows: window " << json(modals).dump() << ", runner "
               << expectedModals.dump() << '\n';
  }

  std::set<std::size_t> refusedByRunner;
  for (const json& r : answer.value("refused", json::array()))
    refusedByRunner.insert(r["step"].get<std::size_t>());
  if (refusedByRunner != user.refused) {
    mismatches << "  refused steps: window " << json(user.refused).dump() << ", runner "
               << json(refusedByRunner).dump() << '\n';
  }

  // The focus. Leaving an edit with Tab puts the focus on the next control, where the runner
  // leaves it nowhere: after a blur only the window and its model are held to agree.
  QWidget* focused = QApplication::focusWidget();
  CDialog* focusDialog = nullptr;
  int focusId = IDC_STATIC;
  if (focused != nullptr) qt::QtDialogView::FindControlOf(focused, &focusDialog, &focusId);
  if (focusDialog != main.GetFocusDialog() || focusId != main.GetFocusId()) {
    mismatches << "  focus: the widget of control " << focusId
               << " has it, the window's model says " << main.GetFocusId() << '\n';
  }
  if (!user.lastFocusWasBlur) {
    const json windowFocus = focusId != IDC_STATIC ? json(focusId) : json(nullptr);
    if (windowFocus != answer["focus"]) {
      mismatches << "  focus: window " << windowFocus.dump() << ", runner "
                 << answer["focus"].dump() << '\n';
    }
  }

  // The caret and the selected range of every edit: the one with the focus shows its range (a
  // rejected field is selected whole); every other shows its text from where the caret is, so
  // a result written by the program shows its leading digits. An edit that loses the focus
  // keeps its caret at the end of what was selected.
  if (pageView != nullptr) {
    for (const auto& [key, expected] : answer["controls"].items()) {
      const int id = std::stoi(key);
      auto* edit = qobject_cast<QLineEdit*>(pageView->WidgetFor(id));
      if (edit == nullptr || user.caretByUser.contains(id) || !expected["selection"].is_array())
        continue;
      const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
      const bool hasFocus = edit == focused;
      if (hasFocus && user.lastFocusWasBlur) continue;
      const json windowRange = hasFocus ? json::array({start, end}) : json(edit->cursorPosition());
      const json runnerRange = hasFocus ? expected["selection"] : expected["selection"][1];
      if (windowRange != runnerRange) {
        mismatches << "  control " << id << (hasFocus ? " selection" : " caret") << ": window "
                   << windowRange.dump() << ", runner " << runnerRange.dump() << '\n';
      }
    }
  }

  if (s.scenario.value("shot", false)) {
    const char* folder = std::getenv("OHMBOX_E2E_ARTIFACTS");
    if (folder != nullptr && *folder != '\0') {
      QDir().mkpath(QString::fromUtf8(folder));
      const QString file =
          QStringLiteral("%1/page_%2.png").arg(QString::fromUtf8(folder)).arg(pageId);
      EXPECT_TRUE(window.grab().save(file)) << "cannot write " << file.toStdString();
    }
  }

  EXPECT_TRUE(mismatches.str().empty()) << "the window and the runner differ:\n"
                                        << mismatches.str();
}

std::string ScenarioName(const testing::TestParamInfo<Scenario>& info) {
  std::string name = info.param.file + "_" + std::to_string(info.param.line);
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, EndToEnd, testing::ValuesIn(LoadScenarios()), ScenarioName);

// ---- The list covers every page a user can reach ---------------------------------------------

TEST(EndToEndList, EveryReachablePageIsComputedFailsRejectsAndTakesKeys) {
  std::map<int, std::set<std::string>> covered;
  std::set<std::string> names;
  for (const Scenario& s : LoadFile(OHMBOX_E2E_SCENARIOS)) {
    ASSERT_TRUE(s.scenario.is_object()) << "line " << s.line;
    EXPECT_TRUE(names.insert(s.name).second) << "two scenarios are named " << s.name;
    const int page = s.scenario.value("page", 0);
    const json answer = drive::RunScenario(s.scenario);
    auto& have = covered[page];
    if (s.scenario.value("shot", false)) have.insert("shot");
    bool rejected = false;
    for (const json& message : answer.value("messages", json::array())) {
      const bool own = message["kind"].get<std::string>() == "page";
      have.insert(own ? "page message" : "rejection");
      rejected = rejected || !own;
    }
    // A rejected text left on screen (the page's own check failed after it): the field has
    // the focus and its whole text selected.
    const json& focus = answer["focus"];
    if (rejected && focus.is_number()) {
      const json& field = answer["controls"].value(focus.dump(), json::object());
      const json& range = field.value("selection", json());
      if (range.is_array() && range[0] == 0 && range[1].get<int>() > 0 &&
          range[1].get<int>() == CharacterCount(field["text"].get<std::string>())) {
        have.insert("rejected text selected");
      }
    }
    for (const json& step : s.scenario["steps"]) {
      if (step.contains("key")) have.insert(step["key"].get<std::string>());
      if (step.contains("select")) have.insert("select");
    }
    for (const json& request : answer.value("shell", json::array())) {
      if (request["target"] == "calculator") have.insert("calculator");
    }
  }
  std::set<int> reachable;
  for (const auto& [page, control] : NavigationControls()) reachable.insert(page);
  // Every page but the test-tone page, whose button is hidden.
  EXPECT_EQ(reachable.size(), static_cast<std::size_t>(CMainDlg::kPageCount - 1));
  EXPECT_FALSE(reachable.contains(CTonePage::IDD));
  for (const int page : reachable) {
    SCOPED_TRACE("page " + std::to_string(page));
    const auto& have = covered[page];
    std::vector<std::string> needed = {"shot", "Enter", "Esc", "F12", "calculator"};
    // The information pages compute nothing; every other page has its own check and fields
    // the framework reads as numbers.
    if (page != CInfoPage::IDD && page != CHelpPage::IDD) {
      needed.push_back("page message");
      needed.push_back("rejection");
      needed.push_back("rejected text selected");
    }
    for (const std::string& what : needed)
      EXPECT_TRUE(have.contains(what)) << "no scenario with " << what;
  }
}

}  // namespace
}  // namespace ohm::test

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Window sizes are remembered in a folder of the run's own, not in the user's settings.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication application(argc, argv);
  // Message boxes carry the program's name, the real executable's file name.
  ohm::AfxSetAppNameFromPath(OHMBOX_PROGRAM_NAME);
  ohm::test::E2eHost host;
  ohm::test::g_host = &host;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
