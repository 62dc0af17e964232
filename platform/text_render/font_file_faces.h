#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_render/font_file_bytes.h"
#include "platform/text_render/glyph_renderer.h"

namespace tobrin {

// One face of a font file as FreeType reads it: a TrueType or OpenType font, one face of a
// collection, a PCF (gzip-compressed too), BDF, Windows FON/FNT or OTB bitmap font.
struct FileFace {
  int Index = 0;       // the face's index inside the file
  std::string Family;  // the face's own family name; the file's name when it has none
  std::string Style;   // e.g. "Regular", "Bold Italic"; may be empty
  bool Bold = false;   // what the face declares of itself
  bool Italic = false;
  bool Scalable = false;
  std::vector<int> StrikePixels;  // a bitmap face's strikes, pixels per em, ascending

  // The sizes a bitmap face has, in points (PointsOfPixels of each strike, ascending).
  std::vector<int> StrikePoints() const;
  // "Family Style", the name the font dialog lists the face under.
  std::string Label() const;
};

// A face of a font file as an import takes it: the face, and the choice that sizes and
// styles it. The choice's family, bold and italic are the face's own (ChoiceOfFace).
struct FontFileChoice {
  std::string Path;
  int Face = 0;
  FontChoice Font;
  bool operator==(const FontFileChoice&) const = default;
};

// What the import records for a face: its family and declared style, `points` and the
// script; no underline or strike-out.
FontChoice ChoiceOfFace(const FileFace& face, int points, int charset);

// Every face of the file that can be drawn (scalable, or with at least one strike). Fails,
// with a message naming the file and the reason in *error, when the file cannot be opened,
// FreeType does not read it, or none of its faces can be drawn.
std::optional<std::vector<FileFace>> ReadFileFaces(const std::string& path, std::string* error);
// The same for a file already read; `path` names it in messages.
std::optional<std::vector<FileFace>> ReadFileFaces(const FontFileBytes& bytes,
                                                   const std::string& path, std::string* error);

// "Font file "x.ttc" has no face 5; its faces are numbered from 0 to 2" when no face of the
// list (never empty) has the number; nothing when one has.
std::optional<std::string> UnknownFaceError(const std::vector<FileFace>& faces,
                                            const std::string& path, int faceIndex);

// Opens the chosen face of the file for drawing, as GlyphRenderer::Open does an installed
// family: no synthetic styles. Fails as ReadFileFaces does, or when the face does not exist.
std::unique_ptr<GlyphRenderer> OpenFontFile(const FontFileChoice& choice, std::string* error);
// The same from the file's bytes read before (for its faces), so the file is opened once.
std::unique_ptr<GlyphRenderer> OpenFontFile(const FontFileChoice& choice,
                                            std::shared_ptr<const FontFileBytes> bytes,
                                            std::string* error);

// FreeType's own text for one of its error codes, e.g. "unknown file format".
std::string FreeTypeErrorText(int error);

}  // namespace tobrin
