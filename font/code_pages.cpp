#include "font/code_pages.h"

#include <array>

#include "font/code_page_tables.h"

namespace tobrin {
namespace {

struct ScriptTable {
  Script Entry;
  const CodePageTable* Table;
};

// Symbol fonts are drawn through their own symbol cmap; where a font has none, the byte is
// read as Western, so the Symbol entry shares the Western table.
const std::array<ScriptTable, 12> kScriptTables{{
    {{0, "Western"}, &kCp1252},
    {{238, "Central European"}, &kCp1250},
    {{204, "Cyrillic"}, &kCp1251},
    {{161, "Greek"}, &kCp1253},
    {{162, "Turkish"}, &kCp1254},
    {{177, "Hebrew"}, &kCp1255},
    {{178, "Arabic"}, &kCp1256},
    {{186, "Baltic"}, &kCp1257},
    {{163, "Vietnamese"}, &kCp1258},
    {{222, "Thai"}, &kCp874},
    {{255, "OEM/DOS"}, &kCp437},
    {{kSymbolCharset, "Symbol"}, &kCp1252},
}};

const std::array<Script, kScriptTables.size()> kScripts = [] {
  std::array<Script, kScriptTables.size()> scripts{};
  for (std::size_t i = 0; i < kScriptTables.size(); ++i) scripts[i] = kScriptTables[i].Entry;
  return scripts;
}();

const ScriptTable* FindScriptTable(int charset) {
  for (const ScriptTable& entry : kScriptTables) {
    if (entry.Entry.Charset == charset) return &entry;
  }
  return nullptr;
}

}  // namespace

std::span<const Script> Scripts() { return kScripts; }

const Script* FindScript(int charset) {
  const ScriptTable* entry = FindScriptTable(charset);
  return entry != nullptr ? &entry->Entry : nullptr;
}

char32_t CodePageToUnicode(int charset, std::uint8_t code) {
  const ScriptTable* entry = FindScriptTable(charset);
  const CodePageTable& table = entry != nullptr ? *entry->Table : kCp1252;
  return table[code];
}

std::optional<char32_t> UnicodeOfCode(int charset, int code, bool hasInk) {
  if (code < 0x20 || code > 0xFF) return std::nullopt;
  const char32_t character = CodePageToUnicode(charset, static_cast<std::uint8_t>(code));
  // The code pages give their undefined bytes the control character of the same number.
  const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
  if (!control) return character;
  if (!hasInk) return std::nullopt;
  return kPrivateUseBase + static_cast<char32_t>(code);
}

}  // namespace tobrin
