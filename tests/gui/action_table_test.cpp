// The window as the table of actions describes it: every menu holds its rows in the table's
// order, each button runs the same command as the menu row it names, and every control with a
// rule is usable exactly when the session's rule says so.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <tuple>

#include "font/font_file.h"
#include "main_futil/action_table.h"
#include "session/command_rules.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

// Every dialog cancelled, each one noted by its filter.
class NotingDialogs : public NoDialogs {
 public:
  QStringList asked;
  std::optional<QString> GetOpenFileName(QWidget*, const QString& filter) override {
    asked << QStringLiteral("open ") + filter;
    return {};
  }
  std::optional<QString> GetSaveFileName(QWidget*, const QString&, const QString& filter) override {
    asked << QStringLiteral("save ") + filter;
    return {};
  }
  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override {
    asked << QStringLiteral("font");
    return {};
  }
};

class ActionTableTest : public WindowFixture<NotingDialogs> {
 protected:
  QAction* ActionOf(const ActionRow& row) const { return window.get()->*row.member; }

  // The menu's entries as "name text keys", a separator as "-name".
  QStringList Shown(MenuId menu) const {
    const QList<QAction*> actions = menu == MenuId::Bar
                                        ? window->menuMain->actions()
                                        : (window.get()->*MenuRowOf(menu).member)->actions();
    QStringList shown;
    for (const QAction* action : actions) {
      if (menu == MenuId::Bar && action->menu() != nullptr) continue;
      shown << (action->isSeparator() ? QStringLiteral("-") + action->objectName()
                                      : action->objectName() + u' ' + action->text() + u' ' +
                                            QKeySequence::listToString(action->shortcuts()));
    }
    return shown;
  }

  // What a command did, as far as the user can see it.
  using Outcome = std::tuple<std::vector<std::byte>, int, std::vector<std::uint8_t>, bool, bool,
                             QStringList, QString>;
  Outcome Observe() const {
    const auto& clipboard = doc->ClipboardGlyph.Pixels;
    return {SerializeFontFile(*doc),
            doc->CurrentCode(),
            doc->ClipboardHeld ? std::vector<std::uint8_t>(clipboard.begin(), clipboard.end())
                               : std::vector<std::uint8_t>{},
            window->Session().CanUndo(),
            window->Session().CanRedo(),
            dialogs.asked,
            window->StatusBar1->currentMessage()};
  }

  // A font, glyph 65 on the clipboard, glyph 66 selected and edited once, nothing asked yet.
  void Prepare() {
    LoadFont(10, 12);
    window->SelectCell(1, 4);
    window->Copy1->trigger();
    window->SelectCell(2, 4);
    window->InvertChar1->trigger();
    window->SetModified(false);  // no question before New, Open or an import
    window->StatusBar1->clearMessage();
    dialogs.asked.clear();
  }
};

TEST_F(ActionTableTest, EveryMenuHoldsItsRowsInTheTablesOrder) {
  for (const MenuId menu :
       {MenuId::File, MenuId::Edit, MenuId::Export, MenuId::Font, MenuId::Bar}) {
    QStringList listed;
    for (const ActionRow& row : ActionRows()) {
      if (row.menu != menu) continue;
      listed << (row.kind == ActionRow::Kind::Separator
                     ? QStringLiteral("-") + row.name
                     : row.name + u' ' + row.text + u' ' + QKeySequence::listToString(row.keys));
      if (row.member != nullptr) {
        EXPECT_EQ(ActionOf(row)->objectName(), row.name);
      }
    }
    EXPECT_EQ(Shown(menu), listed);
  }
  EXPECT_EQ(Shown(MenuId::Edit).first(), QStringLiteral("Undo1 Undo Ctrl+Z"));
  EXPECT_EQ(Shown(MenuId::Edit)[1], QStringLiteral("Redo1 Redo Ctrl+Y; Ctrl+Shift+Z"));
}

// A button and its menu row, each from the same state, end in the same state: the same
// document, selection, clipboard, history, dialogs and status text.
TEST_F(ActionTableTest, EachButtonRunsItsRowsCommand) {
  for (const ButtonRow& button : ButtonRows()) {
    const ActionRow& row = ActionRowNamed(QString::fromLatin1(button.runs));
    Prepare();
    const Outcome prepared = Observe();
    (window.get()->*button.member)->click();
    QCoreApplication::processEvents();
    const Outcome clicked = Observe();
    EXPECT_NE(clicked, prepared) << button.name << " did nothing to see";

    Prepare();
    ActionOf(row)->trigger();
    QCoreApplication::processEvents();  // an export waits until the menu's handling is over
    EXPECT_EQ(Observe(), clicked) << button.name << " and " << row.name.toStdString();
  }
}

// In each state the session passes through, a control with a rule is usable exactly when the
// rule holds; the others are always usable.
TEST_F(ActionTableTest, EveryControlFollowsItsRuleInTheSession) {
  const auto expectRules = [this](const char* state) {
    const EditSession& session = window->Session();
    for (const MenuRow& menu : MenuRows()) {
      const bool usable = !menu.rule || IsEnabled(session, *menu.rule);
      EXPECT_EQ((window.get()->*menu.member)->menuAction()->isEnabled(), usable)
          << state << ": " << menu.name;
    }
    for (const ActionRow& row : ActionRows()) {
      if (row.member == nullptr || row.usable != Usable::ByRule) continue;
      EXPECT_EQ(ActionOf(row)->isEnabled(), IsEnabled(session, *RuleOf(row)))
          << state << ": " << row.name.toStdString();
    }
    for (const ButtonRow& button : ButtonRows()) {
      const std::optional<CommandId> rule =
          RuleOf(ActionRowNamed(QString::fromLatin1(button.runs)));
      EXPECT_EQ((window.get()->*button.member)->isEnabled(), !rule || IsEnabled(session, *rule))
          << state << ": " << button.name;
    }
  };
  expectRules("at start");
  EXPECT_FALSE(window->tbExportToC->isEnabled()) << "the C export's button follows its menu";

  LoadFont(8, 9);
  expectRules("with a font");
  EXPECT_FALSE(window->Paste1->isEnabled());
  window->sbCopy->click();
  expectRules("with a glyph to paste");
  EXPECT_TRUE(window->sbPaste->isEnabled());
  window->sbInvertChar->click();
  expectRules("after an edit");
  EXPECT_TRUE(window->Undo1->isEnabled());
  window->sbUndo->click();
  expectRules("after Undo");
  EXPECT_TRUE(window->Redo1->isEnabled());
  window->SetModified(false);
  window->tbNew->click();
  expectRules("after New");
  EXPECT_FALSE(window->sbCut->isEnabled());
}

}  // namespace
}  // namespace tobrin::testing
