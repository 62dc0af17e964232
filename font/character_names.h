#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The names of Unicode characters, for a status line ("U+0416 CYRILLIC CAPITAL LETTER ZHE"),
// from the Unicode Character Database's UnicodeData.txt (Debian's unicode-data).
namespace tobrin {

inline constexpr const char* kUnicodeDataFile = "/usr/share/unicode/UnicodeData.txt";

class CharacterNames {
 public:
  // The names of the plane's characters in the file; nothing, with the reason in *error, when
  // it cannot be read or names nothing.
  static std::optional<CharacterNames> Read(const std::filesystem::path& path, std::string* error);

  // The character's name: its own, a control character's old name ("LINE FEED (LF)"), the
  // names the standard derives for CJK ideographs ("CJK UNIFIED IDEOGRAPH-4E00") and Hangul
  // syllables ("HANGUL SYLLABLE GAG"); empty for a code point without a name.
  std::string NameOf(char32_t code) const;

 private:
  struct Entry {
    char32_t First = 0;
    char32_t Last = 0;  // beyond First for a range the file gives by its ends
    std::string Name;   // for a range, its label ("CJK Ideograph")
  };
  std::vector<Entry> entries_;  // ascending
};

// The names of kUnicodeDataFile, read on first use; nullptr when the file is missing.
const CharacterNames* InstalledCharacterNames();

}  // namespace tobrin
