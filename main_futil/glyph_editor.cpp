// The glyph editor: the selected glyph fifteen times enlarged on a grid, a preview at twice
// its size, its measured extent, and the click that toggles one pixel and the drag that
// paints on from it.
#include <QLabel>
#include <QToolButton>

#include "draw/glyph_editor.h"
#include "draw/stroke.h"
#include "font/exported_glyphs.h"
#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"
#include "session/glyph_commands.h"

namespace tobrin {

// The editor and its preview are composed by the drawing core and copied into imgTmp and the
// preview's picture; imgTmp then goes onto pbChar in one step.
void TMainForm::RedrawEditor() {
  const draw::CellSize cell = Cell();
  const GlyphRecord& glyph = session_.SelectedGlyph();
  draw::DrawEditor(editorSurface_, glyph, cell);
  draw::DrawPreview(previewSurface_, glyph, cell);
  imgTmp.CopyFrom(editorSurface_);
  imgCharX1->Picture().CopyFrom(previewSurface_);

  pbChar->CopyFrom(imgTmp,
                   QRect(0, 0, draw::EditorSide(cell.width), draw::EditorSide(cell.height)));
  imgCharX1->RepaintNow();
  RedrawCharMap();

  // The extent of the ink in the cell, read from the pixels: showing a glyph writes nothing.
  const GlyphBits shown = CellGlyphOf(glyph, cell.width, cell.height);
  lSymSX->setText(QStringLiteral("W : %1").arg(unsigned{shown.Width}));
  lSymSY->setText(QStringLiteral("H : %1").arg(unsigned{shown.Height}));
  lSymSX->adjustSize();
  lSymSY->adjustSize();
}

void TMainForm::pbCharPaint(QObject*) { RedrawEditor(); }

// The press is the click: the left button toggles the pixel, the right one paints it paper,
// and either begins a stroke of that value, which the drag carries on and the release ends,
// all of it one undo step. A press on the closing grid line (column W or row H) lies outside
// the cell and is ignored: nothing is saved for undo, toggled or marked, and no stroke begins.
void TMainForm::pbCharClick(QObject*) {
  const QPoint at = pbChar->ClickPos();
  const draw::GlyphPixel pixel = draw::EditorPixelAt(at.x(), at.y());
  if (pbChar->ClickButton() == Qt::RightButton) {
    BeginPaperStroke(session_, pixel);
  } else {
    BeginStroke(session_, pixel);
  }
}

// Only a move that changes a pixel redraws; editor, preview and map follow at once.
void TMainForm::pbCharDrag(QPoint at) { StrokeTo(session_, draw::EditorPixelAt(at.x(), at.y())); }

void TMainForm::pbCharDragEnd() { EndStroke(session_); }

}  // namespace tobrin
