// The window as a view of its edit session: what a command changed is drawn once (every
// command's button and menu item follows its rule in window_actions.cpp).
#include <QLineEdit>

#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
#include "main_futil/status_texts.h"
#include "main_futil/surface_widgets.h"

namespace tobrin {

void TMainForm::SessionChanged(const SessionChange& change) {
  // A command ran: the title shows the modified mark again (the output-name field's own title
  // stays until then).
  if (change.Has(Changed::FileState) || change.Has(Changed::History)) {
    ShowFileState(change.Has(Changed::DocumentName));
  }
  if (change.Has(Changed::History) || change.Has(Changed::Clipboard) ||
      change.Has(Changed::FontLoaded) || change.Has(Changed::FontKind)) {
    ShowCommandState();
  }
  if (change.Has(Changed::FontKind)) ArrangePanels();  // the other map, maybe wider
  if (change.Has(Changed::OutputName) && edtOutFont->text() != OutputNameText()) {
    edtOutFont->setText(OutputNameText());
  }
  if (change.Has(Changed::CellSize)) {
    if (!typingCellSize_) ShowCellSizeQuietly();
    ArrangePanels();
  }
  if (change.Has(Changed::Selection)) {
    ShowSelection();
    if (change.Has(Changed::Settings)) RefreshPreviewSettings();
    return;
  }
  if (!session_.FontLoaded()) {
    if (change.Has(Changed::CellSize)) pbChar->RepaintNow();
    return;  // the map shows that no font is loaded
  }
  if (change.Has(Changed::CellSize)) {
    ShowSelection();
  } else if (change.Has(Changed::Glyph) || change.Has(Changed::Glyphs)) {
    RedrawEditor();
  } else if (change.Has(Changed::Settings)) {
    RefreshPreview();
  }
  if (change.Has(Changed::Settings)) RefreshPreviewSettings();
}

void TMainForm::RefreshPreviewSettings() {
  if (previewWindow_ != nullptr && previewWindow_->isVisible()) previewWindow_->FontReplaced();
}

void TMainForm::ShowImportStatus(const FontChoice& drawn) {
  const std::size_t glyphs = session_.GlyphCount();
  ShowStatus(ImportStatus(drawn, glyphs, doc_.Params.CellWidth, doc_.Params.CellHeight));
}

QString TMainForm::OutputNameText() const { return QString::fromStdString(session_.OutputName()); }

}  // namespace tobrin
