#include "tests/support/unicode_c_engine.h"

#include <fstream>
#include <sstream>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin::testing {
namespace {

// Reads code points (decimal) from stdin, one a line, and prints for each either
//   missing CODE
// or
//   char CODE XSize XDist BytesPerLine, then YSize rows of "X" and "_".
// First the chain: "table First Last" for each record.
constexpr const char* kEngineSource = R"(#include <stdio.h>
#include "GUI.H"

extern const GUI_FONT TOBRIN_FONT;

static const GUI_CHARINFO* Find(unsigned code) {
  const GUI_FONT_PROP* prop = (const GUI_FONT_PROP*)TOBRIN_FONT.p;
  for (; prop != 0; prop = prop->pNext) {
    if (code >= prop->First && code <= prop->Last) return &prop->paCharInfo[code - prop->First];
  }
  return 0;
}

int main(void) {
  const GUI_FONT_PROP* prop = (const GUI_FONT_PROP*)TOBRIN_FONT.p;
  unsigned code;
  printf("font %d\n", TOBRIN_FONT.YSize);
  for (; prop != 0; prop = prop->pNext) printf("table %u %u\n", (unsigned)prop->First, (unsigned)prop->Last);
  while (scanf("%u", &code) == 1) {
    const GUI_CHARINFO* info = Find(code);
    int y, byte, bit;
    if (info == 0 || info->pData == 0) {
      printf("missing %u\n", code);
      continue;
    }
    printf("char %u %d %d %d\n", code, info->XSize, info->XDist, info->BytesPerLine);
    for (y = 0; y < TOBRIN_FONT.YSize; ++y) {
      for (byte = 0; byte < info->BytesPerLine; ++byte) {
        unsigned value = info->pData[y * info->BytesPerLine + byte];
        for (bit = 7; bit >= 0; --bit) putchar((value >> bit) & 1u ? 'X' : '_');
      }
      putchar('\n');
    }
  }
  return 0;
}
)";

// Returns the text between the marker and the next semicolon, so "extern const GUI_FONT GUI_X;"
// gives "GUI_X". Without the marker the result is empty.
std::string DeclaredFont(const std::string& source) {
  const std::string marker = "extern const GUI_FONT ";
  const std::size_t start = source.find(marker);
  if (start == std::string::npos) return {};
  const std::size_t from = start + marker.size();
  return source.substr(from, source.find(';', from) - from);
}

}  // namespace

UnicodeCFont DrawThroughChain(const std::filesystem::path& cFile,
                              const std::vector<char32_t>& codes) {
  UnicodeCFont font;
  const TempDir work;
  // Each unnamed stream is destroyed at the end of its statement, which flushes and closes the
  // file before the compiler or the engine opens it.
  std::ofstream(work / "GUI.H", std::ios::binary) << StandInGuiHeader();
  std::ofstream(work / "engine.c", std::ios::binary) << kEngineSource;
  std::ostringstream input;
  // The cast makes the stream write a decimal number, which the engine's scanf("%u") expects.
  for (char32_t code : codes) input << static_cast<unsigned>(code) << '\n';
  std::ofstream(work / "codes.txt") << input.str();

  const std::string identifier = DeclaredFont(ReadWholeFile(cFile));
  // The macro puts the font's own identifier in place of TOBRIN_FONT, so one engine source links
  // with a font of any name. With -Werror a mere warning in the font file fails the compile.
  const ProgramResult compiled =
      RunProgram({TOBRIN_C_COMPILER, "-std=c99", "-Wall", "-Wextra", "-Werror",
                  "-fsanitize=address", "-I" + work.Path().string(), "-DTOBRIN_FONT=" + identifier,
                  cFile.string(), (work / "engine.c").string(), "-o", (work / "engine").string()});
  if (compiled.ExitCode != 0) {
    font.Diagnostics = compiled.Out + compiled.Err;
    return font;
  }
  // The shell is there for the input redirection; quoting keeps paths with spaces in one piece.
  const ProgramResult ran = RunProgram(
      {"/bin/sh", "-c",
       ShellQuote((work / "engine").string()) + " < " + ShellQuote((work / "codes.txt").string())});
  if (ran.ExitCode != 0) {
    font.Diagnostics = ran.Err;
    return font;
  }
  std::istringstream out(ran.Out);
  std::string line;
  CGlyphBits* glyph = nullptr;
  int rowsLeft = 0;
  while (std::getline(out, line)) {
    // Bitmap rows are counted off before keywords are looked for. The engine prints the "font"
    // line first, so YSize is known by the time a "char" line sets rowsLeft.
    if (rowsLeft > 0) {
      glyph->Rows.push_back(line);
      --rowsLeft;
      continue;
    }
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    unsigned a = 0, b = 0;
    if (word == "font") {
      fields >> font.YSize;
    } else if (word == "table") {
      fields >> a >> b;
      font.Tables.emplace_back(a, b);
    } else if (word == "missing") {
      fields >> a;
      font.Missing.push_back(a);
    } else if (word == "char") {
      fields >> a;
      // Entries of a std::map stay where they are when others are added, so the pointer holds
      // while the rows come in.
      glyph = &font.Glyphs[a];
      fields >> glyph->XSize >> glyph->XDist >> glyph->BytesPerLine;
      rowsLeft = font.YSize;
    }
  }
  font.Ok = true;
  return font;
}

}  // namespace tobrin::testing
