#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "font/font_document.h"
#include "font/unicode_font.h"

// The edit session's undo history: one step per command that changed the font. A step keeps
// the parts of the document the command touched (some glyph records, the parameters, the
// settings) as they are on the other side of the step; undoing swaps them in and leaves the
// step holding the state Redo brings back, so each step is stored once. For a Unicode font a
// step keeps the touched characters' compact glyphs (130 bytes each) instead of records.
namespace tobrin {

// What the steps act on: the document, the Unicode font beside it, which of the two the
// session holds and the file Save writes to (Convert to Unicode leaves the code-page file).
struct EditedFont {
  FontDocument& doc;
  UnicodeFont& unicode;
  bool& holdsUnicode;
  std::filesystem::path& file;
};

// The parts of the document a command is about to change.
struct TouchedParts {
  std::vector<int> glyphs;  // codes (a Unicode font's code points); ignored when allGlyphs
  bool allGlyphs = false;
  bool params = false;
  bool settings = false;
  bool charSet = false;  // Unicode: characters come or go, the whole set is kept
  bool kind = false;     // the session changes from one kind of font to the other

  static TouchedParts OneGlyph(int code) { return {{code}, false, false, false, false, false}; }
  static TouchedParts AllGlyphs() { return {{}, true, false, false, false, false}; }
  static TouchedParts CharSet() { return {{}, false, false, false, true, false}; }
  TouchedParts WithKind() const {
    TouchedParts parts = *this;
    parts.kind = true;
    return parts;
  }
  TouchedParts WithParams() const {
    TouchedParts parts = *this;
    parts.params = true;
    return parts;
  }
  TouchedParts WithSettings() const {
    TouchedParts parts = *this;
    parts.settings = true;
    return parts;
  }
};

struct UndoStep {
  std::vector<int> codes;  // the records kept, in the order of `records`
  std::vector<GlyphRecord> records;
  std::optional<FontParams> params;
  std::optional<FontSettings> settings;
  std::vector<UnicodeChar> chars;                   // Unicode: the glyphs of the touched characters
  std::optional<std::vector<UnicodeChar>> charSet;  // Unicode: every character
  // The kind of font and the current file on the other side of the step.
  std::optional<std::filesystem::path> kindFile;
  // The glyph Undo (Redo) selects so that the user sees what changed, or none (a font-wide
  // step keeps the selection).
  std::optional<int> undoSelects;
  std::optional<int> redoSelects;

  // The parts named by `parts`, as they are now: glyph records of the document, or characters
  // of the Unicode font while the session holds one.
  static UndoStep Of(const EditedFont& font, const TouchedParts& parts);
  static UndoStep Of(const FontDocument& doc, const TouchedParts& parts);
  // Exchanges the kept parts with the font's.
  void SwapWith(const EditedFont& font);
  std::size_t Bytes() const;
  bool TouchesGlyphs() const { return !codes.empty() || !chars.empty() || charSet.has_value(); }
  // The one glyph (code or code point) the step changed, if it changed only one.
  std::optional<int> OnlyGlyph() const;
};

class UndoSteps {
 public:
  static constexpr std::size_t kDefaultStepLimit = 1000;
  // Font-wide steps keep every record (263 KB), or every character of a Unicode font (7.7 MB
  // for 57,000); beyond this many bytes the oldest steps go.
  static constexpr std::size_t kDefaultByteLimit = std::size_t{64} << 20;

  explicit UndoSteps(std::size_t stepLimit = kDefaultStepLimit,
                     std::size_t byteLimit = kDefaultByteLimit)
      : stepLimit_(stepLimit), byteLimit_(byteLimit) {}

  // A new step: the steps undone before it are dropped.
  void Push(UndoStep step);
  // The step undone (or redone) on `doc`, or nothing when there is none.
  const UndoStep* Undo(const EditedFont& font);
  const UndoStep* Redo(const EditedFont& font);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }
  std::size_t Bytes() const { return bytes_; }
  // How many steps were pushed since the start: a command that changed it made a step.
  std::size_t Pushed() const { return pushed_; }
  void Clear();

 private:
  void DropOldest();

  std::size_t stepLimit_;
  std::size_t byteLimit_;
  std::size_t bytes_ = 0;  // of every step kept, on both sides
  std::size_t pushed_ = 0;
  std::deque<UndoStep> undo_;
  std::deque<UndoStep> redo_;
};

}  // namespace tobrin
