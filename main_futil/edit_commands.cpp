// The glyph editing commands: undo and redo, clear, cut, copy, paste, invert, the four shifts and
// invert all. Each runs on the edit session (session/glyph_commands.h, font_commands.h,
// history_commands.h); the session tells the window what to redraw.
#include "main_futil/main_form.h"
#include "session/font_commands.h"
#include "session/glyph_commands.h"
#include "session/history_commands.h"

namespace tobrin {

void TMainForm::sbLeftClick(QObject*) { ShiftGlyph(session_, ShiftDirection::Left); }
void TMainForm::sbRightClick(QObject*) { ShiftGlyph(session_, ShiftDirection::Right); }
void TMainForm::sbUpClick(QObject*) { ShiftGlyph(session_, ShiftDirection::Up); }
void TMainForm::sbDownClick(QObject*) { ShiftGlyph(session_, ShiftDirection::Down); }
void TMainForm::btnClearClick(QObject*) { ClearGlyph(session_); }
void TMainForm::sbInvertCharClick(QObject*) { InvertGlyph(session_); }
void TMainForm::sbCutClick(QObject*) { CutGlyph(session_); }
void TMainForm::btnCopyClick(QObject*) { CopyGlyph(session_); }
void TMainForm::btnPasteClick(QObject*) { PasteGlyph(session_); }

// One step back, into the glyph the step changed, whichever is selected now; that glyph is
// selected, so the user sees what changed.
void TMainForm::btnUndoClick(QObject*) { Undo(session_); }
void TMainForm::Redo1Click(QObject*) { Redo(session_); }

// One step of Undo like every other edit; glyph 0 is selected afterwards.
void TMainForm::sbInvertABCClick(QObject*) {
  InvertAll(session_);
  ShowStatus(QStringLiteral("Inverted all %1 glyphs").arg(kGlyphCount));
}

}  // namespace tobrin
