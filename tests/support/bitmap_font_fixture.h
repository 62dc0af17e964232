#pragma once

// A bitmap font family of our own, "Tobrin Strikes", written as BDF files when the tests
// start: a Western (ISO 8859-1) and a Unicode file with Cyrillic letters at each of three
// strikes, every glyph a different picture. A fontconfig file adds the family to the
// installed fonts (bitmap fonts included) for this process and every program it starts.
//
// Register it before anything asks fontconfig, Qt included:
//   const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new BitmapFontEnvironment);

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tobrin::testing {

inline constexpr char kStrikeFamily[] = "Tobrin Strikes";
inline constexpr std::array<int, 3> kStrikePixels = {10, 16, 24};

// The two files of each strike: the same family and style, different characters.
enum class StrikeScript { Western, Cyrillic };

// The characters each file holds besides "A" and "B": À in the Western file, А and Б in
// the Cyrillic one (0xC0 and 0xC1 in Windows-1251).
inline std::vector<char32_t> StrikeCharacters(StrikeScript script) {
  if (script == StrikeScript::Western) return {U'A', U'B', U'\u00C0'};
  return {U'A', U'B', U'\u0410', U'\u0411'};
}

// Glyphs stand on the baseline and rise to the font's ascent: a frame, half the strike
// wide, with a pattern inside that differs from character to character and between the two
// files, so any glyph shows which strike and which file drew it.
inline int StrikeAscent(int pixels) { return pixels - pixels / 5; }
inline int StrikeDescent(int pixels) { return pixels / 5; }
inline int StrikeWidth(int pixels) { return pixels / 2; }

inline bool StrikeInk(int pixels, StrikeScript script, char32_t character, int x, int y) {
  const int width = StrikeWidth(pixels);
  const int height = StrikeAscent(pixels);
  if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return true;
  const int seed = static_cast<int>(character % 97) + (script == StrikeScript::Cyrillic ? 3 : 0);
  return (x * 7 + y * 3 + seed) % 5 == 0;
}

// The glyph's picture, one text line a row: '#' ink, '.' paper.
inline std::vector<std::string> StrikePicture(int pixels, StrikeScript script, char32_t character) {
  std::vector<std::string> rows;
  for (int y = 0; y < StrikeAscent(pixels); ++y) {
    std::string row;
    for (int x = 0; x < StrikeWidth(pixels); ++x) {
      row += StrikeInk(pixels, script, character, x, y) ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::string BdfText(int pixels, StrikeScript script) {
  const bool western = script == StrikeScript::Western;
  const int width = StrikeWidth(pixels);
  const int ascent = StrikeAscent(pixels);
  const int descent = StrikeDescent(pixels);
  const std::vector<char32_t> characters = StrikeCharacters(script);
  const std::string registry = western ? "ISO8859" : "ISO10646";
  const std::string encoding = "1";
  std::string text = "STARTFONT 2.1\n";
  text += "FONT -Tobrin-Tobrin Strikes-Medium-R-Normal--" + std::to_string(pixels) + "-" +
          std::to_string(pixels * 10) + "-75-75-C-" + std::to_string(width * 10) + "-" + registry +
          "-" + encoding + "\n";
  text += "SIZE " + std::to_string(pixels) + " 75 75\n";
  text += "FONTBOUNDINGBOX " + std::to_string(width) + " " + std::to_string(pixels) + " 0 -" +
          std::to_string(descent) + "\n";
  text += "STARTPROPERTIES 9\n";
  text += "FAMILY_NAME \"" + std::string(kStrikeFamily) + "\"\n";
  text += "WEIGHT_NAME \"Medium\"\nSLANT \"R\"\nSPACING \"C\"\n";
  text += "PIXEL_SIZE " + std::to_string(pixels) + "\n";
  text += "CHARSET_REGISTRY \"" + registry + "\"\nCHARSET_ENCODING \"" + encoding + "\"\n";
  text += "FONT_ASCENT " + std::to_string(ascent) + "\nFONT_DESCENT " + std::to_string(descent) +
          "\nENDPROPERTIES\n";
  text += "CHARS " + std::to_string(characters.size()) + "\n";
  const int rowBytes = (width + 7) / 8;
  for (char32_t character : characters) {
    const std::string code = std::to_string(static_cast<unsigned long>(character));
    text += "STARTCHAR U" + code + "\nENCODING " + code + "\nSWIDTH 500 0\n";
    text += "DWIDTH " + std::to_string(width) + " 0\nBBX " + std::to_string(width) + " " +
            std::to_string(ascent) + " 0 0\nBITMAP\n";
    for (const std::string& row : StrikePicture(pixels, script, character)) {
      std::vector<unsigned char> bytes(rowBytes, 0);
      for (int x = 0; x < width; ++x) {
        if (row[x] == '#') bytes[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
      }
      static constexpr char kHex[] = "0123456789ABCDEF";
      for (unsigned char byte : bytes) text += {kHex[byte >> 4], kHex[byte & 15]};
      text += '\n';
    }
    text += "ENDCHAR\n";
  }
  return text + "ENDFONT\n";
}

// Writes the fonts and a fontconfig file that reads the usual configuration, adds the fonts'
// folder and accepts the family although the usual configuration may reject bitmap fonts;
// FONTCONFIG_FILE names it from SetUp on.
class BitmapFontEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tobrin_bitmap_fonts_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const fs::path fonts = dir_ / "fonts";
    fs::create_directories(fonts);
    for (int pixels : kStrikePixels) {
      for (StrikeScript script : {StrikeScript::Western, StrikeScript::Cyrillic}) {
        const char* name = script == StrikeScript::Western ? "west" : "cyr";
        std::ofstream(fonts / (name + std::to_string(pixels) + ".bdf")) << BdfText(pixels, script);
      }
    }
    const char* previous = std::getenv("FONTCONFIG_FILE");
    const std::string usual = previous != nullptr ? previous : "/etc/fonts/fonts.conf";
    const fs::path config = dir_ / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n"
                             "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                             "<fontconfig>\n"
                             "  <cachedir>"
                          << (dir_ / "cache").string()
                          << "</cachedir>\n"
                             "  <include ignore_missing=\"yes\">"
                          << usual
                          << "</include>\n"
                             "  <dir>"
                          << fonts.string()
                          << "</dir>\n"
                             "  <selectfont><acceptfont><pattern>\n"
                             "    <patelt name=\"family\"><string>"
                          << kStrikeFamily
                          << "</string></patelt>\n"
                             "  </pattern></acceptfont></selectfont>\n"
                             "</fontconfig>\n";
    ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
  }

  void TearDown() override { std::filesystem::remove_all(dir_); }

 private:
  std::filesystem::path dir_;
};

}  // namespace tobrin::testing
