#pragma once

#include <string>

#include "font/font_document.h"
#include "platform/text_render/glyph_renderer.h"

namespace tobrin {

// The font-wide ink extent found by RenderGlyphTable: CellWidth and CellHeight before the
// spin edits' lower limits, both in 1..32.
struct DerivedCellSize {
  int Width = 1;
  int Height = 1;
};

// Draws codes 0..255 into the document's records (cleared, marked 0x55AA, only exactly
// black pixels as ink, each measured by the extent rule over its 32 x 32 block) and returns
// the derived cell size. Points CurrentGlyph at record 0. Touches nothing else.
DerivedCellSize RenderGlyphTable(FontDocument& doc, GlyphRenderer& renderer);

// FontName from the face name (zeroed, cut at 250 bytes without splitting a UTF-8
// character, spaces to underscores), Bold, Italic, FontSize, Charset.
void StoreFontIdentity(FontDocument& doc, const FontChoice& choice);

// "GUI_Font" + FontName + "_" + CellHeight + "B"? + "I"? + "_" + Charset + ".c"
std::string ComposeOutFileName(const FontDocument& doc);

// The document name an import gives: the output name followed by ".tBRN".
std::string ImportDocumentName(const std::string& outFileName);

}  // namespace tobrin
