/*
 * Moves steps between two stacks: Undo takes from undo_ and pushes to redo_, Redo does the
 * reverse. Recording a new step empties redo_, since the undone steps no longer follow from the
 * document's state.
 */
#include "font/undo_history.h"

#include <utility>

namespace tobrin {

void UndoHistory::KeepGlyph(FontDocument& doc) {
  // Must come first: the step below is built from the copy this call refreshes.
  doc.KeepUndoCopy();
  redo_.clear();
  PushUndo(GlyphStep{doc.UndoCode, doc.UndoGlyph});
}

void UndoHistory::KeepFontShift(ShiftDirection direction, FontShiftLoss loss) {
  redo_.clear();
  PushUndo(FontShiftStep{direction, std::move(loss)});
}

std::optional<int> UndoHistory::Undo(FontDocument& doc) {
  if (undo_.empty()) {
    // The copy the document keeps for its one level of undo.
    redo_.push_back(GlyphStep{doc.UndoCode, doc.Glyph(doc.UndoCode)});
    doc.Glyph(doc.UndoCode) = doc.UndoGlyph;
    return doc.UndoCode;
  }
  Step step = std::move(undo_.back());
  undo_.pop_back();
  int changed = kAllGlyphs;
  if (auto* glyph = std::get_if<GlyphStep>(&step)) {
    // After the swap the step holds the state just replaced, which is what Redo needs.
    std::swap(doc.Glyph(glyph->code), glyph->record);
    changed = glyph->code;
  } else {
    auto& shift = std::get<FontShiftStep>(step);
    UnshiftAllGlyphs(doc, shift.direction, shift.loss);
    // Redo shifts again and collects the loss anew, so none is kept meanwhile.
    shift.loss = {};
  }
  redo_.push_back(std::move(step));
  return changed;
}

std::optional<int> UndoHistory::Redo(FontDocument& doc) {
  if (redo_.empty()) return std::nullopt;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  int changed = kAllGlyphs;
  if (auto* glyph = std::get_if<GlyphStep>(&step)) {
    std::swap(doc.Glyph(glyph->code), glyph->record);
    // The swap left the glyph's state before the redo in the step.
    doc.UndoGlyph = glyph->record;
    doc.UndoCode = glyph->code;
    changed = glyph->code;
  } else {
    auto& shift = std::get<FontShiftStep>(step);
    shift.loss = ShiftAllGlyphs(doc, shift.direction);
  }
  PushUndo(std::move(step));
  return changed;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

// Leaves redo_ alone because Redo also comes through here with steps still waiting.
void UndoHistory::PushUndo(Step step) {
  undo_.push_back(std::move(step));
  while (undo_.size() > limit_) undo_.pop_front();
}

}  // namespace tobrin
