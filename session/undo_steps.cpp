#include "session/undo_steps.h"

#include <utility>

namespace tobrin {

UndoStep UndoStep::Of(const FontDocument& doc, const TouchedParts& parts) {
  UndoStep step;
  if (parts.allGlyphs) {
    step.codes.reserve(kGlyphCount);
    for (int code = 0; code < kGlyphCount; ++code) step.codes.push_back(code);
  } else {
    step.codes = parts.glyphs;
  }
  step.records.reserve(step.codes.size());
  for (const int code : step.codes) step.records.push_back(doc.Glyph(code));
  if (parts.params) step.params = doc.Params;
  if (parts.settings) step.settings = doc.Settings;
  return step;
}

void UndoStep::SwapWith(FontDocument& doc) {
  for (std::size_t i = 0; i < codes.size(); ++i) std::swap(doc.Glyph(codes[i]), records[i]);
  if (params) std::swap(doc.Params, *params);
  if (settings) std::swap(doc.Settings, *settings);
}

std::size_t UndoStep::Bytes() const {
  return sizeof(UndoStep) + records.size() * (sizeof(GlyphRecord) + sizeof(int));
}

void UndoSteps::Push(UndoStep step) {
  for (const UndoStep& dropped : redo_) bytes_ -= dropped.Bytes();
  redo_.clear();
  bytes_ += step.Bytes();
  ++pushed_;
  undo_.push_back(std::move(step));
  while (!undo_.empty() && (undo_.size() > stepLimit_ || bytes_ > byteLimit_)) DropOldest();
}

const UndoStep* UndoSteps::Undo(FontDocument& doc) {
  if (undo_.empty()) return nullptr;
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  redo_.back().SwapWith(doc);
  return &redo_.back();
}

const UndoStep* UndoSteps::Redo(FontDocument& doc) {
  if (redo_.empty()) return nullptr;
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  undo_.back().SwapWith(doc);
  return &undo_.back();
}

void UndoSteps::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

void UndoSteps::DropOldest() {
  bytes_ -= undo_.front().Bytes();
  undo_.pop_front();
}

}  // namespace tobrin
