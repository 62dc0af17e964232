#pragma once

#include <bitset>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font/char_range.h"

// Choosing the characters of a Unicode font: named Unicode blocks, the code pages as sets,
// ranges and single characters typed as "U+0020-U+007E,0xB0,8364", and the characters of a
// UTF-8 text. The same list syntax chooses what an export writes. No set
// ever holds a control character (U+0000..U+001F, U+007F..U+009F), which no display draws, or a
// surrogate (U+D800..U+DFFF), which is no character.
namespace tobrin {

// A set of characters of the Basic Multilingual Plane.
class CharSet {
 public:
  // Adds the character unless it is a control character, a surrogate or beyond U+FFFF.
  void Add(char32_t code);
  void AddRange(char32_t first, char32_t last);
  void Add(const CharSet& other) { bits_ |= other.bits_; }
  bool Contains(char32_t code) const { return code <= 0xFFFF && bits_.test(code); }
  std::size_t Count() const { return bits_.count(); }
  bool Empty() const { return bits_.none(); }
  // Ascending.
  std::vector<char32_t> Codes() const;

 private:
  std::bitset<0x10000> bits_;
};

// Whether a set may hold the character: not a control character, not a surrogate, within the
// plane.
bool IsChoosable(char32_t code);

// A block of the Unicode Character Database.
struct UnicodeBlock {
  char32_t First = 0;
  char32_t Last = 0;
  std::string Name;  // "Greek and Coptic"
};

// Where Debian's unicode-data package puts the database's list of blocks.
inline constexpr const char* kBlocksFile = "/usr/share/unicode/Blocks.txt";

// The blocks that start within the plane ("0000..007F; Basic Latin" lines), in file order;
// nothing with the reason in *error when the file cannot be read or holds no block.
std::optional<std::vector<UnicodeBlock>> ReadUnicodeBlocks(const std::filesystem::path& path,
                                                           std::string* error);

// The blocks of kBlocksFile, read on first use; empty when the file is missing.
std::span<const UnicodeBlock> UnicodeBlocks();

// The block that holds the character, or nullptr.
const UnicodeBlock* BlockOf(std::span<const UnicodeBlock> blocks, char32_t code);

// Block names compare as the Unicode Standard's loose matching does: without regard to case,
// spaces, hyphens and underscores ("greek_and_coptic", "Latin-1 Supplement").
bool SameBlockName(std::string_view a, std::string_view b);

// The characters of a script's code page: codes 32..255 through the code page.
CharSet CodePageCharacters(int charset);

// The Windows code page number of a script ("cp1251" for Cyrillic), 0 for Symbol.
int WindowsCodePageOf(int charset);

// The one syntax of a list of characters, wherever one is typed (import, add, export, info,
// the window's character fields): items separated by commas, each one of
//   NUMBER              one character: U+XXXX (1 to 6 hex digits, either case), 0xXX (hex) or
//                       decimal (48)
//   FIRST-LAST          a range of them, both ends included (".." instead of "-" too):
//                       U+0030-U+0039, 0x30-0x39, 48..57
//   a block's name      "Basic Latin", "Cyrillic" (loose matching, see SameBlockName)
//   a code page's name  cp1252, cp1250, cp1251, cp1253, cp1254, cp1255, cp1256, cp1257,
//                       cp1258, cp874, cp437, or its script's name: "Western", "Greek", ...
//                       (a block of the same name comes first: "Cyrillic" is the block)
//   the start of a name that only one block or code page has ("arrows", "greek ex"); the
//   start of several is refused with their names
// Spaces around an item are ignored; an item that starts with a digit or "U+" is a number.
// Nothing, with the reason in *error, for an item that is none of these, a range beyond
// U+FFFF or one that runs backwards.
std::optional<CharSet> ParseCharList(std::string_view list, std::span<const UnicodeBlock> blocks,
                                     std::string* error);

// The same list as an export chooses the characters it writes, by their number in its
// output: numbers up to 0x10FFFF, control characters and the planes beyond the first being
// numbers like any other; a name stands for its characters' runs. The ranges in the order
// given; nothing, with the reason in *error, for an item ParseCharList would refuse (but for a
// number beyond U+FFFF) or a list without items. Without `blocks`, UnicodeBlocks().
std::optional<std::vector<CharRange>> ParseCharRanges(std::string_view list,
                                                      std::span<const UnicodeBlock> blocks,
                                                      std::string* error);
std::optional<std::vector<CharRange>> ParseCharRanges(std::string_view list, std::string* error);

// The runs of consecutive characters of a set, ascending.
std::vector<CharRange> RunsOf(const CharSet& set);

// The characters of a UTF-8 text (line ends and other control characters left out, and a
// byte-order mark, which is no character of the text); nothing, with the byte offset in
// *error, for text that is not UTF-8.
std::optional<CharSet> CharactersOfText(std::string_view utf8, std::string* error);

// The text as characters; nothing for text that is not UTF-8 (the first bad byte's offset in
// *badOffset).
std::optional<std::u32string> DecodeUtf8(std::string_view utf8, std::size_t* badOffset = nullptr);

}  // namespace tobrin
