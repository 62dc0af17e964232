/*
 * Holds the state of editing one font: selection, history, file state and, for a Unicode font, its
 * characters. Changes gather in pending_ while commands nest, and the outermost Finish passes them
 * to the observers in one go. With a Unicode font, the selected glyph is edited in unicodeGlyph_
 * and the font's parameters, names and settings in doc_. WriteBackUnicode therefore has to bring
 * both into unicode_ before the selection moves or a step is kept, and LoadSelectedChar fetches
 * the glyph again afterwards.
 */
#include "session/edit_session.h"

#include <algorithm>
#include <utility>

#include "font/font_file.h"
#include "font/glyph_bits.h"
#include "font/unicode_font_file.h"

namespace tobrin {

EditSession::EditSession(FontDocument& doc) : doc_(doc) {}

void EditSession::Select(int code) {
  // For a Unicode font the number is a character code, so the limit of kGlyphCount does not apply;
  // a negative one is refused before the cast would turn it into a huge code.
  if (holdsUnicode_) {
    if (code >= 0) SelectChar(static_cast<char32_t>(code));
    return;
  }
  if (code < 0 || code >= kGlyphCount) return;
  SessionCommand command(*this);
  stroke_.End();           // a stroke paints the glyph it began on only
  doc_.SelectGlyph(code);  // only shows it: what Save writes stays as it was
  Tell(Changed::Selection);
}

void EditSession::SelectChar(char32_t code) {
  if (!holdsUnicode_ || !unicode_.Contains(code)) return;
  SessionCommand command(*this);
  stroke_.End();
  // Must come before selectedChar_ changes, or the old glyph's bits would be stored under the new
  // character.
  WriteBackUnicode();
  selectedChar_ = code;
  LoadSelectedChar();
  Tell(Changed::Selection);
}

void EditSession::SelectFirst() {
  if (!holdsUnicode_) {
    Select(0);
  } else if (unicode_.Size() > 0) {
    SelectChar(unicode_.Chars().front().Code);
  }
}

std::size_t EditSession::GlyphCount() const {
  return holdsUnicode_ ? unicode_.Size() : static_cast<std::size_t>(kGlyphCount);
}

std::vector<std::byte> EditSession::FileImage() const {
  if (!holdsUnicode_) return SerializeFontFile(doc_);
  // Being const, this cannot write back into unicode_, so it brings a copy up to date instead; the
  // file then holds the edits still kept in doc_ and unicodeGlyph_.
  UnicodeFont font = unicode_;
  font.Params = doc_.Params;
  font.FontName = doc_.FontName;
  font.OutFileName = doc_.OutFileName;
  font.Settings = doc_.Settings;
  if (GlyphBits* glyph = font.Find(selectedChar_)) *glyph = BitsOf(unicodeGlyph_);
  return SerializeUnicodeFontFile(font);
}

void EditSession::Begin() { ++depth_; }

// Keeps the touched parts as they are at the call, so call it before changing them. Without
// redoSelects, redo selects the same glyph as undo.
void EditSession::Record(const TouchedParts& parts, std::optional<int> selects,
                         std::optional<int> redoSelects) {
  if (holdsUnicode_) WriteBackUnicode();
  UndoStep step = UndoStep::Of(Edited(), parts);
  step.undoSelects = selects;
  step.redoSelects = redoSelects ? redoSelects : selects;
  // The document's own one-level copy follows the newest step of one glyph.
  if (step.codes.size() == 1 && !holdsUnicode_) {
    doc_.UndoGlyph = step.records.front();
    doc_.UndoCode = step.codes.front();
  }
  history_.Push(std::move(step));
  Tell(Changed::History);
  SetModified(true);
}

void EditSession::Finish() {
  // Only the outermost command writes back, and it does so before the observers run, so they find
  // unicode_ up to date.
  if (depth_ == 1 && holdsUnicode_) WriteBackUnicode();
  if (--depth_ > 0 || pending_.Empty()) return;
  // Emptied before the observers are called, so a command that one of them starts reports its own
  // changes and not these again.
  const SessionChange change = std::exchange(pending_, SessionChange{});
  for (const Observer& observer : observers_) observer(change);
}

void EditSession::MeasureSelected() {
  // The old size is kept because MeasureGlyph writes into the record itself; a glyph whose size
  // stays the same is not reported.
  GlyphRecord& selected = MutableSelectedGlyph();
  const std::uint8_t width = selected.Width;
  const std::uint8_t height = selected.Height;
  MeasureGlyph(doc_, selected);
  if (width != selected.Width || height != selected.Height) TellGlyph(SelectedCode());
}

void EditSession::SetModified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  Tell(Changed::FileState);
}

void EditSession::SetFontLoaded(bool loaded) {
  if (fontLoaded_ == loaded) return;
  fontLoaded_ = loaded;
  Tell(Changed::FontLoaded);
}

void EditSession::SetCurrentFile(std::filesystem::path path) {
  currentFile_ = std::move(path);
  Tell(Changed::FileState);
}

void EditSession::SetDocumentName(std::string name) {
  documentName_ = std::move(name);
  Tell(Changed::DocumentName);
  Tell(Changed::FileState);
}

void EditSession::SetOutputNameValue(std::string name) {
  if (outputName_ == name) return;
  outputName_ = std::move(name);
  Tell(Changed::OutputName);
}

void EditSession::FillClipboard(const GlyphRecord& record) {
  doc_.ClipboardGlyph = record;
  doc_.ClipboardHeld = true;
  Tell(Changed::Clipboard);
}

void EditSession::StartNewHistory() {
  stroke_.End();
  // An empty history is not reported as changed, but the stroke has ended by then in either case.
  if (!history_.CanUndo() && !history_.CanRedo()) return;
  history_.Clear();
  Tell(Changed::History);
}

void EditSession::TakeUnicodeFont(UnicodeFont font) {
  SessionCommand command(*this);
  stroke_.End();
  // Copied while font still owns them, as it is moved away below. Later write-backs take these
  // fields from doc_, so leaving the old values here would overwrite the new font's.
  doc_.Params = font.Params;
  doc_.FontName = font.FontName;
  doc_.OutFileName = font.OutFileName;
  doc_.Settings = font.Settings;
  // The document keeps no glyphs of the font before: nothing can read them as this font's.
  ClearGlyphTable(doc_);
  for (GlyphRecord& record : doc_.Glyphs) record.Width = record.Height = 0;
  unicode_ = std::move(font);
  // Tested before the flag is set, so replacing one Unicode font with another does not count as a
  // change of kind.
  if (!holdsUnicode_) Tell(Changed::FontKind);
  holdsUnicode_ = true;
  selectedChar_ = unicode_.Size() == 0 ? 0 : unicode_.Chars().front().Code;
  LoadSelectedChar();
  Tell(Changed::Glyphs);
  Tell(Changed::CellSize);
  Tell(Changed::Settings);
  Tell(Changed::Selection);
}

void EditSession::LeaveUnicode() {
  if (!holdsUnicode_) return;
  SessionCommand command(*this);
  stroke_.End();
  // Cleared while the command is still open, so its Finish no longer writes the working glyph back
  // into the emptied font.
  holdsUnicode_ = false;
  unicode_ = UnicodeFont{};
  selectedChar_ = 0;
  unicodeGlyph_ = GlyphRecord{};
  Tell(Changed::FontKind);
  Tell(Changed::Glyphs);
  Tell(Changed::Selection);
}

void EditSession::ChangeUnicode(const std::function<void(UnicodeFont&)>& change) {
  if (!holdsUnicode_) return;
  SessionCommand command(*this);
  // The change has to see the latest edits, and it may alter or remove the selected character, so
  // the glyph is loaded again after it. This method itself neither records an undo step nor marks
  // the session modified.
  WriteBackUnicode();
  change(unicode_);
  LoadSelectedChar();
  Tell(Changed::Glyphs);
}

void EditSession::StepBack() {
  SessionCommand command(*this);
  stroke_.End();
  // The history is given the current state, so the selected glyph's latest bits must be in
  // unicode_ before the step is taken.
  if (holdsUnicode_) WriteBackUnicode();
  Apply(history_.Undo(Edited()), true);
}

void EditSession::StepForward() {
  SessionCommand command(*this);
  stroke_.End();
  if (holdsUnicode_) WriteBackUnicode();
  Apply(history_.Redo(Edited()), false);
}

void EditSession::Apply(const UndoStep* step, bool undone) {
  // Without a step nothing is reported and the session is not marked modified.
  if (step == nullptr) return;
  Tell(Changed::History);
  if (const std::optional<int> only = step->OnlyGlyph()) {
    TellGlyph(*only);
  } else if (step->TouchesGlyphs()) {
    Tell(Changed::Glyphs);
  }
  if (step->params) Tell(Changed::CellSize);
  if (step->settings) Tell(Changed::Settings);
  if (step->kindFile) {
    Tell(Changed::FontKind);
    Tell(Changed::Glyphs);
    Tell(Changed::FileState);
    Tell(Changed::Selection);
  }
  // The glyph is selected again even when it is selected: the user sees where the step was.
  const std::optional<int> selects = undone ? step->undoSelects : step->redoSelects;
  // Looked at after the step has been applied, since a step may also have switched the kind of
  // font.
  if (holdsUnicode_) {
    if (selects) {
      selectedChar_ = static_cast<char32_t>(*selects);
      Tell(Changed::Selection);
    }
    // The step may have taken the selected character away, or brought the whole font.
    LoadSelectedChar();
  } else if (selects) {
    doc_.SelectGlyph(*selects);
    Tell(Changed::Selection);
  }
  // The step gives back exactly what it kept: nothing is measured on top.
  SetModified(true);
}

void EditSession::WriteBackUnicode() {
  unicode_.Params = doc_.Params;
  unicode_.FontName = doc_.FontName;
  unicode_.OutFileName = doc_.OutFileName;
  unicode_.Settings = doc_.Settings;
  // Find gives null when the font lacks the selected character, as after its removal or in an
  // empty font; the working glyph is then dropped.
  if (GlyphBits* glyph = unicode_.Find(selectedChar_)) *glyph = BitsOf(unicodeGlyph_);
}

void EditSession::LoadSelectedChar() {
  const std::span<const UnicodeChar> chars = unicode_.Chars();
  if (chars.empty()) {
    if (selectedChar_ != 0) Tell(Changed::Selection);
    selectedChar_ = 0;
    unicodeGlyph_ = RecordOf(GlyphBits{});
    return;
  }
  // The search relies on Chars() being sorted by rising Code.
  const auto at =
      std::lower_bound(chars.begin(), chars.end(), selectedChar_,
                       [](const UnicodeChar& c, char32_t code) { return c.Code < code; });
  // A character that is gone gives way to the next higher one, or to the last: with 65, 66 and 70
  // held, both 67 and 80 lead to 70.
  const char32_t held = at == chars.end() ? chars.back().Code : at->Code;
  if (held != selectedChar_) Tell(Changed::Selection);
  selectedChar_ = held;
  unicodeGlyph_ = RecordOf(*unicode_.Find(selectedChar_));
}

// Hands the history the parts a step can keep and put back, the kind of font and the current file
// among them.
EditedFont EditSession::Edited() { return {doc_, unicode_, holdsUnicode_, currentFile_}; }

}  // namespace tobrin
