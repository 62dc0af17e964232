#pragma once

#include <span>
#include <string_view>

// Every command the window offers, with the rule that says when it can be used. The window's
// table of actions names commands by these ids and asks the session, never a widget, whether
// each is enabled.
namespace tobrin {

class EditSession;

enum class CommandId {
  New,
  Open,
  Save,
  SaveAs,
  ImportFamily,
  ImportFontFile,
  ImportSheet,
  Export,
  Cut,
  Copy,
  Paste,
  Clear,
  InvertGlyph,
  ShiftGlyph,
  EditPixels,
  Undo,
  Redo,
  ShiftFont,
  TrimEmptyRows,
  InvertAll,
  CellSize,
  Spacing,
  AddCharacters,
  ConvertToUnicode,
  GoToCharacter,
};

struct CommandRule {
  CommandId id;
  std::string_view name;
  bool (*enabled)(const EditSession&);
};

// One row per command, in the order of CommandId.
std::span<const CommandRule> CommandRules();
bool IsEnabled(const EditSession& session, CommandId id);

}  // namespace tobrin
