#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_font.h"
#include "font/advance_rule.h"
#include "font/font_document.h"
#include "font/safe_file_writer.h"

// The font as a BDF 2.1 file, the bitmap-font interchange format of the X11 tools, FreeType,
// FontForge and the converters of other embedded libraries.
//
// What goes out:
// - Characters: every code of the font's code page that stands for a character, encoded as
//   its Unicode value (CHARSET_REGISTRY "ISO10646", CHARSET_ENCODING "1"). Codes 0..31 are left
//   out; 127 and the bytes the code page leaves undefined go out at U+F000 + code, the
//   private-use convention of symbol fonts, when their glyph has ink (users draw icons there),
//   and are left out otherwise. The import reads them back at their codes.
// - Each glyph: the pixels the C export hands the device (Width columns, CellHeight rows),
//   cropped to their ink; a glyph without ink has an empty box. DWIDTH is the advance rule's
//   advance, SWIDTH the same width in thousandths of the point size.
// - The baseline: the stored baseline row is the font's ascent, the cell's rows below it its
//   descent. Without a stored baseline every row of the cell stands above it (descent 0), as
//   the C export's glyphs stand on the cell's bottom line.
// - The size: at 96 dots per inch, the resolution the import draws at. A font imported from a
//   bitmap strike has that strike's pixels per em (PIXEL_SIZE, the settings' PixelSize) and
//   their size in tenths of a point (POINT_SIZE: 14 pixels are 105); another font with a point
//   size from its import keeps it (POINT_SIZE) with the pixels per em it was drawn at
//   (PIXEL_SIZE); without one the cell height is the pixel size.
// - SPACING: "P" for proportional pitch; for fixed pitch "C" when every glyph's ink lies
//   inside the fixed advance, else "M".
// - Names: the font name as FAMILY_NAME, in printable ASCII (other characters become '_'),
//   "Untitled" when there is none; in the XLFD FONT name the characters XLFD reserves
//   ('-', '?', '*', ',', '"') become '_' as well, and the family field is cut so that the
//   whole name stays within kMaxXlfdNameLength characters.
namespace tobrin {

inline constexpr int kBdfResolution = 96;  // dots per inch, both ways
// The longest XLFD FONT name FreeType reads (the XLFD itself allows 255 characters).
inline constexpr std::size_t kMaxXlfdNameLength = 254;

// The Unicode value code `code` goes out as (UnicodeOfCode), or nothing when it is left out.
std::optional<char32_t> BdfEncodingOf(int charset, int code, bool hasInk);

// The codes whose glyphs go out at U+F000 + code, ascending: the ones with ink the code page
// gives no character. An export names them.
std::vector<int> BdfPrivateUseCodes(const FontDocument& doc);
// What an export tells of those codes: "Note: codes 0x7F, 0x81 stand for no character of the
// code page; written at U+F07F, U+F081." Empty when there are none.
std::string BdfPrivateUseNote(const std::vector<int>& codes);

// The rows above the baseline: the stored baseline row, or the cell height without one.
int BdfAscent(const FontDocument& doc);

// The family name as it appears in FAMILY_NAME (before its quotes are doubled) and as the
// XLFD FONT name's family field.
std::string BdfFamilyName(std::string_view fontName);
std::string XlfdField(std::string_view text);

// The whole file. The document is read only; `spacing` replaces the stored spacing for this
// export as it does for the C export.
std::string BuildBdf(const FontDocument& doc, const SpacingOverride& spacing = {});

// The file of a font as every export reads it (a Unicode font's ExportFontOf): every
// character at its code point, the rest as above.
std::string BuildBdf(const ExportFont& font);

// Writes the file through WriteFileSafely, so a failed write leaves any previous file as it
// was.
WriteResult WriteBdfFile(const FontDocument& doc, const std::filesystem::path& path,
                         const SpacingOverride& spacing = {});

}  // namespace tobrin
