#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "font/font_document.h"

// The edit session's undo history: one step per command that changed the font. A step keeps
// the parts of the document the command touched (some glyph records, the parameters, the
// settings) as they are on the other side of the step; undoing swaps them in and leaves the
// step holding the state Redo brings back, so each step is stored once.
namespace tobrin {

// The parts of the document a command is about to change.
struct TouchedParts {
  std::vector<int> glyphs;  // codes; ignored when allGlyphs
  bool allGlyphs = false;
  bool params = false;
  bool settings = false;

  static TouchedParts OneGlyph(int code) { return {{code}, false, false, false}; }
  static TouchedParts AllGlyphs() { return {{}, true, false, false}; }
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
  // The glyph Undo (Redo) selects so that the user sees what changed, or none (a font-wide
  // step keeps the selection).
  std::optional<int> undoSelects;
  std::optional<int> redoSelects;

  // The parts of `doc` named by `parts`, as they are now.
  static UndoStep Of(const FontDocument& doc, const TouchedParts& parts);
  // Exchanges the kept parts with the document's.
  void SwapWith(FontDocument& doc);
  std::size_t Bytes() const;
  bool TouchesGlyphs() const { return !codes.empty(); }
};

class UndoSteps {
 public:
  static constexpr std::size_t kDefaultStepLimit = 1000;
  // Font-wide steps keep every record (263 KB); beyond this many bytes the oldest steps go.
  static constexpr std::size_t kDefaultByteLimit = std::size_t{64} << 20;

  explicit UndoSteps(std::size_t stepLimit = kDefaultStepLimit,
                     std::size_t byteLimit = kDefaultByteLimit)
      : stepLimit_(stepLimit), byteLimit_(byteLimit) {}

  // A new step: the steps undone before it are dropped.
  void Push(UndoStep step);
  // The step undone (or redone) on `doc`, or nothing when there is none.
  const UndoStep* Undo(FontDocument& doc);
  const UndoStep* Redo(FontDocument& doc);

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
