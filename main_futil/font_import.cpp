// The import of a system font: the font dialog, then the session's import (codes 0..255 drawn
// into the glyph table, the cell size from the ink found, the face's identity and the proposed
// output name), then the font shown.
#include <string>

#include "component_control_lib/component_control.h"
#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"

namespace tobrin {

void TMainForm::btnFontImportClick(QObject*) {
  if (!OfferToSaveChanges()) return;  // unsaved changes are saved or given up first
  const std::optional<FontAndCharacters> chosen =
      dialogs_.ChooseFontAndCharacters(this, {dlgFont, dlgCharacters}, false);
  if (!chosen) return;
  dlgFont = chosen->Font;  // the dialog keeps the choice even if the font then fails to open
  dlgCharacters = chosen->Characters;
  if (!dlgCharacters.IsCodePage()) {
    ImportChosenCharacters(*chosen);
    return;
  }
  ShowImport(ImportFamily(session_, dlgFont));
}

// A font that could not be opened is reported and nothing has changed. Otherwise the font is
// shown as after an open, and the notes (a strike's size, ink lost at the limit) follow.
void TMainForm::ShowImport(const ImportOutcome& outcome) {
  if (!outcome.imported) {
    dialogs_.ShowMessage(this, QString::fromStdString(outcome.error));
    return;
  }
  AttachEditorHandlers();
  ArrangePanels();
  pbChar->RepaintNow();
  RedrawCharMap();
  SelectCell(0, 0);
  imgABC->RepaintNow();
  EnableTagged(this, FontGroupTag);
  ShowCommandState();
  ShowImportStatus(outcome.drawn);
  std::string text;
  for (const std::string& note : outcome.notes) text += (text.empty() ? "" : "\n") + note;
  if (!text.empty()) dialogs_.ShowMessage(this, QString::fromStdString(text));
  GiveWindowFocus();
}

}  // namespace tobrin
