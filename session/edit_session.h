#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw/stroke.h"
#include "font/cell_size.h"
#include "font/font_document.h"
#include "font/unicode_font.h"
#include "session/session_change.h"
#include "session/undo_steps.h"

// One edit session: the document and everything the user works with around it, without any
// widget. The window is a view of it and tobrin-cli runs the same commands on one. The
// commands (file_commands.h, import_commands.h, glyph_commands.h, font_commands.h) change it
// through Begin/Record/Finish below, so every change of the font is one undo step, marks the
// document modified and is told to the observers once.
//
// The session holds either a code-page font (the document's 256 glyphs) or a Unicode font.
// For a Unicode font the document still holds the parameters, names and settings (the
// commands on them run unchanged and the Unicode font takes them over at the end of each
// command), and the selected character's glyph is a full record the editor and the glyph
// commands work on, written back into the Unicode font after each edit.
namespace tobrin {

class EditSession {
 public:
  using Observer = std::function<void(const SessionChange&)>;

  // Works on `doc` (the window's is ProgramDocument()); the session starts on it as it is,
  // without a font loaded.
  explicit EditSession(FontDocument& doc);
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  // --- what the session holds ---
  const FontDocument& Document() const { return doc_; }
  bool FontLoaded() const { return fontLoaded_; }
  // The selected glyph's code: 0..255, or the selected character's code point for a Unicode
  // font (the code undo steps and Changed::Glyph carry).
  int SelectedCode() const {
    return holdsUnicode_ ? static_cast<int>(selectedChar_) : doc_.CurrentCode();
  }
  // Both kinds: the record the editor shows and the glyph commands edit.
  const GlyphRecord& SelectedGlyph() const {
    return holdsUnicode_ ? unicodeGlyph_ : *doc_.CurrentGlyph;
  }
  // The loaded font is a Unicode font.
  bool HoldsUnicode() const { return holdsUnicode_; }
  // The Unicode font as the last command left it (no characters when !HoldsUnicode()).
  const UnicodeFont& Unicode() const { return unicode_; }
  // Unicode: the selected character (0 while the font holds none).
  char32_t SelectedChar() const { return selectedChar_; }
  // The glyphs the font holds: the 256 codes of a code-page font, else one per character.
  std::size_t GlyphCount() const;
  // The Unicode font the exports and the preview take beside the document, or none for a
  // code-page font.
  const UnicodeFont* HeldUnicodeFont() const { return holdsUnicode_ ? &unicode_ : nullptr; }
  // The font as Save writes it now, in its own file layout, even in the middle of a command
  // (the document's parameters, names and settings and the selected glyph as they are).
  std::vector<std::byte> FileImage() const;
  // The cell size as drawing and clicks use it: never outside 1..32.
  CellSize Cell() const { return CellSize::Of(doc_.Params.CellWidth, doc_.Params.CellHeight); }
  // What the cell-size fields show: the cell within the user's limits.
  CellSize ShownCell() const {
    return CellSize::ForUser(doc_.Params.CellWidth, doc_.Params.CellHeight);
  }
  const FontSettings& Settings() const { return doc_.Settings; }
  bool HasClipboard() const { return doc_.ClipboardHeld; }
  const GlyphRecord& Clipboard() const { return doc_.ClipboardGlyph; }
  bool Modified() const { return modified_; }
  // The file Save writes to: the one last opened or saved; empty after New and an import.
  const std::filesystem::path& CurrentFile() const { return currentFile_; }
  // The name in the title: empty at start, "NONE" after New, the file's name after an open
  // or a save, the proposed name after an import.
  const std::string& DocumentName() const { return documentName_; }
  // The name of the C file the font is exported as, stored in the .tbrn file on save.
  const std::string& OutputName() const { return outputName_; }
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  const UndoSteps& History() const { return history_; }
  bool Stroking() const { return stroke_.Active(); }

  // --- observers ---
  // Every observer is called once at the end of each command that changed something.
  void AddObserver(Observer observer) { observers_.push_back(std::move(observer)); }

  // --- selection (no step of Undo) ---
  // Selects `code` (0..255) and measures it in the cell, as the editor shows it. For a
  // Unicode font it is SelectChar(code).
  void Select(int code);
  // Unicode: selects a character the font holds (only shows it); any other does nothing.
  void SelectChar(char32_t code);
  // Selects the font's first glyph: code 0, or a Unicode font's first character.
  void SelectFirst();

  // --- the machinery the commands use ---
  // A command runs between Begin and Finish: the observers hear of it once, at the outermost
  // Finish. Record keeps the parts it is about to change as one step of Undo and marks the
  // document modified; `selects` is the glyph Undo and Redo select, `redoSelects` the one Redo
  // selects when it is another.
  void Begin();
  void Record(const TouchedParts& parts, std::optional<int> selects = std::nullopt,
              std::optional<int> redoSelects = std::nullopt);
  void Finish();
  void Tell(Changed what) { pending_.Add(what); }
  void TellGlyph(int code) { pending_.AddGlyph(code); }
  FontDocument& MutableDocument() { return doc_; }
  GlyphRecord& MutableSelectedGlyph() { return holdsUnicode_ ? unicodeGlyph_ : *doc_.CurrentGlyph; }
  // The session holds `font` from now on: its parameters, names and settings go into the
  // document, its first character is selected. The caller starts the new history.
  void TakeUnicodeFont(UnicodeFont font);
  // A code-page font again (Open and import of one, New): the Unicode font is emptied.
  void LeaveUnicode();
  // Runs a change of the Unicode font's characters (font-wide commands, Add characters):
  // the selected glyph is written back before and shown anew after. Record the step first.
  void ChangeUnicode(const std::function<void(UnicodeFont&)>& change);
  // Runs `change` on the glyphs the font holds, whichever kind it is: the document's 256, or
  // the Unicode font's characters as ChangeUnicode runs it. Record the step first.
  template <class Change>
  void ChangeGlyphs(Change&& change) {
    if (holdsUnicode_) {
      ChangeUnicode([&change](UnicodeFont& font) { change(font); });
    } else {
      change(doc_);
    }
  }
  // Asks `question` of the glyphs the font holds, whichever kind it is.
  template <class Question>
  auto AskGlyphs(Question&& question) const {
    return holdsUnicode_ ? question(unicode_) : question(std::as_const(doc_));
  }
  // Measures the selected glyph in the cell: what the editor shows is measured.
  void MeasureSelected();
  void SetModified(bool modified);
  void SetFontLoaded(bool loaded);
  void SetCurrentFile(std::filesystem::path path);
  void SetDocumentName(std::string name);
  void SetOutputNameValue(std::string name);
  void FillClipboard(const GlyphRecord& record);
  // Open, New and an import start a history of their own.
  void StartNewHistory();
  draw::PixelStroke& Stroke() { return stroke_; }
  // Undo and Redo: the step swapped, its glyph selected, the document modified.
  void StepBack();
  void StepForward();

 private:
  void Apply(const UndoStep* step, bool undone);
  // The Unicode font takes the document's parameters, names and settings and the selected
  // glyph's record.
  void WriteBackUnicode();
  // The selected character made one the font holds (the nearest after it, else the last),
  // and its glyph loaded into the record the editor shows.
  void LoadSelectedChar();
  EditedFont Edited();

  FontDocument& doc_;
  bool holdsUnicode_ = false;
  UnicodeFont unicode_;
  char32_t selectedChar_ = 0;
  GlyphRecord unicodeGlyph_{};
  bool fontLoaded_ = false;
  bool modified_ = false;
  std::filesystem::path currentFile_;
  std::string documentName_;
  std::string outputName_;
  UndoSteps history_;
  draw::PixelStroke stroke_;
  std::vector<Observer> observers_;
  SessionChange pending_;
  int depth_ = 0;
};

// Begin and Finish around one command.
class SessionCommand {
 public:
  explicit SessionCommand(EditSession& session) : session_(session) { session_.Begin(); }
  ~SessionCommand() { session_.Finish(); }
  SessionCommand(const SessionCommand&) = delete;
  SessionCommand& operator=(const SessionCommand&) = delete;

 private:
  EditSession& session_;
};

}  // namespace tobrin
