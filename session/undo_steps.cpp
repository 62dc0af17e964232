/*
 * Keeps the undo history as swappable pieces of the font. UndoStep::Of copies the parts a command
 * is about to change, and SwapWith exchanges them with the live font, so one step serves Undo and
 * then Redo. UndoSteps moves steps between two stacks, with bytes_ as the sum over both.
 */
#include "session/undo_steps.h"

#include <utility>

namespace tobrin {

namespace {

std::vector<UnicodeChar> CopyOfChars(const UnicodeFont& font) {
  return {font.Chars().begin(), font.Chars().end()};
}

}  // namespace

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

UndoStep UndoStep::Of(const EditedFont& font, const TouchedParts& parts) {
  if (!font.holdsUnicode && !parts.kind) return Of(font.doc, parts);
  // Parameters and settings come from the document for either kind of font. The glyph list is
  // emptied because its numbers can be code points, which are no indexes into the document's
  // records.
  TouchedParts rest = parts;
  rest.glyphs.clear();
  rest.allGlyphs = false;
  UndoStep step = Of(font.doc, rest);
  if (font.holdsUnicode) {
    if (parts.charSet) {
      step.charSet = CopyOfChars(font.unicode);
    } else if (parts.allGlyphs) {
      step.chars = CopyOfChars(font.unicode);
    } else {
      for (const int code : parts.glyphs) {
        // A code the font does not hold is skipped, so the step may keep fewer characters than
        // were named.
        if (const GlyphBits* glyph = font.unicode.Find(static_cast<char32_t>(code))) {
          step.chars.push_back({static_cast<char32_t>(code), *glyph});
        }
      }
    }
  } else {
    // The step that makes a code-page font a Unicode one: the Unicode side holds nothing yet
    // and the document's glyphs stay untouched while the Unicode font is edited.
    if (!parts.glyphs.empty() || parts.allGlyphs) {
      UndoStep glyphs = Of(font.doc, parts);
      step.codes = std::move(glyphs.codes);
      step.records = std::move(glyphs.records);
    }
    step.charSet = CopyOfChars(font.unicode);
  }
  // Having a value here, even an empty path, is what makes SwapWith flip the kind of font.
  if (parts.kind) step.kindFile = font.file;
  return step;
}

// The swap is its own inverse: with glyph A kept and B in the font, Undo puts A into the font and
// leaves B here, and Redo exchanges them again.
void UndoStep::SwapWith(const EditedFont& font) {
  FontDocument& doc = font.doc;
  for (std::size_t i = 0; i < codes.size(); ++i) std::swap(doc.Glyph(codes[i]), records[i]);
  if (params) std::swap(doc.Params, *params);
  if (settings) std::swap(doc.Settings, *settings);
  for (UnicodeChar& kept : chars) {
    if (GlyphBits* glyph = font.unicode.Find(kept.Code)) std::swap(*glyph, kept.Glyph);
  }
  if (charSet) {
    // Copied out first, because Assign replaces the characters that the other direction will need.
    std::vector<UnicodeChar> now = CopyOfChars(font.unicode);
    font.unicode.Assign(std::move(*charSet));
    charSet = std::move(now);
  }
  if (kindFile) {
    font.holdsUnicode = !font.holdsUnicode;
    std::swap(font.file, *kindFile);
  }
}

std::optional<int> UndoStep::OnlyGlyph() const {
  if (charSet) return std::nullopt;
  if (codes.size() == 1 && chars.empty()) return codes.front();
  if (chars.size() == 1 && codes.empty()) return static_cast<int>(chars.front().Code);
  return std::nullopt;
}

std::size_t UndoStep::Bytes() const {
  const std::size_t charCount = chars.size() + (charSet ? charSet->size() : 0);
  return sizeof(UndoStep) + records.size() * (sizeof(GlyphRecord) + sizeof(int)) +
         charCount * sizeof(UnicodeChar);
}

// The oldest steps go until both limits hold. A step that exceeds byteLimit_ on its own is dropped
// too, leaving the history empty, though pushed_ still counts it.
void UndoSteps::Push(UndoStep step) {
  for (const UndoStep& dropped : redo_) bytes_ -= dropped.Bytes();
  redo_.clear();
  bytes_ += step.Bytes();
  ++pushed_;
  undo_.push_back(std::move(step));
  while (!undo_.empty() && (undo_.size() > stepLimit_ || bytes_ > byteLimit_)) DropOldest();
}

const UndoStep* UndoSteps::Undo(const EditedFont& font) {
  if (undo_.empty()) return nullptr;
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  UndoStep& step = redo_.back();
  // Taken off before the swap and added again after it, since the swap can change the step's size:
  // undoing a conversion to Unicode exchanges an empty charSet for a full one.
  bytes_ -= step.Bytes();
  step.SwapWith(font);
  bytes_ += step.Bytes();
  return &step;
}

const UndoStep* UndoSteps::Redo(const EditedFont& font) {
  if (redo_.empty()) return nullptr;
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  UndoStep& step = undo_.back();
  bytes_ -= step.Bytes();
  step.SwapWith(font);
  bytes_ += step.Bytes();
  return &step;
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
