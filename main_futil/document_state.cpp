// Window creation, the two document states and the switch between them, the cell-size
// spin edits and the output-name field.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "component_control_lib/component_control.h"
#include "draw/palette.h"
#include "font/cell_size.h"
#include "font/font_moves.h"
#include "main_futil/main_form.h"
#include "main_futil/preview_window.h"
#include "main_futil/status_texts.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "session/file_commands.h"
#include "session/font_commands.h"

namespace tobrin {

void TMainForm::FormCreate(QObject*) {
  ClearGlyphTable(doc_);
  doc_.Params.CellWidth = kMaxCellSide;
  doc_.Params.CellHeight = kMaxCellSide;

  ShowCellSizeQuietly();

  // imgABC's picture is an 8-bit palette bitmap from the start.
  ArrangePanels();

  // Sized for the largest cell once; a smaller cell uses their top-left part.
  imgCharX1->resize(draw::kPreviewSide, draw::kPreviewSide);
  imgCharX1->Picture().SetSize(draw::kPreviewSide, draw::kPreviewSide);
  imgTmp.SetSize(draw::kEditorSurfaceSide, draw::kEditorSurfaceSide);
  editorSurface_ = draw::Surface(draw::kEditorSurfaceSide, draw::kEditorSurfaceSide);

  SelectCell(0, 0);

  // Every widget is composed off screen and copied in one step already: Qt double buffers.
  tbNewClick(nullptr);
}

// Unsaved changes are saved or given up first. W, H, the spin edits and the output name stay
// as they are.
void TMainForm::tbNewClick(QObject*) {
  if (!OfferToSaveChanges()) return;
  NewDocument(session_);
  ShowStatus(QString());  // what it said was about the font that is gone
  ArrangePanels();
  FillImage(imgABC, draw::kLightGrey);
  imgABC->OnClick = nullptr;
  imgABC->OnKey = nullptr;
  pbChar->OnKey = nullptr;

  // Centred across, but with its top (not its middle) on the middle row.
  PaletteBitmap& map = imgABC->Picture();
  const QString text = QStringLiteral("FONT NOT LOAD");
  const QFont surfaceFont(QStringLiteral("MS Sans Serif"), 8);
  map.DrawText((map.Width() - PaletteBitmap::TextWidth(text, surfaceFont)) / 2, map.Height() / 2,
               text, surfaceFont, kInk, PaletteBitmap::IndexOf(draw::kLightGrey));
  imgABC->RepaintNow();

  pbChar->OnClick = nullptr;
  pbChar->OnDrag = nullptr;
  pbChar->OnDragEnd = nullptr;
  pbChar->OnPaint = nullptr;
  pbChar->hide();
  imgCharX1->setEnabled(false);
  if (previewWindow_ != nullptr) previewWindow_->close();  // it has no font to show
  KeepFocusOffFontGroup();
  DisableTagged(MainForm, FontGroupTag);
  ShowCommandState();
}

// Disabling the control that holds the focus moves the focus on as if the user had left the
// control, and its leave handling would then rewrite it: the output name's spaces would
// become underscores, a number typed below the spin edit's range would be clamped and
// applied. The window takes the focus first, with the reason by which these controls know
// that the user did not leave them (as when another window takes it).
void TMainForm::KeepFocusOffFontGroup() {
  for (QWidget* w = focusWidget(); w != nullptr && w != this; w = w->parentWidget()) {
    if (TagOf(w) == FontGroupTag) {
      setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
}

void TMainForm::AttachEditorHandlers() {
  imgABC->OnClick = [this] { imgABCClick(imgABC); };
  imgABC->OnKey = [this](int key) { return SelectionKeyDown(key, true); };
  pbChar->OnKey = [this](int key) { return SelectionKeyDown(key, false); };
  pbChar->OnClick = [this] { pbCharClick(pbChar); };
  pbChar->OnDrag = [this](QPoint at) { pbCharDrag(at); };
  pbChar->OnDragEnd = [this] { pbCharDragEnd(); };
  pbChar->OnPaint = [this] { pbCharPaint(pbChar); };
  pbChar->show();
  imgCharX1->setEnabled(true);
}

void TMainForm::EnterFontLoaded() {
  // A new history: the old steps would paint another font. An opened Unicode font has its own
  // already.
  if (!session_.HoldsUnicode()) TakeFilledDocument(session_);
  AttachEditorHandlers();
  ArrangePanels();
  EnableTagged(MainForm, FontGroupTag);
  ShowCommandState();
  SelectCell(0, 0);
  if (previewWindow_ != nullptr && previewWindow_->isVisible()) previewWindow_->FontReplaced();
}

// The window takes the focus back from wherever it went, but a field of the window that
// holds it keeps it: taking it away would run that field's leave handler (the output name's
// rewrites the name and the title).
void TMainForm::GiveWindowFocus() {
  activateWindow();
  if (focusWidget() == nullptr) setFocus();
}

void TMainForm::AttachSpinHandlers() {
  seW->OnChange = [this] { seWChange(seW); };
  seH->OnChange = [this] { seHChange(seH); };
}

void TMainForm::ShowCellSizeQuietly() {
  DetachSpinHandlers();
  seW->SetValue(doc_.Params.CellWidth);
  seH->SetValue(doc_.Params.CellHeight);
  seW->SetMaximum(kMaxCellSide);
  seH->SetMaximum(kMaxCellSide);
  seW->SetMinimum(kMinCellWidth);
  seH->SetMinimum(kMinCellHeight);
  AttachSpinHandlers();
}

void TMainForm::DetachSpinHandlers() {
  seW->OnChange = nullptr;
  seH->OnChange = nullptr;
}

// A number below the lower limit, as it passes while the user types, is ignored; one above
// 32 is stored as 32, since no cell may outgrow the 32 x 32 pixel block. The field itself
// brings its text into range when it is left.
// A smaller cell that would cut glyphs' ink asks first; No shows the old size again. The
// session takes the new size as one step of Undo and an unsaved change.
void TMainForm::seWChange(QObject*) {
  const std::optional<int> width = TypedCellWidth(seW->Value());
  if (!width) return;
  if (!AcceptCut(GlyphsCutByCellSize(session_, *width, doc_.CellRows()), QStringLiteral("W"),
                 *width)) {
    return;
  }
  typingCellSize_ = true;
  SetCellWidth(session_, *width);
  typingCellSize_ = false;
}

void TMainForm::seHChange(QObject*) {
  const std::optional<int> height = TypedCellHeight(seH->Value());
  if (!height) return;
  if (!AcceptCut(GlyphsCutByCellSize(session_, doc_.CellColumns(), *height), QStringLiteral("H"),
                 *height)) {
    return;
  }
  typingCellSize_ = true;
  SetCellHeight(session_, *height);
  typingCellSize_ = false;
}

bool TMainForm::AcceptCut(int glyphs, const QString& side, int value) {
  if (glyphs == 0 || !session_.FontLoaded()) return true;
  const QString question = QStringLiteral(
                               "%1 would lose ink outside the cell with %2 %3, in the view and in "
                               "every export. Keep %2 %3?")
                               .arg(GlyphCount(glyphs), side)
                               .arg(value);
  if (dialogs_.AskWarning(this, question, false) == WindowDialogs::Answer::Yes) return true;
  ShowCellSizeQuietly();
  return false;
}

void TMainForm::edtOutFontExit(QObject*) {
  SetOutputName(session_, edtOutFont->text().toStdString());
  ShowTitle(QStringLiteral("FONT : ") + QString::fromStdString(session_.OutputName()));
}

}  // namespace tobrin
