#include "cli/unicode_outputs.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/info_text.h"
#include "cli/printable_text.h"
#include "export/export_font.h"
#include "export/unicode_c_source_writer.h"
#include "font/char_list.h"
#include "font/exported_codes.h"
#include "font/unicode_font_file.h"

namespace tobrin::cli {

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

std::optional<int> LineFontOfUnicodeFont(const std::string& path, std::string_view utf8,
                                         FontDocument& doc, EncodedText& text) {
  UnicodeFont font;
  std::string error;
  if (!ReadUnicodeFontFile(font, path, &error)) return Failure(path, error);
  doc.Params = font.Params;
  doc.Settings = font.Settings;
  doc.FontName = font.FontName;
  std::u32string characters;
  for (std::size_t offset = 0; offset < utf8.size();) {
    // A malformed sequence stands for U+FFFD, as the code-page line takes it.
    std::size_t bad = utf8.size();
    const std::optional<std::u32string> good = DecodeUtf8(utf8.substr(offset), &bad);
    if (good) {
      characters += *good;
      break;
    }
    characters += *DecodeUtf8(utf8.substr(offset, bad));
    characters += U'\uFFFD';
    offset += bad + 1;
  }
  std::map<char32_t, int> codes;
  for (char32_t c : characters) {
    if (c < 0x20) {
      text.Codes.push_back(static_cast<int>(c));
      continue;
    }
    const GlyphBits* glyph = font.Find(c);
    if (glyph == nullptr) {
      text.Codes.push_back(kNotInCodePage);
      if (text.Missing.find(c) == std::u32string::npos) text.Missing += c;
      continue;
    }
    auto [at, added] = codes.emplace(c, kFirstExportedCode + static_cast<int>(codes.size()));
    if (added) {
      if (at->second > kLastExportedCode) {
        return RefusedRequest("render draws at most " + std::to_string(kExportedCodeCount) +
                              " different characters of a Unicode font at once");
      }
      doc.Glyph(at->second) = RecordOf(*glyph);
    }
    text.Codes.push_back(at->second);
  }
  return std::nullopt;
}

}  // namespace tobrin::cli
