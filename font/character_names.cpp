/*
 * Looks up the Unicode name of a character in the first plane. Read turns the lines of the
 * character database into entries, one for a single character or one for a whole range that the
 * file gives by its first and last line. NameOf finds the entry by binary search, and for
 * ideographs and Hangul syllables works the name out from the code. InstalledCharacterNames keeps
 * one table for the whole program.
 */
#include "font/character_names.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace tobrin {
namespace {

std::string Hex(char32_t code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  // Pads to four digits: 0xB0 becomes "00B0".
  for (char32_t rest = code; rest != 0 || digits.size() < 4; rest >>= 4)
    digits.insert(digits.begin(), kHex[rest & 0xF]);
  return digits;
}

// Field `index` of a line of fields separated by ';'.
std::string_view Field(std::string_view line, int index) {
  for (int i = 0; i < index; ++i) {
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return {};
    line.remove_prefix(semicolon + 1);
  }
  return line.substr(0, line.find(';'));
}

// The Hangul syllable names of the standard's algorithm (chapter 3.12).
std::string HangulName(char32_t code) {
  static constexpr const char* kLeading[] = {"G",  "GG", "N", "D",  "DD", "R", "M", "B", "BB", "S",
                                             "SS", "",   "J", "JJ", "C",  "K", "T", "P", "H"};
  static constexpr const char* kVowel[] = {"A",   "AE", "YA", "YAE", "EO", "E",  "YEO",
                                           "YE",  "O",  "WA", "WAE", "OE", "YO", "U",
                                           "WEO", "WE", "WI", "YU",  "EU", "YI", "I"};
  static constexpr const char* kTrailing[] = {
      "",   "G",  "GG", "GS", "N",  "NJ", "NH", "D",  "L", "LG", "LM", "LB", "LS", "LT",
      "LP", "LH", "M",  "B",  "BS", "S",  "SS", "NG", "J", "C",  "K",  "T",  "P",  "H"};
  // Needs a code from U+AC00 on. Each leading consonant spans 21 * 28 = 588 syllables and each
  // vowel 28. U+D55C has index 10588: 10588 / 588 = 18 is "H", the remaining 4 / 28 = 0 is "A",
  // and 10588 % 28 = 4 is "N", so HAN.
  const char32_t index = code - 0xAC00;
  return std::string("HANGUL SYLLABLE ") + kLeading[index / (21 * 28)] +
         kVowel[index % (21 * 28) / 28] + kTrailing[index % 28];
}

}  // namespace

std::optional<CharacterNames> CharacterNames::Read(const std::filesystem::path& path,
                                                   std::string* error) {
  std::ifstream file(path);
  if (!file) {
    if (error != nullptr) *error = "Can't read the Unicode character names from " + path.string();
    return std::nullopt;
  }
  CharacterNames names;
  std::string line;
  while (std::getline(file, line)) {
    const std::string_view codeText = Field(line, 0);
    std::uint32_t code = 0;
    const auto parsed =
        std::from_chars(codeText.data(), codeText.data() + codeText.size(), code, 16);
    // Also passes over blank lines, which hold no number.
    if (parsed.ec != std::errc() || code > 0xFFFF) continue;
    std::string_view name = Field(line, 1);
    if (name == "<control>") {
      // Control characters share the placeholder "<control>", so their older name from field 10 is
      // used, such as "LINE FEED (LF)"; it may be empty.
      names.entries_.push_back({code, code, std::string(Field(line, 10))});
    } else if (name.starts_with('<') && name.ends_with(", Last>") && !names.entries_.empty()) {
      // Stretches the entry its ", First>" line has just made, so the two lines must follow each
      // other in the file.
      names.entries_.back().Last = code;
    } else if (name.starts_with('<') && name.ends_with(", First>")) {
      name.remove_prefix(1);
      // Keeps the text between "<" and the comma, "Hangul Syllable" for example, which NameOf
      // compares.
      names.entries_.push_back({code, code, std::string(name.substr(0, name.find(',')))});
    } else {
      names.entries_.push_back({code, code, std::string(name)});
    }
  }
  if (names.entries_.empty()) {
    if (error != nullptr) *error = path.string() + " names no character";
    return std::nullopt;
  }
  return names;
}

std::string CharacterNames::NameOf(char32_t code) const {
  // Needs the entries ascending; Read doesn't sort them but relies on the file's order. The entry
  // before the first one that starts after `code` is the only one that can hold it.
  const auto after = std::upper_bound(entries_.begin(), entries_.end(), code,
                                      [](char32_t c, const Entry& e) { return c < e.First; });
  if (after == entries_.begin()) return {};
  const Entry& entry = *(after - 1);
  if (code > entry.Last) return {};
  if (entry.First == entry.Last) return entry.Name;
  if (entry.Name.starts_with("CJK Ideograph")) return "CJK UNIFIED IDEOGRAPH-" + Hex(code);
  if (entry.Name == "Hangul Syllable") return HangulName(code);
  return {};  // private use and surrogates have no names
}

const CharacterNames* InstalledCharacterNames() {
  // A failed read is remembered too: later calls return nullptr without trying the file again.
  static const std::optional<CharacterNames> names =
      CharacterNames::Read(kUnicodeDataFile, nullptr);
  return names ? &*names : nullptr;
}

}  // namespace tobrin
