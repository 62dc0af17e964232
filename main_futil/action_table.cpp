/*
 * Holds the window's menus, menu rows and buttons as static tables, each built on its first call
 * and handed out as a span. Rows come from a chained builder, with helpers that preset it for
 * glyph, font-shift and export commands. A button refers to a menu row by name, and the lookups
 * follow that name to the row, and where needed to its menu, to find the rule that governs it.
 * Renaming a row therefore means changing the buttons that run it. The tables store pointers to
 * members of TMainForm, not a window, so the window is passed in when a row runs.
 */
#include "main_futil/action_table.h"

#include <cassert>
#include <vector>

#include "about_unit/about_box.h"
#include "export/file_formats.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/window_settings.h"
#include "session/glyph_commands.h"
#include "session/history_commands.h"

namespace tobrin {

namespace {

using Kind = ActionRow::Kind;

// On macOS Qt maps Qt::CTRL to the Command key by default, so these shortcuts follow the platform.
QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// One row, column by column: Row(menu, command, name, text).Icon("new").Keys(...)...
class Row {
 public:
  // The other fields keep their defaults: a row that calls neither ByRule nor WithMenu is an item
  // with no rule, usable at any time.
  Row(MenuId menu, ActionId id, const char* name, const QString& text) {
    row_.menu = menu;
    row_.id = id;
    row_.name = QString::fromLatin1(name);
    row_.text = text;
  }
  static ActionRow Separator(MenuId menu, const char* name = nullptr,
                             QAction* TMainForm::*member = nullptr) {
    // Only kind, menu, name and member are filled in. The id stays at its default,
    // WindowCommand::Exit, and run stays empty, so kind has to be checked before either is used.
    ActionRow row;
    row.kind = Kind::Separator;
    row.menu = menu;
    if (name != nullptr) row.name = QString::fromLatin1(name);
    row.member = member;
    return row;
  }
  Row& Submenu(QMenu* TMainForm::*member) {
    row_.kind = Kind::Submenu;
    row_.submenu = member;
    return *this;
  }
  Row& Icon(const char* icon) {
    // The pointer is stored, not the text, so it must outlive the table; string literals do.
    row_.icon = icon;
    return *this;
  }
  Row& Keys(QList<QKeySequence> keys) {
    row_.keys = std::move(keys);
    return *this;
  }
  Row& ByRule() {
    // RuleOf reads the id as a CommandId for such a row, so this suits only rows of a session
    // command. With a WindowCommand, std::get would throw std::bad_variant_access.
    row_.usable = Usable::ByRule;
    return *this;
  }
  Row& WithMenu() {
    // The rule then comes from the row's menu, so the menu needs an entry in MenuRows();
    // MenuId::Bar has none.
    row_.usable = Usable::WithMenu;
    return *this;
  }
  Row& FontGroup() {
    row_.fontGroup = true;
    return *this;
  }
  Row& AfterMenu() {
    row_.afterMenu = true;
    return *this;
  }
  Row& Runs(std::function<void(TMainForm&)> run) {
    // The callable lives as long as the table. It may capture plain values or objects that last as
    // long, but takes the window as its argument.
    row_.run = std::move(run);
    return *this;
  }
  Row& Member(QAction* TMainForm::*member) {
    row_.member = member;
    return *this;
  }
  Row& Checked(bool (*checked)()) {
    // A plain function pointer without a window argument, so the check it reports has to come from
    // state reachable without one.
    row_.checked = checked;
    return *this;
  }
  Row& Writes(const FileFormat& format) {
    // Keeps the format's address, so the format must outlive the row.
    row_.format = &format;
    return *this;
  }
  // Copies the row out. The steps return references to a builder that is often a temporary, so the
  // copy has to be made within the same full expression.
  operator ActionRow() const { return row_; }  // implicit: the table lists rows, not builders

 private:
  ActionRow row_;
};

// The glyph commands beside the editor: each runs on the selected glyph.
Row GlyphRow(const char* name, const char* icon, const QString& text, CommandId id,
             QAction* TMainForm::*member) {
  // run is left empty here; the caller adds it with Runs, or through RunsOnSession or
  // ShiftGlyphRow.
  Row row(MenuId::Edit, id, name, text);
  row.Icon(icon).ByRule().FontGroup().Member(member);
  return row;
}

Row RunsOnSession(Row row, void (*command)(EditSession&)) {
  // The session is asked of the window at each run, not captured while the table is built, when
  // there is no window at hand.
  row.Runs([command](TMainForm& w) { command(w.Session()); });
  return row;
}

Row ShiftGlyphRow(const char* name, const char* icon, const QString& text, ShiftDirection direction,
                  QAction* TMainForm::*member) {
  // All four directions carry CommandId::ShiftGlyph and so share one rule; the direction captured
  // below is what tells their runs apart.
  Row row = GlyphRow(name, icon, text, CommandId::ShiftGlyph, member);
  row.Runs([direction](TMainForm& w) { ShiftGlyph(w.Session(), direction); });
  return row;
}

Row ShiftFontRow(const char* name, const char* icon, const QString& text, ShiftDirection direction,
                 QAction* TMainForm::*member) {
  Row row(MenuId::Font, CommandId::ShiftFont, name, text);
  // fontGroup stays false: InFontGroup works out membership from the Font menu's rule for rows
  // marked WithMenu.
  row.Icon(icon).WithMenu().Member(member).Runs(
      [direction](TMainForm& w) { w.ShiftFont(direction); });
  return row;
}

// The Export menu's entry of a format that the window has named since before the table of
// file formats: its object, icon and keys.
struct NamedExport {
  // Compared with FileFormat::Id to find the format this entry belongs to.
  std::string_view id;
  const char* name;
  const char* icon;
  QList<QKeySequence> keys;
  QAction* TMainForm::*member;
};

ActionRow ExportRow(const FileFormat& format) {
  const std::vector<NamedExport> named{
      {"c", "ExporttoCfile1", "export", {Ctrl(Qt::Key_E)}, &TMainForm::ExporttoCfile1},
      {"bdf", "ExportBdfFile2", nullptr, {}, &TMainForm::ExportBdfFile2},
      {"bmp", "ExporttoBMP1", nullptr, {}, &TMainForm::ExporttoBMP1},
  };
  // The lambda's reference binds to the FileFormat itself, not to this function's parameter, so it
  // remains good after the return for as long as the table of formats lasts. The empty name is a
  // placeholder, filled in just below.
  ActionRow row = Row(MenuId::Export, CommandId::Export, "", QStringFromUtf8(format.MenuText))
                      .WithMenu()
                      .AfterMenu()
                      .Writes(format)
                      .Runs([&format](TMainForm& w) { w.ExportFormatClick(format); });
  // The name for a format without an entry above: an Id "xyz" would give "Export_xyz", with no
  // icon, keys or member.
  row.name = QStringLiteral("Export_") + QStringFromUtf8(format.Id);
  for (const NamedExport& entry : named) {
    // The ids listed are distinct, so at most one entry overrides the defaults. For "c" the name
    // becomes "ExporttoCfile1", which is what the tool bar's export button looks up.
    if (entry.id != format.Id) continue;
    row.name = QString::fromLatin1(entry.name);
    row.icon = entry.icon;
    row.keys = entry.keys;
    row.member = entry.member;
  }
  return row;
}

std::vector<ActionRow> BuildActionRows() {
  using enum MenuId;
  // Dereferenced at once, so the table of file formats must keep an entry "bdf". The File menu
  // offers it in a row of its own, apart from the one ExportRow makes for the Export menu.
  const FileFormat& bdf = *FindFileFormat("bdf");
  // Within a menu, rows stand in the order they are shown. Save1, Savetofile1 and ExportBdfFile1
  // need ByRule and FontGroup themselves because the File menu has no rule to lend them, while
  // New1 and Exit1 have no rule and work with no font loaded. Where a chain is passed to
  // RunsOnSession, the builder is copied into its parameter, so the temporary may die afterwards.
  std::vector<ActionRow> rows{
      Row(File, CommandId::New, "New1", QStringLiteral("New"))
          .Icon("new")
          .Keys({Ctrl(Qt::Key_N)})
          .Runs([](TMainForm& w) { w.tbNewClick(); })
          .Member(&TMainForm::New1),
      Row(File, CommandId::Open, "Loadfromfile1", QStringLiteral("Open file..."))
          .Icon("open")
          .Keys({Ctrl(Qt::Key_O)})
          .Runs([](TMainForm& w) { w.tbOpenFileClick(); })
          .Member(&TMainForm::Loadfromfile1),
      Row(File, WindowCommand::RecentFiles, "Recentfiles1", QStringLiteral("Recent files"))
          .Submenu(&TMainForm::Recentfiles1),
      Row(File, CommandId::Save, "Save1", QStringLiteral("Save"))
          .Keys({QKeySequence(QKeySequence::Save)})
          .ByRule()
          .FontGroup()
          .Runs([](TMainForm& w) { w.Save1Click(); })
          .Member(&TMainForm::Save1),
      Row(File, CommandId::SaveAs, "Savetofile1", QStringLiteral("Save file..."))
          .Icon("save")
          .Keys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)})
          .ByRule()
          .FontGroup()
          .Runs([](TMainForm& w) { w.tbSaveFileClick(); })
          .Member(&TMainForm::Savetofile1),
      Row(File, CommandId::ImportFamily, "Loadfont1", QStringLiteral("Import font..."))
          .Icon("import")
          .Keys({Ctrl(Qt::Key_I)})
          .Runs([](TMainForm& w) { w.btnFontImportClick(); })
          .Member(&TMainForm::Loadfont1),
      Row(File, CommandId::ImportFontFile, "ImportFontFile1", QStringLiteral("Import font file..."))
          .Runs([](TMainForm& w) { w.ImportFontFile1Click(); })
          .Member(&TMainForm::ImportFontFile1),
      Row(File, CommandId::ImportSheet, "ImportBmpSheet1", QStringLiteral("Import BMP sheet..."))
          .Runs([](TMainForm& w) { w.ImportBmpSheet1Click(); })
          .Member(&TMainForm::ImportBmpSheet1),
      Row(File, CommandId::Export, "ExportBdfFile1", QStringFromUtf8(bdf.MenuText))
          .ByRule()
          .FontGroup()
          .Writes(bdf)
          .Runs([&bdf](TMainForm& w) { w.ExportFormatClick(bdf); })
          .Member(&TMainForm::ExportBdfFile1),
      Row::Separator(File, "N1", &TMainForm::N1),
      // Quits as the window's close button does, asking about unsaved changes first.
      Row(File, WindowCommand::Exit, "Exit1", QStringLiteral("Exit"))
          .Keys({Ctrl(Qt::Key_Q)})
          .Runs([](TMainForm& w) { w.close(); })
          .Member(&TMainForm::Exit1),

      Row(Edit, CommandId::Undo, "Undo1", QStringLiteral("Undo"))
          .Icon("undo")
          .Keys({Ctrl(Qt::Key_Z)})
          .ByRule()
          .Runs([](TMainForm& w) { w.btnUndoClick(); })
          .Member(&TMainForm::Undo1),
      Row(Edit, CommandId::Redo, "Redo1", QStringLiteral("Redo"))
          .Keys({Ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
          .ByRule()
          .Runs([](TMainForm& w) { Redo(w.Session()); })
          .Member(&TMainForm::Redo1),
      Row::Separator(Edit),
      // The glyph's clipboard commands and Clear, as the buttons beside the editor. A text
      // field with the focus keeps these keys for its own text.
      RunsOnSession(GlyphRow("Cut1", "cut", QStringLiteral("Cut"), CommandId::Cut, &TMainForm::Cut1)
                        .Keys({Ctrl(Qt::Key_X)}),
                    CutGlyph),
      RunsOnSession(
          GlyphRow("Copy1", "copy", QStringLiteral("Copy"), CommandId::Copy, &TMainForm::Copy1)
              .Keys({Ctrl(Qt::Key_C)}),
          CopyGlyph),
      GlyphRow("Paste1", "paste", QStringLiteral("Paste"), CommandId::Paste, &TMainForm::Paste1)
          .Keys({Ctrl(Qt::Key_V)})
          .Runs([](TMainForm& w) { w.btnPasteClick(); }),
      RunsOnSession(
          GlyphRow("Clear1", "clear", QStringLiteral("Clear"), CommandId::Clear, &TMainForm::Clear1)
              .Keys({QKeySequence(Qt::Key_Delete)}),
          ClearGlyph),
      // The buttons beside the editor and the one beside W and H; like them, without keys
      // (the arrows move the selection).
      Row::Separator(Edit),
      RunsOnSession(GlyphRow("InvertChar1", "invert", QStringLiteral("Invert"),
                             CommandId::InvertGlyph, &TMainForm::InvertChar1),
                    InvertGlyph),
      ShiftGlyphRow("ShiftUp1", "up", QStringLiteral("Shift up"), ShiftDirection::Up,
                    &TMainForm::ShiftUp1),
      ShiftGlyphRow("ShiftDown1", "down", QStringLiteral("Shift down"), ShiftDirection::Down,
                    &TMainForm::ShiftDown1),
      ShiftGlyphRow("ShiftLeft1", "left", QStringLiteral("Shift left"), ShiftDirection::Left,
                    &TMainForm::ShiftLeft1),
      ShiftGlyphRow("ShiftRight1", "right", QStringLiteral("Shift right"), ShiftDirection::Right,
                    &TMainForm::ShiftRight1),
      Row::Separator(Edit),
      GlyphRow("InvertAll1", "invert", QStringLiteral("Invert all"), CommandId::InvertAll,
               &TMainForm::InvertAll1)
          .Runs([](TMainForm& w) { w.sbInvertABCClick(); }),
  };

  // Export: every row of the table of file formats, in its order.
  for (const FileFormat& format : FileFormats()) rows.push_back(ExportRow(format));
  rows.push_back(Row::Separator(MenuId::Export));
  // Has neither ByRule nor WithMenu, so RuleOf gives none for it, although the menu around it
  // opens under the rule of CommandId::Export.
  rows.push_back(Row(MenuId::Export, WindowCommand::ExportTimeStamp, "TimeStampInExports1",
                     QStringLiteral("Time stamp in exports"))
                     .Checked(StampsExports)
                     .Runs([](TMainForm& w) { w.TimeStampInExports1Click(); })
                     .Member(&TMainForm::TimeStampInExports1));

  // Two kinds of row meet here. Those marked WithMenu rely on the menu's rule alone, while
  // GoToCharacter1, AddCharacters1 and ConvertToUnicode1 use ByRule, so each can be off while the
  // menu is open.
  const std::vector<ActionRow> font{
      ShiftFontRow("ShiftAllUp1", "up", QStringLiteral("Shift all up"), ShiftDirection::Up,
                   &TMainForm::ShiftAllUp1),
      ShiftFontRow("ShiftAllDown1", "down", QStringLiteral("Shift all down"), ShiftDirection::Down,
                   &TMainForm::ShiftAllDown1),
      ShiftFontRow("ShiftAllLeft1", "left", QStringLiteral("Shift all left"), ShiftDirection::Left,
                   &TMainForm::ShiftAllLeft1),
      ShiftFontRow("ShiftAllRight1", "right", QStringLiteral("Shift all right"),
                   ShiftDirection::Right, &TMainForm::ShiftAllRight1),
      Row::Separator(Font),
      Row(Font, CommandId::TrimEmptyRows, "TrimEmptyRows1", QStringLiteral("Trim empty rows"))
          .WithMenu()
          .Runs([](TMainForm& w) { w.TrimEmptyRows1Click(); })
          .Member(&TMainForm::TrimEmptyRows1),
      Row::Separator(Font),
      Row(Font, WindowCommand::Preview, "PreviewAndSpacing1",
          QStringLiteral("Preview and spacing..."))
          .Keys({Ctrl(Qt::Key_P)})
          .WithMenu()
          .Runs([](TMainForm& w) { w.PreviewAndSpacing1Click(); })
          .Member(&TMainForm::PreviewAndSpacing1),
      // The commands of Unicode fonts: moving through one, growing one, making one.
      Row::Separator(Font),
      Row(Font, CommandId::GoToCharacter, "GoToCharacter1", QStringLiteral("Go to character..."))
          .Keys({Ctrl(Qt::Key_G)})
          .ByRule()
          .Runs([](TMainForm& w) { w.GoToCharacter1Click(); })
          .Member(&TMainForm::GoToCharacter1),
      Row(Font, CommandId::AddCharacters, "AddCharacters1", QStringLiteral("Add characters..."))
          .ByRule()
          .Runs([](TMainForm& w) { w.AddCharacters1Click(); })
          .Member(&TMainForm::AddCharacters1),
      Row(Font, CommandId::ConvertToUnicode, "ConvertToUnicode1",
          QStringLiteral("Convert to Unicode font"))
          .ByRule()
          .Runs([](TMainForm& w) { w.ConvertToUnicode1Click(); })
          .Member(&TMainForm::ConvertToUnicode1),
  };
  rows.insert(rows.end(), font.begin(), font.end());

  // The menu bar's own entry.
  rows.push_back(Row(Bar, WindowCommand::About, "About1", QStringLiteral("About"))
                     .Runs([](TMainForm& w) {
                       // The dialog is a global that may not exist yet; choosing About then does
                       // nothing.
                       if (FormAbout != nullptr) FormAbout->ShowModal(&w);
                     })
                     .Member(&TMainForm::About1));
  return rows;
}

}  // namespace

std::span<const MenuRow> MenuRows() {
  // File and Edit carry no rule, so they open even with no font loaded. Export and Font each let
  // one command's rule stand for the whole menu, and their WithMenu rows inherit it through
  // RuleOf.
  static const std::vector<MenuRow> menus{
      {MenuId::File, "File1", QStringLiteral("File"), std::nullopt, &TMainForm::File1},
      {MenuId::Edit, "Edit1", QStringLiteral("Edit"), std::nullopt, &TMainForm::Edit1},
      {MenuId::Export, "Convert1", QStringLiteral("Export"), CommandId::Export,
       &TMainForm::Convert1},
      // Every command of the Font menu works on the whole loaded font.
      {MenuId::Font, "Font1", QStringLiteral("Font"), CommandId::ShiftFont, &TMainForm::Font1},
  };
  return menus;
}

std::span<const ActionRow> ActionRows() {
  // Built on first use: a standard key sequence (Save) needs the running application.
  static const std::vector<ActionRow> rows = BuildActionRows();
  // The vector is const and built once, so spans and row references handed out stay good until
  // static objects are destroyed.
  return rows;
}

std::span<const ButtonRow> ButtonRows() {
  using enum ButtonPlace;
  // The third field must equal the name of an action row. Tool bar entries leave the rectangle
  // empty. The others give x, y, width and height: in the panel sbUndo covers y 80 to 110 and
  // sbClear starts at 112, a step of 32, while the four arrows form a cross with steps of 24
  // around (29, 459).
  static const std::vector<ButtonRow> buttons{
      {ToolBar, "tbNew", "New1", QStringLiteral("New file"), {}, false, &TMainForm::tbNew},
      {ToolBar,
       "tbOpenFile",
       "Loadfromfile1",
       QStringLiteral("Open file"),
       {},
       false,
       &TMainForm::tbOpenFile},
      {ToolBar,
       "tbSaveFile",
       "Savetofile1",
       QStringLiteral("Save file"),
       {},
       false,
       &TMainForm::tbSaveFile},
      {ToolBar,
       "tbImportFont",
       "Loadfont1",
       QStringLiteral("Import font"),
       {},
       true,
       &TMainForm::tbImportFont},
      {ToolBar,
       "tbExportToC",
       "ExporttoCfile1",
       QStringLiteral("Export to C-file"),
       {},
       false,
       &TMainForm::tbExportToC},

      {CharPanel,
       "sbUndo",
       "Undo1",
       QStringLiteral("Undo"),
       {8, 80, 65, 30},
       false,
       &TMainForm::sbUndo},
      {CharPanel,
       "sbClear",
       "Clear1",
       QStringLiteral("Clear char"),
       {8, 112, 65, 30},
       false,
       &TMainForm::sbClear},
      {CharPanel,
       "sbCut",
       "Cut1",
       QStringLiteral("Cut"),
       {8, 144, 65, 30},
       false,
       &TMainForm::sbCut},
      {CharPanel,
       "sbCopy",
       "Copy1",
       QStringLiteral("Copy"),
       {8, 176, 65, 30},
       false,
       &TMainForm::sbCopy},
      {CharPanel,
       "sbPaste",
       "Paste1",
       QStringLiteral("Paste"),
       {8, 208, 65, 30},
       false,
       &TMainForm::sbPaste},
      {CharPanel,
       "sbInvertChar",
       "InvertChar1",
       QStringLiteral("Invert"),
       {8, 240, 65, 30},
       false,
       &TMainForm::sbInvertChar},
      {CharPanel, "sbUp", "ShiftUp1", QString(), {29, 435, 23, 22}, false, &TMainForm::sbUp},
      {CharPanel, "sbLeft", "ShiftLeft1", QString(), {5, 459, 23, 22}, false, &TMainForm::sbLeft},
      {CharPanel,
       "sbRight",
       "ShiftRight1",
       QString(),
       {53, 459, 23, 22},
       false,
       &TMainForm::sbRight},
      {CharPanel, "sbDown", "ShiftDown1", QString(), {29, 483, 23, 22}, false, &TMainForm::sbDown},

      {FontBox,
       "sbInvertABC",
       "InvertAll1",
       QStringLiteral("Invert"),
       {472, 11, 33, 30},
       false,
       &TMainForm::sbInvertABC},
  };
  return buttons;
}

const MenuRow& MenuRowOf(MenuId id) {
  for (const MenuRow& menu : MenuRows())
    if (menu.id == id) return menu;
  // MenuId::Bar ends up here. With NDEBUG defined the assert is gone and the File menu's row is
  // returned.
  assert(false && "every menu but the bar has a row");
  return MenuRows().front();
}

// A linear search by exact, case-sensitive name in which the first match wins, so names that
// buttons use have to be unique across all menus.
const ActionRow& ActionRowNamed(const QString& name) {
  for (const ActionRow& row : ActionRows())
    if (row.name == name) return row;
  // A misspelt name stops a debug build here. With NDEBUG defined the caller gets the first row,
  // New1, instead.
  assert(false && "a button runs a row of the menus");
  return ActionRows().front();
}

std::optional<CommandId> RuleOf(const ActionRow& row) {
  // There is no default case, so compilers can warn when a new Usable value is not handled; the
  // return after the switch covers values outside the enum.
  switch (row.usable) {
    case Usable::Always:
      return std::nullopt;
    case Usable::ByRule:
      return std::get<CommandId>(row.id);
    case Usable::WithMenu:
      // May itself be empty, when the menu has no rule. For ShiftAllUp1 it goes to the Font menu
      // and gives CommandId::ShiftFont.
      return MenuRowOf(row.menu).rule;
  }
  return std::nullopt;
}

std::span<const std::optional<CommandId>> ButtonRules() {
  // The first call also builds the button, action and menu tables, so like ActionRows() it needs
  // the running application.
  static const std::vector<std::optional<CommandId>> rules = [] {
    std::vector<std::optional<CommandId>> each;
    for (const ButtonRow& button : ButtonRows()) {
      // An empty rule is stored too, so that index i here matches button i. tbNew runs New1 and
      // gives none, sbUndo gives CommandId::Undo, and tbExportToC gets CommandId::Export from its
      // menu.
      each.push_back(RuleOf(ActionRowNamed(QString::fromLatin1(button.runs))));
    }
    return each;
  }();
  return rules;
}

bool InFontGroup(const ButtonRow& button) {
  const ActionRow& row = ActionRowNamed(QString::fromLatin1(button.runs));
  // Tests whether the menu has a rule, not which one. sbCut belongs through its row's own flag and
  // tbExportToC through the Export menu, while sbUndo has neither and stays outside the group.
  return row.fontGroup || (row.usable == Usable::WithMenu && MenuRowOf(row.menu).rule);
}

}  // namespace tobrin
