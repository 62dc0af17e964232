#include "export/c_names.h"

#include <algorithm>
#include <iterator>

namespace tobrin {
namespace {

// C89, C99, C11 and C23, and asm, a keyword of the GNU dialects.
constexpr std::string_view kKeywords[] = {
    "auto",       "break",      "case",           "char",
    "const",      "continue",   "default",        "do",
    "double",     "else",       "enum",           "extern",
    "float",      "for",        "goto",           "if",
    "int",        "long",       "register",       "return",
    "short",      "signed",     "sizeof",         "static",
    "struct",     "switch",     "typedef",        "union",
    "unsigned",   "void",       "volatile",       "while",
    "inline",     "restrict",   "_Bool",          "_Complex",
    "_Imaginary", "_Alignas",   "_Alignof",       "_Atomic",
    "_Generic",   "_Noreturn",  "_Static_assert", "_Thread_local",
    "alignas",    "alignof",    "bool",           "constexpr",
    "false",      "nullptr",    "static_assert",  "thread_local",
    "true",       "typeof",     "typeof_unqual",  "_BitInt",
    "_Decimal32", "_Decimal64", "_Decimal128",    "asm"};

// The names of the library's header that the generated file uses, apart from the bit patterns.
constexpr std::string_view kLibraryTypesAndMacros[] = {"GUI_FLASH", "GUI_FONT", "GUI_FONT_PROP",
                                                       "GUI_CHARINFO", "GUI_FONTTYPE_PROP"};

bool IsIdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The macros "________" to "XXXXXXXX" that the bitmap rows are written with.
bool IsBitPatternName(std::string_view id) {
  return id.size() == 8 &&
         std::all_of(id.begin(), id.end(), [](char c) { return c == 'X' || c == '_'; });
}

// True also for "_" alone: "Prop_..." or "_..._CharInfo" appended to it gives a reserved name.
bool NeedsLetterInFront(std::string_view id) {
  return id.starts_with('_') && (id.size() == 1 || IsReservedCIdentifier(id));
}

}  // namespace

std::string CIdentifier(std::string_view text) {
  std::string id;
  id.reserve(text.size() + 1);
  if (text.empty() || IsDigit(text.front())) id += '_';
  for (char c : text) id += IsIdentifierChar(c) ? c : '_';
  return id;
}

bool IsCKeyword(std::string_view id) {
  return std::ranges::find(kKeywords, id) != std::end(kKeywords);
}

bool IsReservedCIdentifier(std::string_view id) {
  return id.size() >= 2 && id[0] == '_' && (id[1] == '_' || IsCapital(id[1]));
}

bool IsLibraryName(std::string_view id) {
  return IsBitPatternName(id) ||
         std::ranges::find(kLibraryTypesAndMacros, id) != std::end(kLibraryTypesAndMacros);
}

bool IsUsableCIdentifier(std::string_view id) {
  if (id.empty() || IsDigit(id.front())) return false;
  if (!std::all_of(id.begin(), id.end(), IsIdentifierChar)) return false;
  return !IsCKeyword(id) && !IsReservedCIdentifier(id) && !IsLibraryName(id) && id != "main";
}

std::string OutBaseName(std::string_view outputName, std::span<const std::string> fileNames) {
  const std::size_t dot = outputName.rfind('.');
  std::string id =
      CIdentifier(dot == std::string_view::npos ? outputName : outputName.substr(0, dot));
  if (NeedsLetterInFront(id)) id.insert(0, "font");
  // Each round makes the name one longer, and every name it must avoid is of limited length.
  while (!IsUsableCIdentifier(id) || std::ranges::find(fileNames, id) != fileNames.end()) {
    id += '_';
  }
  return id;
}

std::size_t BidiControlLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text.size() >= 2 && byte(0) == 0xD8 && byte(1) == 0x9C) return 2;  // U+061C
  if (text.size() < 3 || byte(0) != 0xE2) return 0;
  const bool marks = byte(1) == 0x80 &&
                     (byte(2) == 0x8E || byte(2) == 0x8F || (byte(2) >= 0xAA && byte(2) <= 0xAE));
  const bool isolates = byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9;
  return marks || isolates ? 3 : 0;
}

std::string PlainText(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t control = BidiControlLength(text.substr(at));
    if (control != 0) {
      plain += '_';
      at += control;
    } else {
      plain += IsControl(text[at]) ? '_' : text[at];
      ++at;
    }
  }
  return plain;
}

std::string CommentText(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (char c : PlainText(text)) {
    // The separator goes between the two characters of "*/", "/*" and "??" as they are
    // written, so "**/", "//*" and "???" are caught as well.
    if (!safe.empty() && ((safe.back() == '*' && c == '/') || (safe.back() == '/' && c == '*') ||
                          (safe.back() == '?' && c == '?'))) {
      safe += '_';
    }
    safe += c;
  }
  return safe;
}

}  // namespace tobrin
