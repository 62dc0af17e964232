// The glyph editor: the selected glyph fifteen times enlarged on a grid, a preview at twice
// its size, its measured extent, and the click that toggles one pixel.
#include <QLabel>
#include <QToolButton>

#include "draw/glyph_editor.h"
#include "font/glyph_edit.h"
#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"

namespace tobrin {

// The editor and its preview are composed by the drawing core and copied into imgTmp and the
// preview's picture; imgTmp then goes onto pbChar in one step.
void TMainForm::RedrawEditor() {
  const draw::CellSize cell = Cell();
  const GlyphRecord& glyph = *doc_.CurrentGlyph;
  draw::DrawEditor(editorSurface_, glyph, cell);
  draw::DrawPreview(previewSurface_, glyph, cell);
  imgTmp.CopyFrom(editorSurface_);
  imgCharX1->Picture().CopyFrom(previewSurface_);

  pbChar->CopyFrom(imgTmp,
                   QRect(0, 0, draw::EditorSide(cell.width), draw::EditorSide(cell.height)));
  imgCharX1->RepaintNow();
  RedrawCharMap();

  MeasureGlyph(doc_, *doc_.CurrentGlyph);
  lSymSX->setText(QStringLiteral("W : %1").arg(unsigned{doc_.CurrentGlyph->Width}));
  lSymSY->setText(QStringLiteral("H : %1").arg(unsigned{doc_.CurrentGlyph->Height}));
  lSymSX->adjustSize();
  lSymSY->adjustSize();
}

void TMainForm::pbCharPaint(QObject*) { RedrawEditor(); }

// A click on the closing grid line (column W or row H) lies outside the cell and is
// ignored: nothing is saved for undo, toggled or marked.
void TMainForm::pbCharClick(QObject*) {
  const QPoint at = pbChar->ClickPos();
  const int col = at.x() / draw::kEditorZoom;
  const int row = at.y() / draw::kEditorZoom;
  if (col < 0 || col >= CellW() || row < 0 || row >= CellH()) return;

  KeepUndoCopy();
  TogglePixel(*doc_.CurrentGlyph, col, row);
  RedrawEditor();
  SetModified(true);
}

}  // namespace tobrin
