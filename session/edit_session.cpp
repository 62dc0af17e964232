#include "session/edit_session.h"

#include <utility>

namespace tobrin {

EditSession::EditSession(FontDocument& doc) : doc_(doc) {}

void EditSession::Select(int code) {
  if (code < 0 || code >= kGlyphCount) return;
  SessionCommand command(*this);
  stroke_.End();  // a stroke paints the glyph it began on only
  doc_.SelectGlyph(code);
  MeasureSelected();
  Tell(Changed::Selection);
}

void EditSession::Begin() { ++depth_; }

void EditSession::Record(const TouchedParts& parts, std::optional<int> selects,
                         std::optional<int> redoSelects) {
  UndoStep step = UndoStep::Of(doc_, parts);
  step.undoSelects = selects;
  step.redoSelects = redoSelects ? redoSelects : selects;
  // The document's own one-level copy follows the newest step of one glyph.
  if (step.codes.size() == 1) {
    doc_.UndoGlyph = step.records.front();
    doc_.UndoCode = step.codes.front();
  }
  history_.Push(std::move(step));
  Tell(Changed::History);
  SetModified(true);
}

void EditSession::Finish() {
  if (--depth_ > 0 || pending_.Empty()) return;
  const SessionChange change = std::exchange(pending_, SessionChange{});
  for (const Observer& observer : observers_) observer(change);
}

void EditSession::MeasureSelected() {
  const GlyphRecord before = *doc_.CurrentGlyph;
  MeasureGlyph(doc_, *doc_.CurrentGlyph);
  if (before.Width != doc_.CurrentGlyph->Width || before.Height != doc_.CurrentGlyph->Height) {
    TellGlyph(doc_.CurrentCode());
  }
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
  if (!history_.CanUndo() && !history_.CanRedo()) return;
  history_.Clear();
  Tell(Changed::History);
}

void EditSession::StepBack() {
  SessionCommand command(*this);
  stroke_.End();
  Apply(history_.Undo(doc_), true);
}

void EditSession::StepForward() {
  SessionCommand command(*this);
  stroke_.End();
  Apply(history_.Redo(doc_), false);
}

void EditSession::Apply(const UndoStep* step, bool undone) {
  if (step == nullptr) return;
  Tell(Changed::History);
  if (step->codes.size() == 1) {
    TellGlyph(step->codes.front());
  } else if (step->TouchesGlyphs()) {
    Tell(Changed::Glyphs);
  }
  if (step->params) Tell(Changed::CellSize);
  if (step->settings) Tell(Changed::Settings);
  // The glyph is selected again even when it is selected: the user sees where the step was.
  if (const std::optional<int> selects = undone ? step->undoSelects : step->redoSelects) {
    doc_.SelectGlyph(*selects);
    Tell(Changed::Selection);
  }
  MeasureSelected();
  SetModified(true);
}

}  // namespace tobrin
