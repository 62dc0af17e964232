/*
 * Turns font data into fragments of C source text: comments, byte lists, notes and guard names.
 * The functions share no state and do not call one another, so a caller combines them freely;
 * AppendHexBytes extends the caller's string, the others return a new value. Order matters in one
 * place: OpeningComment counts the characters of the font it is given, so SelectChars has to run
 * first if that count is to match a reduced export.
 */
#include "export/c_array_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "export/c_names.h"
#include "font/code_pages.h"

namespace tobrin {

std::string OpeningComment(std::string_view title, const ExportFont& font,
                           std::string_view timeStamp, std::span<const std::string> notes) {
  std::vector<std::string> lines = {std::string(title)};
  std::string from = font.Name.empty() ? std::string("Untitled") : font.Name;
  // A size of zero or less is left out: a plain 8 x 16 font with 95 characters and no name reads
  // "Untitled; cell 8 x 16, 95 characters".
  if (font.PointSize > 0) from += ", " + std::to_string(font.PointSize) + " pt";
  if (font.Bold) from += ", bold";
  if (font.Italic) from += ", italic";
  from += "; cell " + std::to_string(font.CellWidth) + " x " + std::to_string(font.CellHeight) +
          ", " + std::to_string(font.Chars.size()) + " characters";
  lines.push_back(from);
  lines.insert(lines.end(), notes.begin(), notes.end());
  lines.push_back(timeStamp.empty() ? std::string("Exported by Tobrin")
                                    : "Exported by Tobrin, " + std::string(timeStamp));
  std::string out;
  for (const std::string& line : lines) out += "/* " + CommentText(line) + " */\n";
  out += '\n';
  return out;
}

void AppendHexBytes(std::string& out, std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kPerLine = 12;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % kPerLine == 0) out += "    ";
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", bytes[i]);
    out += text;
    // With 13 bytes, index 11 ends its line with a comma and index 12 gets none; the newline after
    // the loop closes the last line, full or not.
    if (i + 1 < bytes.size()) out += (i % kPerLine == kPerLine - 1) ? ",\n" : ", ";
  }
  if (!bytes.empty()) out += '\n';
}

std::string CharComment(char32_t code, bool unicode) {
  char text[24];
  // Four digits are a minimum, so 0x1F600 becomes "U+1F600".
  std::snprintf(text, sizeof text, unicode ? "U+%04X" : "0x%02X", static_cast<unsigned>(code));
  std::string comment = text;
  // A printable ASCII character, except those that could end the comment or start a trigraph.
  if (code >= 0x21 && code < 0x7F && code != '*' && code != '/' && code != '?' && code != '\\') {
    comment += ' ';
    comment += static_cast<char>(code);
  }
  return comment;
}

ExportFont SelectChars(ExportFont font, std::span<const CharRange> ranges) {
  if (ranges.empty()) return font;
  // Both ends of a range are included. Characters are removed in place, so the rest keep their
  // order and overlapping ranges duplicate nothing.
  std::erase_if(font.Chars, [&](const ExportChar& c) {
    return std::none_of(ranges.begin(), ranges.end(), [&](const CharRange& range) {
      return c.Code >= range.First && c.Code <= range.Last;
    });
  });
  return font;
}

std::string CodePageNote(int charset) {
  struct Page {
    int Charset;
    const char* Name;
  };
  static constexpr Page kPages[] = {
      {0, "Windows-1252"},   {2, "Windows-1252"},   {238, "Windows-1250"}, {204, "Windows-1251"},
      {161, "Windows-1253"}, {162, "Windows-1254"}, {177, "Windows-1255"}, {178, "Windows-1256"},
      {186, "Windows-1257"}, {163, "Windows-1258"}, {222, "Windows-874"},  {255, "code page 437"},
  };
  const Script* script = FindScript(charset);
  // The page and script lookups fail independently, each with its own fallback; if both miss, the
  // note is "Windows-1252 (Western)".
  const auto page = std::find_if(std::begin(kPages), std::end(kPages),
                                 [&](const Page& p) { return p.Charset == charset; });
  const std::string name = page != std::end(kPages) ? page->Name : "Windows-1252";
  return name + " (" + (script != nullptr ? script->Name : "Western") + ")";
}

std::string IncludeGuard(std::string_view identifier, std::string_view suffix) {
  std::string guard = "TOBRIN_";
  // The cast matters because toupper is undefined for negative char values other than EOF.
  for (char c : identifier) guard += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  guard += '_';
  guard += suffix;
  return guard;
}

}  // namespace tobrin
