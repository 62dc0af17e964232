#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <variant>

#include "font/font_document.h"
#include "font/font_moves.h"

namespace tobrin {

// The steps Undo and Redo walk through. A step of one glyph keeps one record: the glyph's
// state on the other side of the step, so undoing it swaps that record in and leaves the
// step ready for Redo. A font-wide shift keeps what it pushed over the edge. At most `limit`
// steps are kept; the oldest go first.
//
// The document's one-level undo copy (UndoGlyph, UndoCode) always holds the newest glyph
// step's record as well. With no step recorded, Undo gives that copy back, as the one-level
// undo did.
class UndoHistory {
 public:
  static constexpr std::size_t kDefaultLimit = 1000;
  // What an Undo or Redo of a font-wide step changed: every glyph.
  static constexpr int kAllGlyphs = -1;

  explicit UndoHistory(std::size_t limit = kDefaultLimit) : limit_(limit) {}

  // Before an undoable edit of the current glyph: its record as it is now becomes a step and
  // the undo copy. Steps undone before are dropped.
  void KeepGlyph(FontDocument& doc);
  // After a ShiftAllGlyphs: the shift and what it pushed out become a step.
  void KeepFontShift(ShiftDirection direction, FontShiftLoss loss);

  // Each returns the code of the glyph it changed, kAllGlyphs, or nothing.
  std::optional<int> Undo(FontDocument& doc);
  std::optional<int> Redo(FontDocument& doc);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoSteps() const { return undo_.size(); }
  // Every step goes: the edits it belonged to can no longer be taken back.
  void Clear();

 private:
  struct GlyphStep {
    int code;
    GlyphRecord record;
  };
  struct FontShiftStep {
    ShiftDirection direction;
    FontShiftLoss loss;  // filled on the undo side only
  };
  using Step = std::variant<GlyphStep, FontShiftStep>;

  void PushUndo(Step step);

  std::size_t limit_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
};

}  // namespace tobrin
