#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "font/cell_size.h"
#include "font/font_document.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

namespace tobrin {

// The font-wide ink extent found by RenderGlyphTable: CellWidth and CellHeight before the
// spin edits' lower limits, both in 1..32.
struct DerivedCellSize {
  int Width = 1;
  int Height = 1;
};

// The settings an import records for a face: its baseline row and, for a fixed-pitch face,
// fixed pitch with its own advance (kept within 1..64); a proportional face leaves the spacing
// at its defaults. A baseline outside 0..32 is not recorded.
FontSettings SettingsOfFace(const FaceLayout& layout);

// Draws codes 0..255 into the document's records (cleared, marked 0x55AA, only exactly
// black pixels as ink, each measured by the extent rule over its 32 x 32 block) and returns
// the derived cell size, which it also stores in CellWidth and CellHeight. Replaces the
// settings with SettingsOfFace and, for a bitmap face, the strike's PixelSize. Points CurrentGlyph
// at record 0. Touches nothing else: not OutFileName, UndoGlyph or ClipboardGlyph.
DerivedCellSize RenderGlyphTable(FontDocument& doc, GlyphRenderer& renderer);

// Records the pixels per em asked for (FontChoice::PixelSize) when no bitmap strike's size is
// recorded already: the exact size, which the point size cannot tell.
void RecordPixelSize(FontSettings& settings, const FontChoice& chosen);

// FontName from the face name (zeroed, cut at 250 bytes without splitting a UTF-8
// character, spaces to underscores), Bold, Italic, FontSize, Charset.
void StoreFontIdentity(FontDocument& doc, const FontChoice& choice);

// "GUI_Font" + FontName + "_" + CellHeight + "B"? + "I"? + "_" + Charset + ".c"
std::string ComposeOutFileName(const FontDocument& doc);

// The document name an import gives: the output name followed by ".tBRN".
std::string ImportDocumentName(const std::string& outFileName);

// What the cell-size spin edits show, and so what setting them can change.
struct ShownCellSize {
  int Width = 32;
  int Height = 32;
};

// Sets the spin edits to the derived size the way the window does after an import: each
// value is clamped to its limits (kMinCellWidth, kMinCellHeight, kMaxCellSide) as
// SpinEditClamp does; where that changes the number shown, the change handler
// stores the clamped number in CellWidth (CellHeight); where the number shown stays, nothing
// runs and the derived value stays. Expects CellWidth/CellHeight to hold the derived size
// and returns what the spin edits show afterwards.
ShownCellSize ApplySpinEditLimits(FontDocument& doc, DerivedCellSize derived, ShownCellSize shown);

// What an import of `chosen` drawn by `renderer` tells the user, one text a line: the size
// note of a bitmap family without that size (SizeNote), the note that a font without a
// Unicode map is read by its own codes, then the warning about ink lost at
// the 32 x 32 limit or no ink at all (LimitWarning). Empty when all is as chosen.
std::vector<std::string> ImportNotes(const FontChoice& chosen, const GlyphRenderer& renderer);

// What an import put into the document besides the glyphs.
struct DrawnImport {
  FontChoice Drawn;                // the choice with the point size actually drawn
  std::string OutputName;          // ComposeOutFileName
  std::vector<std::string> Notes;  // ImportNotes
};

// The one sequence of every import once its renderer is open: draw the table, settle the cell
// size as the cell-size fields showing `shown` settle it (ApplySpinEditLimits), record the
// identity of `chosen` with the size drawn (DrawnPointSize), compose the output name. The edit
// session runs it with the fields it shows; the functions below as a new window would.
DrawnImport DrawImport(FontDocument& doc, const FontChoice& chosen, GlyphRenderer& renderer,
                       ShownCellSize shown);

// DrawImport with the fields showing 32 x 32, as a new window runs it. Returns the composed
// output name; with `notes`, fills it with ImportNotes.
std::string ImportDrawnFont(FontDocument& doc, const FontChoice& choice, GlyphRenderer& renderer,
                            std::vector<std::string>* notes = nullptr);

// The whole import as a new window runs it (spin edits showing 32): draw the table, settle
// the cell size, record the identity with the size drawn (DrawnPointSize). Returns the
// composed output name, or nothing (with a message in *error and the document untouched)
// when the font cannot be opened. With `notes`, fills it with ImportNotes.
std::optional<std::string> ImportFont(FontDocument& doc, const FontChoice& choice,
                                      std::string* error,
                                      std::vector<std::string>* notes = nullptr);

// The same for a face of a font file: its family name and declared style are recorded as an
// installed family's are, so a file imported by path gives the same document as the same face
// imported as an installed family. Nothing changes (message in *error, naming the file and
// the reason) when the file cannot be opened or FreeType refuses it.
std::optional<std::string> ImportFontFile(FontDocument& doc, const FontFileChoice& choice,
                                          std::string* error,
                                          std::vector<std::string>* notes = nullptr);

// Face `faceIndex` of the file at `path`, as an import draws it: its own family and style, the
// size (points, or pixels when PixelSize is set), underline, strike-out and script of
// `request`. Nothing (message in *error) when the file cannot be read or has no such face.
std::optional<FontFileChoice> ChooseFaceOfFile(const std::string& path, int faceIndex,
                                               const FontChoice& request, std::string* error);

// The same face chosen and opened for drawing from one reading of the file.
struct OpenedFileFace {
  FontFileChoice Choice;
  std::unique_ptr<GlyphRenderer> Renderer;
};
std::optional<OpenedFileFace> OpenFaceOfFile(const std::string& path, int faceIndex,
                                             const FontChoice& request, std::string* error);

// The import of a font file by path as tobrin-cli import --file and the window's Import font
// file... run it: face `faceIndex` of the file, with its own family and style, the size,
// underline, strike-out and script of `request`. Fails (message in *error, the document
// untouched) when the file cannot be read or has no such face.
std::optional<std::string> ImportFaceOfFile(FontDocument& doc, const std::string& path,
                                            int faceIndex, const FontChoice& request,
                                            std::string* error,
                                            std::vector<std::string>* notes = nullptr);

}  // namespace tobrin
