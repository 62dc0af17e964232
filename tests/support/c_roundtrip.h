#pragma once

// Compiles a generated C font file with the system C compiler and reads the font back out of
// the compiled tables, the way the firmware's graphics library walks them. The library's own
// header is not used: a small stand-in "GUI.H" with the types and bit-pattern macros the
// generated file needs is written next to a tiny decoder program.
//
//   TempDir dir;
//   WriteCSource(doc, dir / "font.c", "font.c", 0x3F0A);
//   CFontReadBack font = CompileAndReadBack(dir / "font.c");
//   ASSERT_TRUE(font.Ok()) << font.Diagnostics;
//   EXPECT_EQ(font.Glyphs.at(65).Rows, ExpectedRows(doc.Glyph(65), 8, doc.Params.CellHeight));

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "font/glyph_record.h"

namespace tobrin::testing {

// One character as the compiled GUI_CHARINFO entry gives it.
struct CGlyphBits {
  int XSize = 0;
  int XDist = 0;
  int BytesPerLine = 0;
  // YSize rows of BytesPerLine * 8 characters, leftmost pixel (the byte's top bit) first:
  // "X" for a set bit, "_" for a clear one.
  std::vector<std::string> Rows;
};

struct CFontReadBack {
  bool Compiled = false;       // the compiler accepted the file with the given flags
  bool Decoded = false;        // the decoder ran to its end without a fault
  std::string Diagnostics;     // the compiler's or the decoder's messages when one failed
  std::string FontIdentifier;  // the GUI_FONT that was read
  int YSize = 0, YDist = 0, XMag = 0, YMag = 0;
  int RangeCount = 0;                // GUI_FONT_PROP records in the pNext chain
  int First = 0, Last = 0;           // the first record's code range
  std::map<int, CGlyphBits> Glyphs;  // by character code

  bool Ok() const { return Compiled && Decoded; }
};

struct CRoundTripOptions {
  // Flags for the generated file and the decoder; the decoder is also built with
  // AddressSanitizer, so a table that points past its bitmap arrays is reported as a fault.
  std::vector<std::string> CompilerFlags = {"-std=c99", "-Wall", "-Wextra", "-Werror"};
  bool AddressSanitizer = true;
  // The GUI_FONT to read; empty takes the one the file declares with "extern const GUI_FONT".
  std::string FontIdentifier;
};

// The stand-in "GUI.H": the types and bit-pattern macros a generated file needs, written from
// what the file initializes.
std::string StandInGuiHeader();

CFontReadBack CompileAndReadBack(const std::filesystem::path& cFile,
                                 const CRoundTripOptions& options = {});

// The rows a glyph record should come back as: columns 0..columns-1 and rows 0..rows-1,
// "X" where the pixel byte is 0 (ink), "_" for any other value.
std::vector<std::string> ExpectedRows(const GlyphRecord& record, int columns, int rows);

// The stand-in header: GUI_FLASH, GUI_CHARINFO, GUI_FONT_PROP, GUI_FONT, GUI_FONTTYPE_PROP
// and the 256 macros "________" (0x00) to "XXXXXXXX" (0xFF).
std::string StandInGuiHeader();

}  // namespace tobrin::testing
