#pragma once

// What the tests of the graphics libraries' exports share: fonts to export, the ink each
// character must come back with, a line of text drawn from decoded glyphs and from the
// preview, and compiling a generated file together with a small C program that prints the
// compiled tables ("key value value ..." lines) for the test's own decoder to read.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "export/export_font.h"
#include "export/file_formats.h"
#include "font/font_document.h"

namespace tobrin::testing {

// Ink pixels from the pen on the baseline: x to the right, y down (rows above the baseline
// are negative).
using PixelSet = std::set<std::pair<int, int>>;

struct DecodedGlyph {
  PixelSet Ink;
  int Advance = 0;
  bool operator==(const DecodedGlyph&) const = default;
};
using DecodedFont = std::map<char32_t, DecodedGlyph>;

// The fixtures' cell: 11 x 13, the baseline under row 9, so rows 10..12 are descenders.
inline constexpr int kFixtureCellWidth = 11;
inline constexpr int kFixtureCellHeight = 13;
inline constexpr int kFixtureAscent = 10;

// A code-page font of the given script whose glyphs differ by code: boxes at every offset,
// descenders, a full cell ('M'), empty glyphs (space and every 17th code), ink at 0x7F (a code
// without a character).
std::unique_ptr<FontDocument> CodePageFixture(int charset);

// Latin-1 (0x20..0x7E, 0xA0..0xFF), Greek (0x391..0x3C9), Cyrillic (0x400..0x45F) and the
// euro sign, numbered by Unicode, glyphs made the same way.
ExportFont UnicodeFixture();

// The characters each document code stands for, read from the document itself (not through
// an export): its byte code, or its Unicode character as a UTF-8 library looks it up.
DecodedFont ExpectedByteCodes(const FontDocument& doc);
DecodedFont ExpectedUnicode(const FontDocument& doc);
DecodedFont ExpectedOf(const ExportFont& font);

// The pixels of a line drawn glyph after glyph from pen 0, each glyph's ink at the pen, the
// pen moved by its advance; a character the font lacks is skipped.
PixelSet DrawLine(const DecodedFont& font, std::span<const char32_t> text);

// The preview's line of a code-page document, for the same bytes, with the document's
// baseline as row 0.
PixelSet PreviewLine(const FontDocument& doc, std::span<const char32_t> bytes);

struct CompiledDump {
  bool Ok = false;
  std::string Diagnostics;
  std::multimap<std::string, std::vector<long long>> Rows;
  // The values of the first row named key, or empty.
  std::vector<long long> First(const std::string& key) const;
};

// Writes `files` (name -> text) into dir, compiles "dump.c" among them with `flags` and runs
// it. Also compiles `checkFile` on its own with the same flags (-c), so a warning in the
// generated file fails the run too.
CompiledDump CompileAndDump(const std::filesystem::path& dir,
                            const std::map<std::string, std::string>& files,
                            const std::vector<std::string>& flags);

// Writes text to path as it is.
void WriteFile(const std::filesystem::path& path, const std::string& text);

// The strict C flags every generated file must pass.
std::vector<std::string> StrictCFlags();

// Compiles `source` in dir with the C compiler and `flags`, only to check it; the compiler's
// messages, or empty when it accepted the file.
std::string CCompileProblems(const std::filesystem::path& dir, const std::string& source,
                             const std::vector<std::string>& flags);

// Compiles `source` in dir with the C++ compiler and `flags`, only to check it; the
// compiler's messages, or empty when it accepted the file.
std::string CxxCompileProblems(const std::filesystem::path& dir, const std::string& source,
                               const std::vector<std::string>& flags);

// Compiles `source` in dir to an object file with the C compiler and `flags` and names the
// section its symbol `symbol` lies in, or gives the compiler's messages after "compiler failed: ".
std::string SectionOfSymbol(const std::filesystem::path& dir, const std::string& source,
                            const std::vector<std::string>& flags, const std::string& symbol);

// Whether `sizeExpression` (C, over the generated file's arrays) is `bytes` on a 32-bit target:
// `files` are written into dir and `source`, which includes them, is compiled for i386 with the
// compiler's own headers. The compiler's messages, or empty when it holds.
std::string Check32BitSize(const std::filesystem::path& dir,
                           const std::map<std::string, std::string>& files,
                           const std::string& includes, const std::string& sizeExpression,
                           long long bytes, const std::vector<std::string>& flags = {});

// The document exported through the table of formats, as the command line does it (with
// `unicode`, that Unicode font instead of the document's glyphs).
ExportResult ExportAs(const FontDocument& doc, std::string_view formatId,
                      const std::string& outputName, const FormatOptions& options = {},
                      const UnicodeFont* unicode = nullptr);

}  // namespace tobrin::testing
