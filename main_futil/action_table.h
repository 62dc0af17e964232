#pragma once

#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <variant>

#include "session/command_rules.h"

class QAction;
class QMenu;
class QToolButton;

// The window's menus and buttons as tables: each row says what the user sees (text, icon,
// keys), what it runs and when it is usable. The window builds its menu bar, tool bar and
// speed buttons from these rows, and shows every command's state by reading them again, so a
// new command is a new row.
namespace tobrin {

class TMainForm;
struct FileFormat;

// The window's commands that have no command of the session.
enum class WindowCommand { Exit, About, Preview, RecentFiles, ExportTimeStamp };

// A row's command: the session's where there is one.
using ActionId = std::variant<CommandId, WindowCommand>;

// The menus of the menu bar, in its order; Bar is an entry of the menu bar itself.
enum class MenuId { File, Edit, Export, Font, Bar };

// When a row can be used.
enum class Usable {
  Always,
  ByRule,    // while the session's rule of its command holds
  WithMenu,  // whenever its menu opens: the menu's entry carries the rule
};

struct MenuRow {
  MenuId id;
  const char* name;  // of the menu and of its entry in the menu bar
  QString title;
  std::optional<CommandId> rule;  // none: always usable; else it is in the font group too
  QMenu* TMainForm::*member;
};

struct ActionRow {
  enum class Kind { Item, Separator, Submenu };
  Kind kind = Kind::Item;
  MenuId menu = MenuId::File;
  ActionId id = WindowCommand::Exit;
  QString name;                // the object's name, and the public member's where it has one
  QString text;                // exactly as the menu shows it, with its "&" key where it has one
  const char* icon = nullptr;  // the artwork's name; nullptr for none
  QList<QKeySequence> keys;
  Usable usable = Usable::Always;
  bool fontGroup = false;  // carries FontGroupTag: switched off while no font is loaded
  // Runs once the menu's handling of the choice is over: a modal dialog run inside it leaves
  // the menu bar's state dangling.
  bool afterMenu = false;
  std::function<void(TMainForm&)> run;  // nothing for a separator or a submenu
  QAction* TMainForm::*member = nullptr;
  QMenu* TMainForm::*submenu = nullptr;
  const FileFormat* format = nullptr;  // the format an Export row writes
  // A setting shown as a check mark: the check it starts with; the row's run turns it over.
  bool (*checked)() = nullptr;
};

// Where a button sits: the tool bar, the panel beside the editor, the font's group box.
enum class ButtonPlace { ToolBar, CharPanel, FontBox };

struct ButtonRow {
  ButtonPlace place;
  const char* name;
  const char* runs;  // the name of the menu row whose command, icon and state it shares
  QString hint;
  QRect geometry;          // on its panel; the tool bar places its buttons itself
  bool gapBefore = false;  // a gap in the tool bar before it
  QToolButton* TMainForm::*member = nullptr;
};

// The menus, in the menu bar's order.
std::span<const MenuRow> MenuRows();
// Every menu's rows in their order, the Export menu's one for each file format.
std::span<const ActionRow> ActionRows();
// Every button in the order it is made.
std::span<const ButtonRow> ButtonRows();

const MenuRow& MenuRowOf(MenuId id);
// The menu row named `name`; it must exist.
const ActionRow& ActionRowNamed(const QString& name);

// The session's rule an action or a button follows: its own, or its menu's; none when it is
// always usable.
std::optional<CommandId> RuleOf(const ActionRow& row);
// The rule of each button, in the order of ButtonRows(), looked up once: the state of the
// buttons is shown after every command.
std::span<const std::optional<CommandId>> ButtonRules();
// Whether a button is in the font group: its command is, or its command's menu.
bool InFontGroup(const ButtonRow& button);

}  // namespace tobrin
