// The glyph editing commands: undo and redo, clear, cut, copy, paste, invert, the four shifts and
// invert all. The data changes are those of font/glyph_edit.h; each handler only sequences
// the undo copy, the change, the Undo button, the redraw and the unsaved-changes flag.
#include <QAction>
#include <QToolButton>

#include "draw/geometry.h"
#include "font/glyph_edit.h"
#include "main_futil/main_form.h"

namespace tobrin {

namespace {

// An undoable edit of the current record: keep the whole record for Undo, change it, offer
// Undo, redraw editor and map (which re-measures the glyph) and mark the document changed.
void UndoableEdit(TMainForm& form, void (*change)(GlyphRecord&)) {
  FontDocument& doc = form.Document();
  form.KeepUndoCopy();
  change(*doc.CurrentGlyph);
  form.RedrawEditor();
  form.SetModified(true);
}

}  // namespace

void TMainForm::sbLeftClick(QObject*) { UndoableEdit(*this, ShiftLeft); }
void TMainForm::sbRightClick(QObject*) { UndoableEdit(*this, ShiftRight); }
void TMainForm::sbUpClick(QObject*) { UndoableEdit(*this, ShiftUp); }
void TMainForm::sbDownClick(QObject*) { UndoableEdit(*this, ShiftDown); }
void TMainForm::btnClearClick(QObject*) { UndoableEdit(*this, ClearPixels); }
void TMainForm::sbInvertCharClick(QObject*) { UndoableEdit(*this, InvertPixels); }

// Copy, then Clear: a later Paste gives the glyph that was cut.
void TMainForm::sbCutClick(QObject*) {
  btnCopyClick(nullptr);
  UndoableEdit(*this, ClearPixels);
}

void TMainForm::btnCopyClick(QObject*) {
  if (doc_.CurrentGlyph == nullptr) return;
  doc_.ClipboardGlyph = *doc_.CurrentGlyph;
  doc_.ClipboardHeld = true;
  ShowClipboardState();
}

// The whole record, sizes and marker included; nothing while the clipboard holds no glyph.
// Undo keeps what the last undoable edit saved.
void TMainForm::btnPasteClick(QObject*) {
  if (doc_.CurrentGlyph == nullptr || !doc_.ClipboardHeld) return;
  *doc_.CurrentGlyph = doc_.ClipboardGlyph;
  RedrawEditor();
  SetModified(true);
}

void TMainForm::ShowClipboardState() {
  const bool usable = fontLoaded_ && doc_.ClipboardHeld;
  sbPaste->setEnabled(usable);
  Paste1->setEnabled(usable);
}

void TMainForm::KeepUndoCopy() {
  history_.KeepGlyph(doc_);
  ShowUndoState();
}

void TMainForm::EndUndoHistory() {
  history_.Clear();
  ShowUndoState();
}

void TMainForm::ShowUndoState() {
  sbUndo->setEnabled(history_.CanUndo());
  Undo1->setEnabled(history_.CanUndo());
  Redo1->setEnabled(history_.CanRedo());
}

// One step back, into the record the step was taken from, whichever is selected now; that
// glyph is selected, so the user sees what changed. Selecting it redraws editor and map.
void TMainForm::btnUndoClick(QObject*) { ShowUndoneStep(history_.Undo(doc_)); }

void TMainForm::Redo1Click(QObject*) {
  if (!history_.CanRedo()) return;
  ShowUndoneStep(history_.Redo(doc_));
}

void TMainForm::ShowUndoneStep(std::optional<int> code) {
  ShowUndoState();
  if (!code) return;
  if (*code == UndoHistory::kAllGlyphs) {
    RedrawEditor();
  } else {
    SelectCell(*code % draw::kMapCellsPerSide, *code / draw::kMapCellsPerSide);
  }
  SetModified(true);
}

// Not undoable, and the end of the history. Widths and heights are not recomputed but for the
// glyph the editor shows afterwards.
void TMainForm::sbInvertABCClick(QObject*) {
  EndUndoHistory();
  InvertAllGlyphs(doc_);
  RedrawEditor();
  SelectCell(0, 0);
  SetModified(true);
  ShowStatus(QStringLiteral("Inverted all %1 glyphs").arg(kGlyphCount));
}

}  // namespace tobrin
