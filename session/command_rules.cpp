/*
 * Pairs each command with its name and a function that tells whether a session allows it at the
 * moment. IsEnabled uses the CommandId as an index into this table and calls the function found
 * there, so the rows have to follow the enum, which a static_assert checks at compile time.
 */
#include "session/command_rules.h"

#include <array>

#include "session/edit_session.h"
#include "session/file_commands.h"
#include "session/font_commands.h"
#include "session/glyph_commands.h"
#include "session/history_commands.h"
#include "session/unicode_commands.h"

namespace tobrin {

namespace {

// Gives commands without a condition a function to point at, so IsEnabled can call through the
// pointer without a null test.
bool Always(const EditSession&) { return true; }

// A new command needs its row at the same place as its enumerator. Cut is 8 in the enum and so
// stands in row 8, counted from 0.
constexpr std::array kRules{
    CommandRule{CommandId::New, "new", Always},
    CommandRule{CommandId::Open, "open", Always},
    CommandRule{CommandId::Save, "save", CanSave},
    CommandRule{CommandId::SaveAs, "save-as", CanSave},
    CommandRule{CommandId::ImportFamily, "import-family", Always},
    CommandRule{CommandId::ImportFontFile, "import-font-file", Always},
    CommandRule{CommandId::ImportSheet, "import-sheet", Always},
    CommandRule{CommandId::Export, "export", CanExport},
    CommandRule{CommandId::Cut, "cut", CanEditGlyph},
    CommandRule{CommandId::Copy, "copy", CanEditGlyph},
    CommandRule{CommandId::Paste, "paste", CanPaste},
    CommandRule{CommandId::Clear, "clear", CanEditGlyph},
    CommandRule{CommandId::InvertGlyph, "invert", CanEditGlyph},
    CommandRule{CommandId::ShiftGlyph, "shift", CanEditGlyph},
    CommandRule{CommandId::EditPixels, "edit-pixels", CanEditGlyph},
    CommandRule{CommandId::Undo, "undo", CanUndo},
    CommandRule{CommandId::Redo, "redo", CanRedo},
    CommandRule{CommandId::ShiftFont, "shift-font", CanEditFont},
    CommandRule{CommandId::TrimEmptyRows, "trim-empty-rows", CanEditFont},
    CommandRule{CommandId::InvertAll, "invert-all", CanEditFont},
    CommandRule{CommandId::CellSize, "cell-size", CanEditFont},
    CommandRule{CommandId::Spacing, "spacing", CanEditFont},
    CommandRule{CommandId::AddCharacters, "add-characters", CanAddCharacters},
    CommandRule{CommandId::ConvertToUnicode, "convert-to-unicode", CanConvertToUnicode},
    CommandRule{CommandId::GoToCharacter, "go-to-character", CanGoToCharacter},
};

constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kRules.size(); ++i) {
    if (static_cast<std::size_t>(kRules[i].id) != i) return false;
  }
  return true;
}
static_assert(RowsInOrder(), "one row per command, in the order of CommandId");

}  // namespace

// The span points into the static table, so it stays valid as long as the program runs.
std::span<const CommandRule> CommandRules() { return kRules; }

bool IsEnabled(const EditSession& session, CommandId id) {
  // The id is not checked against the table's size, so it must be one of the enumerators.
  return kRules[static_cast<std::size_t>(id)].enabled(session);
}

}  // namespace tobrin
