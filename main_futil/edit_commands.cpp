// The glyph editing commands with something of the window's own to do: Undo, Paste and Invert
// all. The other glyph commands run on the edit session straight from the table of actions;
// the session tells the window what to redraw.
#include "main_futil/main_form.h"
#include "main_futil/status_texts.h"
#include "session/font_commands.h"
#include "session/glyph_commands.h"
#include "session/history_commands.h"

namespace tobrin {

void TMainForm::btnPasteClick(QObject*) { PasteGlyph(session_); }

// One step back, into the glyph the step changed, whichever is selected now; that glyph is
// selected, so the user sees what changed.
void TMainForm::btnUndoClick(QObject*) { Undo(session_); }

// One step of Undo like every other edit; glyph 0 is selected afterwards.
// A Unicode font inverts each of its characters.
void TMainForm::sbInvertABCClick(QObject*) {
  InvertAll(session_);
  const std::size_t glyphs = session_.GlyphCount();
  ShowStatus(QStringLiteral("Inverted all %1").arg(GlyphCountText(glyphs)));
}

}  // namespace tobrin
