// Writes the fuzz targets' first corpus entries: random mutation alone would hardly ever grow
// an input into a file its reader accepts.
//   fuzz_write_seed TBRN_DIR FONT_FILE_DIR
// TBRN_DIR gets one small valid .tbrn (a 6 x 8 cell with a few inked glyphs); FONT_FILE_DIR
// the same font as BDF, a BDF whose glyph has a box but no bitmap, and a small TrueType font
// (two outlined glyphs, at A and B). The build turns the BDF into PCF with bdftopcf.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/bdf_writer.h"
#include "font/font_file.h"

namespace {

bool WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Big-endian fields of an sfnt table.
class Table {
 public:
  Table& U16(int value) {
    bytes_.push_back(static_cast<char>((value >> 8) & 0xFF));
    bytes_.push_back(static_cast<char>(value & 0xFF));
    return *this;
  }
  Table& U32(std::uint32_t value) {
    U16(static_cast<int>(value >> 16));
    return U16(static_cast<int>(value & 0xFFFF));
  }
  Table& Zeros(int count) {
    bytes_.append(static_cast<std::size_t>(count), '\0');
    return *this;
  }
  Table& Text(std::string_view text) {
    bytes_ += text;
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

std::uint32_t CheckSum(std::string data) {
  data.append((4 - data.size() % 4) % 4, '\0');
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < data.size(); at += 4) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
      word = (word << 8) | static_cast<unsigned char>(data[at + i]);
    sum += word;
  }
  return sum;
}

// A rectangle outline from (left, bottom) to (right, top) in font units.
Table BoxGlyph(int left, int bottom, int right, int top) {
  Table glyph;
  glyph.U16(1).U16(left).U16(bottom).U16(right).U16(top);  // one contour and its bounds
  glyph.U16(3).U16(0);                                     // last point 3, no instructions
  glyph.Text(std::string(4, '\x01'));                      // on-curve, 16-bit deltas
  for (int dx : {left, right - left, 0, left - right}) glyph.U16(dx);
  for (int dy : {bottom, 0, top - bottom, 0}) glyph.U16(dy);
  return glyph;
}

// The smallest TrueType font FreeType reads with a Unicode map, a name and a post table.
std::string TrueTypeSeed() {
  const std::vector<Table> glyphs = {Table(), BoxGlyph(100, 0, 400, 700),
                                     BoxGlyph(50, -200, 500, 500)};
  Table glyf, loca, hmtx;
  for (const Table& glyph : glyphs) {
    loca.U16(static_cast<int>(glyf.Bytes().size() / 2));
    glyf.Text(glyph.Bytes()).Zeros(static_cast<int>(glyph.Bytes().size() % 2));
    hmtx.U16(600).U16(50);
  }
  loca.U16(static_cast<int>(glyf.Bytes().size() / 2));
  const int count = static_cast<int>(glyphs.size());

  Table head;
  head.U32(0x00010000).U32(0x00010000).U32(0).U32(0x5F0F3CF5).U16(0x000B).U16(1000);
  head.Zeros(16).U16(50).U16(-200).U16(500).U16(700).U16(0).U16(8).U16(2).U16(0).U16(0);
  Table hhea;
  hhea.U32(0x00010000).U16(800).U16(-200).U16(0).U16(600).U16(0).U16(0).U16(500);
  hhea.U16(1).U16(0).U16(0).Zeros(8).U16(0).U16(count);
  Table maxp;
  maxp.U32(0x00010000).U16(count).U16(4).U16(1).U16(0).U16(0).U16(2).Zeros(16);
  // Format 4: 'A' and 'B' to glyphs 1 and 2, and the closing segment at 0xFFFF.
  Table cmap;
  cmap.U16(0).U16(1).U16(3).U16(1).U32(12);
  cmap.U16(4).U16(32).U16(0).U16(4).U16(4).U16(1).U16(0);
  cmap.U16('B').U16(0xFFFF).U16(0).U16('A').U16(0xFFFF).U16(1 - 'A').U16(1).U16(0).U16(0);
  Table name;
  name.U16(0).U16(1).U16(18).U16(3).U16(1).U16(0x409).U16(1).U16(8).U16(0);
  for (char c : std::string_view("Seed")) name.U16(c);
  Table post;
  post.U32(0x00030000).U32(0).U16(-100).U16(50).U32(0).Zeros(16);

  const std::vector<std::pair<std::string_view, const Table*>> tables = {
      {"cmap", &cmap}, {"glyf", &glyf}, {"head", &head}, {"hhea", &hhea}, {"hmtx", &hmtx},
      {"loca", &loca}, {"maxp", &maxp}, {"name", &name}, {"post", &post}};
  Table file;
  const int tableCount = static_cast<int>(tables.size());
  file.U32(0x00010000).U16(tableCount).U16(128).U16(3).U16(tableCount * 16 - 128);
  std::uint32_t offset = 12 + 16 * static_cast<std::uint32_t>(tableCount);
  std::string body;
  for (const auto& [tag, table] : tables) {
    file.Text(tag).U32(CheckSum(table->Bytes())).U32(offset);
    file.U32(static_cast<std::uint32_t>(table->Bytes().size()));
    std::string padded = table->Bytes();
    padded.append((4 - padded.size() % 4) % 4, '\0');
    body += padded;
    offset += static_cast<std::uint32_t>(padded.size());
  }
  return file.Bytes() + body;
}

// A glyph with a bounding box and no BITMAP section: FreeType gives it no pixel buffer.
constexpr std::string_view kBdfWithoutBitmap =
    "STARTFONT 2.1\nFONT -Seed-Seed-Medium-R-Normal--8-60-96-96-P-80-ISO10646-1\n"
    "SIZE 6 96 96\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 2\nFONT_ASCENT 8\n"
    "FONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 750 0\n"
    "DWIDTH 8 0\nBBX 8 8 0 0\nENDCHAR\nENDFONT\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TBRN_DIR FONT_FILE_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path tbrnDir = argv[1];
  const std::filesystem::path fontFileDir = argv[2];
  std::filesystem::create_directories(tbrnDir);
  std::filesystem::create_directories(fontFileDir);

  auto doc = std::make_unique<tobrin::FontDocument>();
  tobrin::ClearGlyphTable(*doc);
  doc->Params = {6, 8, 10, 0, 0, 0};
  tobrin::StoreText(doc->FontName, "Seed_Sans");
  for (int code = 'A'; code <= 'Z'; ++code) {
    tobrin::GlyphRecord& record = doc->Glyph(code);
    for (int y = 0; y < 8; ++y) record.Pixel((code + y) % 6, y) = tobrin::kInk;
    tobrin::MeasureGlyph(*doc, record);
  }
  const bool written =
      tobrin::WriteFontFile(*doc, tbrnDir / "seed.tbrn", "seed.c") ==
          tobrin::WriteResult::Written &&
      tobrin::WriteBdfFile(*doc, fontFileDir / "seed.bdf") == tobrin::WriteResult::Written &&
      WriteBytes(fontFileDir / "no-bitmap.bdf", kBdfWithoutBitmap) &&
      WriteBytes(fontFileDir / "seed.ttf", TrueTypeSeed());
  if (!written) {
    std::fprintf(stderr, "cannot write the seeds\n");
    return 1;
  }
  return 0;
}
