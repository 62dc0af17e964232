// The menu bar, the tool bar and the speed buttons, built from the table of actions, and
// every command's state shown from the session through the same table.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <cstddef>

#include "artwork/artwork.h"
#include "component_control_lib/component_control.h"
#include "main_futil/action_table.h"
#include "main_futil/main_form.h"

namespace tobrin {

void TMainForm::BuildMenu() {
  menuMain = new QMenuBar(this);
  menuMain->setObjectName(QStringLiteral("menuMain"));
  setMenuBar(menuMain);

  for (const MenuRow& row : MenuRows()) {
    QMenu* menu = menuMain->addMenu(row.title);
    menu->setObjectName(QString::fromLatin1(row.name));
    menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
    // The tag sits on the menu bar's entry, which is what enabling and disabling acts on.
    if (row.rule) SetTag(menu->menuAction(), FontGroupTag);
    this->*row.member = menu;
  }
  for (const ActionRow& row : ActionRows()) {
    QWidget* container = row.menu == MenuId::Bar ? static_cast<QWidget*>(menuMain)
                                                 : this->*MenuRowOf(row.menu).member;
    QAction* action = nullptr;
    switch (row.kind) {
      case ActionRow::Kind::Separator:
        action = new QAction(container);
        action->setSeparator(true);
        break;
      case ActionRow::Kind::Submenu: {
        auto* submenu = new QMenu(row.text, container);
        submenu->setObjectName(row.name);
        this->*row.submenu = submenu;
        action = submenu->menuAction();
        break;
      }
      case ActionRow::Kind::Item:
        action = new QAction(row.text, container);
        if (row.icon != nullptr) action->setIcon(ArtworkIcon(QString::fromLatin1(row.icon)));
        action->setShortcuts(row.keys);
        if (row.checked != nullptr) {
          action->setCheckable(true);
          action->setChecked(row.checked());
        }
        break;
    }
    if (!row.name.isEmpty()) action->setObjectName(row.name);
    if (row.fontGroup) SetTag(action, FontGroupTag);
    container->addAction(action);
    if (row.member != nullptr) this->*row.member = action;
    if (row.format != nullptr && row.member == nullptr) {
      FormatExportEntries.push_back({action, row.format});
    }
    if (row.run) {
      connect(
          action, &QAction::triggered, this, [this, run = row.run] { run(*this); },
          row.afterMenu ? Qt::QueuedConnection : Qt::AutoConnection);
    }
  }
  RebuildRecentFilesMenu();
}

void TMainForm::BuildButtons(ButtonPlace place, QWidget* parent) {
  for (const ButtonRow& row : ButtonRows()) {
    if (row.place != place) continue;
    if (row.gapBefore) {
      ToolButton3 = new QWidget(ToolBar1);
      ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
      ToolButton3->setFixedWidth(20);
      ToolBar1->addWidget(ToolButton3);
    }
    const ActionRow& command = ActionRowNamed(QString::fromLatin1(row.runs));
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setIcon(ArtworkIcon(QString::fromLatin1(command.icon)));
    button->setToolTip(row.hint);
    button->setFocusPolicy(Qt::NoFocus);  // buttons never take the focus
    if (place == ButtonPlace::ToolBar) {
      button->setAutoRaise(true);
      ToolBar1->addWidget(button);
    } else {
      button->setGeometry(row.geometry);
    }
    if (InFontGroup(row)) SetTag(button, FontGroupTag);
    // A button runs at once, also the exports that wait for the menu's handling when chosen
    // from a menu.
    connect(button, &QToolButton::clicked, this, [this, run = command.run] { run(*this); });
    this->*row.member = button;
  }
}

// Controls without a rule of their own (the font group's fields and labels) follow the font
// through their tag.
void TMainForm::ShowCommandState() {
  for (const MenuRow& menu : MenuRows()) {
    if (menu.rule) (this->*menu.member)->menuAction()->setEnabled(IsEnabled(session_, *menu.rule));
  }
  for (const ActionRow& row : ActionRows()) {
    if (row.usable == Usable::ByRule && row.member != nullptr) {
      (this->*row.member)->setEnabled(IsEnabled(session_, *RuleOf(row)));
    }
  }
  const std::span<const ButtonRow> buttons = ButtonRows();
  const std::span<const std::optional<CommandId>> rules = ButtonRules();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (rules[i]) (this->*buttons[i].member)->setEnabled(IsEnabled(session_, *rules[i]));
  }
}

}  // namespace tobrin
