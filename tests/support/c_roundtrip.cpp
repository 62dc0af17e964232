/*
 * Builds a generated C font file together with a small decoder program and turns what the decoder
 * prints into a CFontReadBack. CompileAndReadBack drives it all: it settles the font's identifier,
 * writes the header and the decoder into a temporary directory, compiles, runs the result and
 * hands its output to ParseDecoderOutput. The printf formats in kDecoderSource and the parser are
 * two halves of one line format, so a change to one needs the same change in the other. A failed
 * step is reported through the flags and Diagnostics of the result.
 */
#include "tests/support/c_roundtrip.h"

#include <fstream>
#include <sstream>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin::testing {
namespace {

// Walks GUI_FONT -> GUI_FONT_PROP chain -> GUI_CHARINFO -> bitmap bytes and prints:
//   font YSize YDist XMag YMag
//   range First Last
//   char code XSize XDist BytesPerLine, then YSize lines of bits
constexpr const char* kDecoderSource = R"(#include <stdio.h>
#include "GUI.H"

extern const GUI_FONT TOBRIN_FONT;

int main(void) {
  const GUI_FONT_PROP* prop = (const GUI_FONT_PROP*)TOBRIN_FONT.p;
  printf("font %d %d %d %d\n", TOBRIN_FONT.YSize, TOBRIN_FONT.YDist, TOBRIN_FONT.XMag,
         TOBRIN_FONT.YMag);
  for (; prop != 0; prop = prop->pNext) {
    unsigned code;
    printf("range %u %u\n", (unsigned)prop->First, (unsigned)prop->Last);
    for (code = prop->First; code <= prop->Last; ++code) {
      const GUI_CHARINFO* info = &prop->paCharInfo[code - prop->First];
      int y, byte, bit;
      printf("char %u %d %d %d\n", code, info->XSize, info->XDist, info->BytesPerLine);
      for (y = 0; y < TOBRIN_FONT.YSize; ++y) {
        for (byte = 0; byte < info->BytesPerLine; ++byte) {
          unsigned value = info->pData[y * info->BytesPerLine + byte];
          for (bit = 7; bit >= 0; --bit) putchar((value >> bit) & 1u ? 'X' : '_');
        }
        putchar('\n');
      }
    }
  }
  return 0;
}
)";

std::string CCompiler() {
#ifdef TOBRIN_C_COMPILER
  return TOBRIN_C_COMPILER;
#else
  return "cc";
#endif
}

// The identifier after "extern const GUI_FONT " up to the ";".
std::string DeclaredFontIdentifier(const std::string& source) {
  // The marker's closing space keeps "extern const GUI_FONT_PROP" from matching. "extern const
  // GUI_FONT FontA;" gives "FontA"; without the marker or the ";" the result is empty, which
  // CompileAndReadBack reports as a missing font.
  const std::string marker = "extern const GUI_FONT ";
  const std::size_t start = source.find(marker);
  if (start == std::string::npos) return {};
  const std::size_t from = start + marker.size();
  const std::size_t end = source.find(';', from);
  return end == std::string::npos ? std::string() : source.substr(from, end - from);
}

// Binary mode writes the line breaks exactly as they stand in text. The stream is a temporary, so
// the file is closed before the next statement can start the compiler.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Glyph rows are counted, not recognised: after a "char" line the next YSize lines are taken as
// they are, even empty ones from a glyph with BytesPerLine 0. The "font" line must therefore come
// before the first "char" line.
void ParseDecoderOutput(const std::string& text, CFontReadBack& font) {
  std::istringstream in(text);
  std::string word;
  // Points into font.Glyphs; a std::map never moves its elements, so later insertions leave it
  // valid.
  CGlyphBits* glyph = nullptr;
  int rowsLeft = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (rowsLeft > 0) {
      glyph->Rows.push_back(line);
      --rowsLeft;
      continue;
    }
    std::istringstream fields(line);
    fields >> word;
    if (word == "font") {
      fields >> font.YSize >> font.YDist >> font.XMag >> font.YMag;
    } else if (word == "range") {
      int first = 0, last = 0;
      fields >> first >> last;
      // The old count is compared, so only the first record sets First and Last while each one is
      // counted.
      if (font.RangeCount++ == 0) font.First = first, font.Last = last;
    } else if (word == "char") {
      int code = 0;
      fields >> code;
      // A code that turns up in two ranges starts afresh here, so the later range's glyph replaces
      // the earlier one.
      glyph = &font.Glyphs[code];
      *glyph = CGlyphBits{};
      fields >> glyph->XSize >> glyph->XDist >> glyph->BytesPerLine;
      rowsLeft = font.YSize;
    }
  }
}

}  // namespace

std::string StandInGuiHeader() {
  std::string header =
      "#ifndef TOBRIN_STAND_IN_GUI_H\n"
      "#define TOBRIN_STAND_IN_GUI_H\n"
      "#define GUI_FLASH\n"
      "#define GUI_FONTTYPE_PROP 1\n"
      "typedef struct {\n"
      "  unsigned char XSize;\n"
      "  unsigned char XDist;\n"
      "  unsigned char BytesPerLine;\n"
      "  const unsigned char GUI_FLASH* pData;\n"
      "} GUI_CHARINFO;\n"
      "typedef struct GUI_FONT_PROP {\n"
      "  unsigned short First;\n"
      "  unsigned short Last;\n"
      "  const GUI_CHARINFO GUI_FLASH* paCharInfo;\n"
      "  const struct GUI_FONT_PROP GUI_FLASH* pNext;\n"
      "} GUI_FONT_PROP;\n"
      "typedef struct {\n"
      "  int type;\n"
      "  unsigned char YSize;\n"
      "  unsigned char YDist;\n"
      "  unsigned char XMag;\n"
      "  unsigned char YMag;\n"
      "  const void GUI_FLASH* p;\n"
      "} GUI_FONT;\n";
  for (int value = 0; value < 256; ++value) {
    std::string name;
    // The name spells the value from its top bit down: 129 (0x81) gives "#define X______X 129".
    for (int bit = 7; bit >= 0; --bit) name += (value >> bit) & 1 ? 'X' : '_';
    header += "#define " + name + " " + std::to_string(value) + "\n";
  }
  return header + "#endif\n";
}

// The decoder prints whole bytes, so for a match with CGlyphBits::Rows columns has to be
// BytesPerLine * 8.
std::vector<std::string> ExpectedRows(const GlyphRecord& record, int columns, int rows) {
  std::vector<std::string> expected;
  for (int y = 0; y < rows; ++y) {
    std::string row;
    for (int x = 0; x < columns; ++x) row += record.IsInk(x, y) ? 'X' : '_';
    expected.push_back(row);
  }
  return expected;
}

CFontReadBack CompileAndReadBack(const std::filesystem::path& cFile,
                                 const CRoundTripOptions& options) {
  CFontReadBack font;
  font.FontIdentifier = options.FontIdentifier.empty()
                            ? DeclaredFontIdentifier(ReadWholeFile(cFile))
                            : options.FontIdentifier;
  if (font.FontIdentifier.empty()) {
    font.Diagnostics = "the file declares no GUI_FONT";
    return font;
  }

  const TempDir work;
  WriteText(work / "GUI.H", StandInGuiHeader());
  WriteText(work / "decoder.c", kDecoderSource);

  std::vector<std::string> compile = {CCompiler()};
  compile.insert(compile.end(), options.CompilerFlags.begin(), options.CompilerFlags.end());
  if (options.AddressSanitizer) compile.push_back("-fsanitize=address");
  compile.insert(compile.end(), {"-I" + work.Path().string(),
                                 "-DTOBRIN_FONT=" + font.FontIdentifier, cFile.string(),
                                 (work / "decoder.c").string(), "-o", (work / "decoder").string()});
  const ProgramResult compiled = RunProgram(compile);
  font.Compiled = compiled.ExitCode == 0;
  if (!font.Compiled) {
    font.Diagnostics = compiled.Out + compiled.Err;
    return font;
  }

  const ProgramResult decoded = RunProgram({(work / "decoder").string()});
  font.Decoded = decoded.ExitCode == 0;
  if (!font.Decoded) font.Diagnostics = decoded.Err;
  // The output is parsed even after a failed run, so Glyphs may be filled in part; test Ok()
  // before relying on it.
  ParseDecoderOutput(decoded.Out, font);
  return font;
}

}  // namespace tobrin::testing
