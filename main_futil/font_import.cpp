// The import of a system font: the font dialog, drawing codes 0..255 into the glyph table,
// the cell size from the ink found, the face's identity and the proposed output name.
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "component_control_lib/component_control.h"
#include "main_futil/font_import_steps.h"
#include "main_futil/import_core/font_import.h"
#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"

namespace tobrin {

void TMainForm::btnFontImportClick(QObject*) {
  if (!OfferToSaveChanges()) return;  // unsaved changes are saved or given up first
  const std::optional<FontChoice> chosen = dialogs_.ChooseFont(this, dlgFont);
  if (!chosen) return;
  dlgFont = *chosen;  // the dialog keeps the choice even if the font then fails to open
  const std::optional<int> drawnPoints = RenderSystemFont();
  if (!drawnPoints) return;

  // A bitmap family without the size chosen records the size of the strike it drew; the
  // notes are the texts tobrin-cli prints: that size and ink lost at the 32 x 32 limit.
  FontChoice drawn = dlgFont;
  drawn.PointSize = *drawnPoints;
  std::vector<std::string> notes;
  if (const std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::Open(dlgFont, nullptr)) {
    notes = ImportNotes(dlgFont, *renderer);
  }
  FinishImport(drawn, notes);
}

void TMainForm::FinishImport(const FontChoice& drawn, const std::vector<std::string>& notes) {
  StoreFontIdentity(doc_, drawn);
  currentFilePath_.clear();  // a new font: Save asks where it goes
  EndUndoHistory();          // its steps would paint the old font's glyphs into this one
  const std::string outFileName = ComposeOutFileName(doc_);
  edtOutFont->setText(QString::fromStdString(outFileName));
  DocumentName = QString::fromStdString(ImportDocumentName(outFileName));
  SetModified(true);
  SelectCell(0, 0);
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : "\n") + note;
  if (!text.empty()) dialogs_.ShowMessage(this, QString::fromStdString(text));
  GiveWindowFocus();
}

std::optional<int> TMainForm::RenderSystemFont() {
  std::string error;
  const std::unique_ptr<GlyphRenderer> renderer = GlyphRenderer::Open(dlgFont, &error);
  if (!renderer) {
    dialogs_.ShowMessage(this, QString::fromStdString(error));
    return std::nullopt;
  }

  DrawImportedFont(*this, *renderer);
  return DrawnPointSize(dlgFont, *renderer);
}

void DrawImportedFont(TMainForm& window, GlyphRenderer& renderer) {
  // Also stores the derived size in CellWidth and CellHeight and selects record 0.
  const DerivedCellSize derived = RenderGlyphTable(window.Document(), renderer);

  // With the handlers attached: each spin edit clamps the number to its range and, only
  // where that changes the number it shows, its handler overwrites the cell size with it.
  // A narrow font therefore normally ends at width 5, but keeps its own width when W
  // already showed 5.
  window.seW->SetValue(derived.Width);
  window.seH->SetValue(derived.Height);

  window.AttachEditorHandlers();
  window.ArrangePanels();
  window.pbChar->RepaintNow();
  window.RedrawCharMap();
  window.SelectCell(0, 0);
  window.imgABC->RepaintNow();
  EnableTagged(&window, FontGroupTag);
  window.ShowClipboardState();
}

}  // namespace tobrin
