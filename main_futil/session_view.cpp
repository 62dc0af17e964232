// The window as a view of its edit session: what a command changed is drawn once, and every
// command's button and menu item follows its rule in the session.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <utility>
#include <vector>

#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
#include "main_futil/surface_widgets.h"
#include "session/command_rules.h"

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

QString TMainForm::OutputNameText() const { return QString::fromStdString(session_.OutputName()); }

// Controls without a rule of their own (the font group's fields and labels) follow the font
// through their tag.
void TMainForm::ShowCommandState() {
  const std::vector<std::pair<QObject*, CommandId>> rules{
      {sbUndo, CommandId::Undo},
      {Undo1, CommandId::Undo},
      {Redo1, CommandId::Redo},
      {sbInvertABC, CommandId::InvertAll},
      {sbCut, CommandId::Cut},
      {Cut1, CommandId::Cut},
      {sbCopy, CommandId::Copy},
      {Copy1, CommandId::Copy},
      {sbPaste, CommandId::Paste},
      {Paste1, CommandId::Paste},
      {sbClear, CommandId::Clear},
      {Clear1, CommandId::Clear},
      {sbInvertChar, CommandId::InvertGlyph},
      {InvertChar1, CommandId::InvertGlyph},
      {sbUp, CommandId::ShiftGlyph},
      {ShiftUp1, CommandId::ShiftGlyph},
      {sbDown, CommandId::ShiftGlyph},
      {ShiftDown1, CommandId::ShiftGlyph},
      {sbLeft, CommandId::ShiftGlyph},
      {ShiftLeft1, CommandId::ShiftGlyph},
      {sbRight, CommandId::ShiftGlyph},
      {ShiftRight1, CommandId::ShiftGlyph},
      {InvertAll1, CommandId::InvertAll},
  };
  for (const auto& [control, id] : rules) {
    const bool enabled = IsEnabled(session_, id);
    if (auto* action = qobject_cast<QAction*>(control)) {
      action->setEnabled(enabled);
    } else {
      static_cast<QWidget*>(control)->setEnabled(enabled);
    }
  }
  ShowUnicodeCommandState();
}

}  // namespace tobrin
