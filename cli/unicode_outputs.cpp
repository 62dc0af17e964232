/*
 * Turns a Unicode font into text for display and turns UTF-8 text into a line set in such a font.
 * The info text is built on the list of character runs, which it both counts and prints, and adds
 * the font's parameters, its settings and the ROM cost of its export. The line is built by
 * decoding the text piece by piece, so malformed bytes do not stop it. The font is only read
 * throughout.
 */
#include "cli/unicode_outputs.h"

#include <algorithm>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/info_text.h"
#include "cli/printable_text.h"
#include "export/export_font.h"
#include "export/unicode_c_source_writer.h"
#include "font/char_list.h"
#include "font/exported_codes.h"
#include "font/unicode_font_file.h"
#include "font/unicode_line_font.h"

namespace tobrin::cli {

// Extends each run while the next code is exactly one higher, which relies on Chars() being in
// ascending order. Codes 0x30, 0x31, 0x32 and 0x41 give "U+0030-U+0032 (3)" and "U+0041 (1)".
std::string CharacterRuns(const UnicodeFont& font) {
  std::string text;
  const auto chars = font.Chars();
  for (std::size_t i = 0; i < chars.size();) {
    std::size_t end = i + 1;
    while (end < chars.size() && chars[end].Code == chars[end - 1].Code + 1) ++end;
    text += CodePointName(chars[i].Code);
    if (end - i > 1) text += "-" + CodePointName(chars[end - 1].Code);
    text += " (" + std::to_string(end - i) + ")\n";
    i = end;
  }
  return text;
}

// Every run ends in one newline, so counting newlines in the run list gives the number of runs; a
// change to the format of CharacterRuns must keep that.
std::string UnicodeInfoText(const UnicodeFont& font) {
  const FontParams& p = font.Params;
  const std::string runs = CharacterRuns(font);
  const AdvanceRule rule = AdvanceRuleOf(font.Settings, font.CellColumns());
  const UnicodeRomCost rom = UnicodeExportRomCost(ExportFontOf(font));
  std::ostringstream text;
  text << "Face name: " << PrintableText(TextOf(font.FontName)) << '\n'
       << "Size: " << p.FontSize << '\n'
       << "Bold: " << (p.Bold != 0 ? "yes" : "no") << '\n'
       << "Italic: " << (p.Italic != 0 ? "yes" : "no") << '\n'
       << "Characters: " << font.Size() << " of Unicode\n"
       << "Cell: " << p.CellWidth << " x " << p.CellHeight << '\n'
       << "Output name: " << PrintableText(TextOf(font.OutFileName)) << '\n'
       << "Runs: " << std::count(runs.begin(), runs.end(), '\n') << '\n';
  std::istringstream lines(runs);
  for (std::string line; std::getline(lines, line);) text << "  " << line << '\n';
  text << SettingsText(font.Settings, rule) << "ROM: " << rom.Total() << " bytes (tables "
       << rom.Tables << ", character info " << rom.CharInfo << ", bitmaps " << rom.Bitmaps
       << ") in " << rom.TableCount << (rom.TableCount == 1 ? " table\n" : " tables\n");
  return text.str();
}

UnicodeLine UnicodeLineOf(const UnicodeFont& font, std::string_view utf8) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < utf8.size();) {
    // A malformed sequence stands for U+FFFD, as the code-page line takes it.
    std::size_t bad = utf8.size();
    // On failure `bad` is an offset within the remaining piece, not within the whole text. For the
    // bytes 'A', 0xFF, 'B' it is 1: 'A' and U+FFFD are appended, the offset moves to 2, and 'B'
    // then decodes to the end. Skipping at least one byte each time makes the loop finish.
    const std::optional<std::u32string> good = DecodeUtf8(utf8.substr(offset), &bad);
    if (good) {
      characters += *good;
      break;
    }
    characters += *DecodeUtf8(utf8.substr(offset, bad));
    characters += U'\uFFFD';
    offset += bad + 1;
  }
  return MakeUnicodeLine(font, characters);
}

}  // namespace tobrin::cli
