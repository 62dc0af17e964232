// The glyph editing commands: undo, clear, cut, copy, paste, invert, the four shifts and
// invert all. The data changes are those of font/glyph_edit.h; each handler only sequences
// the undo copy, the change, the Undo button, the redraw and the unsaved-changes flag.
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

// Clears like Clear and leaves the clipboard alone: a later Paste gives what the last Copy
// took, not the glyph that was cut.
void TMainForm::sbCutClick(QObject*) { UndoableEdit(*this, ClearPixels); }

void TMainForm::btnCopyClick(QObject*) {
  if (doc_.CurrentGlyph == nullptr) return;
  doc_.ClipboardGlyph = *doc_.CurrentGlyph;
}

// The whole record, sizes and marker included. Before any Copy the clipboard holds zero
// bytes, so the glyph becomes all ink. Undo keeps what the last undoable edit saved.
void TMainForm::btnPasteClick(QObject*) {
  if (doc_.CurrentGlyph == nullptr) return;
  *doc_.CurrentGlyph = doc_.ClipboardGlyph;
  RedrawEditor();
  SetModified(true);
}

void TMainForm::KeepUndoCopy() {
  doc_.KeepUndoCopy();
  sbUndo->setEnabled(true);
}

// One level, back into the record the copy was taken from, whichever is selected now; that
// glyph is selected, so the user sees what changed. Selecting it redraws editor and map.
void TMainForm::btnUndoClick(QObject*) {
  const int code = doc_.UndoCode;
  doc_.Glyph(code) = doc_.UndoGlyph;
  sbUndo->setEnabled(false);
  SelectCell(code % draw::kMapCellsPerSide, code / draw::kMapCellsPerSide);
  SetModified(true);
}

// Not undoable: the undo copy holds one record only. Widths and heights are not recomputed
// but for the glyph the editor shows afterwards.
void TMainForm::sbInvertABCClick(QObject*) {
  sbUndo->setEnabled(false);
  InvertAllGlyphs(doc_);
  RedrawEditor();
  SelectCell(0, 0);
  SetModified(true);
}

}  // namespace tobrin
