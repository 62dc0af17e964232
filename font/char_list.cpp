/*
 * Turns typed lists, block and code page names and UTF-8 text into sets or ranges of characters.
 * ParseCharList and ParseCharRanges both cut the list at its commas and send each item one of two
 * ways: NumericItem for numbers and ranges, NamedCharacters for names. ParseCharList gathers
 * everything in a CharSet, which drops what it may not hold; ParseCharRanges keeps plain ranges
 * and goes through a CharSet for names alone. The first item refused ends the parse, with its
 * reason in *error. UnicodeBlocks reads the block file once and keeps the result for later
 * lookups.
 */
#include "font/char_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

#include "font/code_pages.h"
#include "font/unicode_font.h"

namespace tobrin {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kByteOrderMark = 0xFEFF;

std::string_view Trim(std::string_view text) {
  // The cast matters: isspace is undefined for the negative values that bytes above 0x7F have
  // where char is signed.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// The form in which names are compared: "Latin-1 Supplement" and "latin_1supplement" both become
// "latin1supplement".
std::string LooseName(std::string_view name) {
  std::string loose;
  for (char c : name) {
    if (c == ' ' || c == '-' || c == '_') continue;
    loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return loose;
}

// How the items of a list may write a number.
enum class Notation {
  UnicodeOnly,  // "U+20AC"
  AnyBase,      // also "0x20AC" and "8364"
};

// One number: "U+20AC" (1 to 6 hex digits), and with AnyBase "0x20AC" or "8364" as well;
// nothing for anything else.
std::optional<char32_t> ParseNumber(std::string_view text, Notation notation) {
  text = Trim(text);
  int base = 16;
  // Only the U+ form counts its digits. The other two have no limit here, and from_chars reports a
  // number too large for 32 bits as an error.
  std::size_t maxDigits = std::string_view::npos;
  if (text.size() >= 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+') {
    text.remove_prefix(2);
    maxDigits = 6;
  } else if (notation == Notation::UnicodeOnly) {
    return std::nullopt;
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  } else {
    base = 10;
  }
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be used up: "12ab" stops at the a and is refused. from_chars skips no
  // space and takes no sign for an unsigned number, so "U+ 20" and "-5" give nothing either.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<char32_t> ParseCodePoint(std::string_view text) {
  return ParseNumber(text, Notation::UnicodeOnly);
}

// The ends of "FIRST-LAST", "FIRST..LAST" or one number (both ends the same); an end that is no
// number is nothing.
struct RangeEnds {
  std::optional<char32_t> first;
  std::optional<char32_t> last;
};
RangeEnds ParseRangeItem(std::string_view item, Notation notation) {
  std::size_t dash = item.find("..");
  std::size_t dashSize = 2;
  if (dash == std::string_view::npos) {
    // Searching from the second character leaves a leading "-" in the first number, which
    // ParseNumber then refuses. "U+0030-U+0039" splits at position 6; in "48-57-60" the second end
    // is "57-60", which is no number.
    dash = item.find('-', 1);
    dashSize = 1;
  }
  RangeEnds ends;
  ends.first = ParseNumber(item.substr(0, dash), notation);
  ends.last = dash == std::string_view::npos ? ends.first
                                             : ParseNumber(item.substr(dash + dashSize), notation);
  return ends;
}

// The items of a comma-separated list, each without the spaces around it; empty items are
// left out.
std::vector<std::string_view> ListItems(std::string_view list) {
  // The items are views into the caller's text, which must outlive them.
  std::vector<std::string_view> items;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view item = Trim(list.substr(0, comma));
    if (!item.empty()) items.push_back(item);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return items;
}

struct CodePageName {
  int Charset;
  int Number;
};
// Charset and code page number, in the order NamedChoices offers them. The 0 in the Symbol row
// stands for no number; NamedChoices passes over that row, so no list can name it.
constexpr CodePageName kCodePageNumbers[] = {
    {0, 1252},   {238, 1250}, {204, 1251}, {161, 1253}, {162, 1254}, {177, 1255},
    {178, 1256}, {186, 1257}, {163, 1258}, {222, 874},  {255, 437},  {kSymbolCharset, 0},
};

// Callers may pass no `error` when they don't need the reason, so messages go through here instead
// of being assigned directly.
bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

// Whether an item is written as a number or a range of numbers: it starts with a digit, a
// sign or "U+". Names never do.
bool IsNumericItem(std::string_view item) {
  return !item.empty() &&
         (std::isdigit(static_cast<unsigned char>(item[0])) != 0 || item[0] == '-' ||
          item[0] == '+' || item.starts_with("U+") || item.starts_with("u+"));
}

// A name any item may give: a block's, or a code page's (its number "cp1251", or its script's
// name, "Greek"). Charset is -1 for a block.
struct NamedChoice {
  std::string Loose;  // the name for matching
  std::string Shown;  // the name for messages
  const UnicodeBlock* Block = nullptr;
  int Charset = -1;
};

// Blocks go in before code pages because NamedCharacters takes the first whole match; that order
// is what lets a block win over a script of the same name. The Block pointers lead into `blocks`,
// so the choices must not outlive it.
std::vector<NamedChoice> NamedChoices(std::span<const UnicodeBlock> blocks) {
  std::vector<NamedChoice> choices;
  for (const UnicodeBlock& block : blocks)
    choices.push_back({LooseName(block.Name), block.Name, &block});
  for (const CodePageName& entry : kCodePageNumbers) {
    if (entry.Number == 0) continue;
    const std::string number = "cp" + std::to_string(entry.Number);
    choices.push_back({number, number, nullptr, entry.Charset});
    if (const Script* script = FindScript(entry.Charset)) {
      choices.push_back({LooseName(script->Name), std::string(script->Name) + " (" + number + ")",
                         nullptr, entry.Charset});
    }
  }
  return choices;
}

CharSet CharactersOf(const NamedChoice& choice) {
  if (choice.Block == nullptr) return CodePageCharacters(choice.Charset);
  CharSet set;
  set.AddRange(choice.Block->First, choice.Block->Last);
  return set;
}

// The characters a name stands for: a block or a code page by its whole name (loosely, a
// block before a code page of the same name), else by the start of a name that only one
// block or code page has. Nothing, with the reason in *error, for none or several.
std::optional<CharSet> NamedCharacters(std::string_view item, std::span<const UnicodeBlock> blocks,
                                       std::string* error) {
  const std::string quoted = "'" + std::string(item) + "'";
  const std::string loose = LooseName(item);
  const std::vector<NamedChoice> choices = NamedChoices(blocks);
  // An item such as "_" has nothing left once loosened, and an empty text is the start of every
  // name. It skips the search and gets the message for an unknown name.
  if (!loose.empty()) {
    // Whole names are tried before beginnings, so a name that is also the start of a longer one
    // can still be chosen.
    for (const NamedChoice& choice : choices)
      if (choice.Loose == loose) return CharactersOf(choice);
    std::vector<const NamedChoice*> starting;
    for (const NamedChoice& choice : choices) {
      if (!choice.Loose.starts_with(loose)) continue;
      // A code page under its number and its script's name is one choice.
      const bool seen = std::any_of(starting.begin(), starting.end(), [&](const NamedChoice* c) {
        return c->Block == nullptr && choice.Block == nullptr && c->Charset == choice.Charset;
      });
      if (!seen) starting.push_back(&choice);
    }
    if (starting.size() == 1) return CharactersOf(*starting.front());
    if (starting.size() > 1) {
      // Keeps the message short: "cp125" starts nine code page numbers, so eight are listed,
      // followed by "and 1 more".
      constexpr std::size_t kShown = 8;
      std::string names;
      for (std::size_t i = 0; i < starting.size() && i < kShown; ++i)
        names += (i > 0 ? ", " : "") + starting[i]->Shown;
      if (starting.size() > kShown)
        names += " and " + std::to_string(starting.size() - kShown) + " more";
      Fail(error, quoted + " is the start of several names: " + names + "; give more of one");
      return std::nullopt;
    }
  }
  if (blocks.empty()) {
    Fail(error, quoted + " is no U+XXXX or code page, and the block names are not at hand (" +
                    std::string(kBlocksFile) + ")");
  } else {
    Fail(error, quoted + " is no U+XXXX range, code page (cp1252) or Unicode block name");
  }
  return std::nullopt;
}

// The ends of a numeric item, checked: nothing, with the reason in *error, for no number or
// range, an end beyond `last` or a range that runs backwards.
std::optional<std::pair<char32_t, char32_t>> NumericItem(std::string_view item, char32_t last,
                                                         std::string* error) {
  const std::string quoted = "'" + std::string(item) + "'";
  const RangeEnds ends = ParseRangeItem(item, Notation::AnyBase);
  if (!ends.first || !ends.last) {
    Fail(error, quoted + " is not a number or a range FIRST-LAST");
    return std::nullopt;
  }
  // Both ends are held against `last` before their order is looked at, so a range that is wrong in
  // both ways is reported as reaching too far.
  if (*ends.last > last || *ends.first > last) {
    Fail(error, quoted + " reaches beyond " + CodePointName(last));
    return std::nullopt;
  }
  // Callers rely on First <= Last in what is returned: ParseCharRanges passes the pair on as a
  // CharRange without another check.
  if (*ends.first > *ends.last) {
    Fail(error, quoted + " runs backwards");
    return std::nullopt;
  }
  return std::pair{*ends.first, *ends.last};
}

}  // namespace

// The edges: U+0020, U+007E and U+00A0 pass, U+001F, U+007F and U+009F don't. Nothing here asks
// whether a character is assigned, and U+FEFF passes too, which is why CharactersOfText tests for
// it.
bool IsChoosable(char32_t code) {
  if (code > 0xFFFF) return false;
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
  return code < 0xD800 || code > 0xDFFF;
}

void CharSet::Add(char32_t code) {
  // The test also guards the index: bitset::set throws for a position beyond its size, and
  // IsChoosable refuses everything above U+FFFF.
  if (IsChoosable(code)) bits_.set(code);
}

void CharSet::AddRange(char32_t first, char32_t last) {
  // Stopping at U+FFFF spares a walk through the higher planes, whose characters Add would drop
  // anyway, and keeps `code` from wrapping round when `last` is the largest 32-bit value. A range
  // that runs backwards adds nothing.
  for (char32_t code = first; code <= last && code <= 0xFFFF; ++code) Add(code);
}

std::vector<char32_t> CharSet::Codes() const {
  std::vector<char32_t> codes;
  codes.reserve(Count());
  for (char32_t code = 0; code <= 0xFFFF; ++code)
    if (bits_.test(code)) codes.push_back(code);
  return codes;
}

std::optional<std::vector<UnicodeBlock>> ReadUnicodeBlocks(const std::filesystem::path& path,
                                                           std::string* error) {
  std::ifstream file(path);
  if (!file) {
    Fail(error, "Can't read the Unicode block names from " + path.string());
    return std::nullopt;
  }
  std::vector<UnicodeBlock> blocks;
  std::string line;
  while (std::getline(file, line)) {
    // Cuts off a comment first, so comment lines and blank ones end up without ".." and are passed
    // over. In "0370..03FF; Greek and Coptic" the dots are at 4 and the semicolon at 10, which
    // leaves 10 - 4 - 2 = 4 characters for the last code.
    const std::string_view text = Trim(std::string_view(line).substr(0, line.find('#')));
    const std::size_t dots = text.find("..");
    const std::size_t semicolon = text.find(';');
    if (dots == std::string_view::npos || semicolon == std::string_view::npos || dots > semicolon)
      continue;
    const std::optional<char32_t> first = ParseCodePoint("U+" + std::string(text.substr(0, dots)));
    const std::optional<char32_t> last =
        ParseCodePoint("U+" + std::string(Trim(text.substr(dots + 2, semicolon - dots - 2))));
    // A block that starts beyond the plane is skipped; one that starts within it and reaches past
    // its end is cut at U+FFFF below.
    if (!first || !last || *first > 0xFFFF || *first > *last) continue;
    blocks.push_back(
        {*first, std::min<char32_t>(*last, 0xFFFF), std::string(Trim(text.substr(semicolon + 1)))});
  }
  if (blocks.empty()) {
    Fail(error, path.string() + " names no Unicode block");
    return std::nullopt;
  }
  return blocks;
}

std::span<const UnicodeBlock> UnicodeBlocks() {
  // Initialised on the first call only. A failed read is kept as an empty list as well, so a file
  // installed later is not seen until the program starts again.
  static const std::vector<UnicodeBlock> blocks =
      ReadUnicodeBlocks(kBlocksFile, nullptr).value_or(std::vector<UnicodeBlock>{});
  return blocks;
}

const UnicodeBlock* BlockOf(std::span<const UnicodeBlock> blocks, char32_t code) {
  for (const UnicodeBlock& block : blocks)
    if (code >= block.First && code <= block.Last) return &block;
  return nullptr;
}

bool SameBlockName(std::string_view a, std::string_view b) { return LooseName(a) == LooseName(b); }

CharSet CodePageCharacters(int charset) {
  CharSet set;
  // Different codes may lead to the same character, and Add leaves out the control characters, so
  // the set can hold fewer than the 224 codes walked here.
  for (int code = 32; code <= 255; ++code)
    set.Add(CodePageToUnicode(charset, static_cast<std::uint8_t>(code)));
  return set;
}

// A charset that is not in the table gives 0 as well, the same answer as Symbol.
int WindowsCodePageOf(int charset) {
  for (const CodePageName& entry : kCodePageNumbers)
    if (entry.Charset == charset) return entry.Number;
  return 0;
}

std::optional<CharSet> ParseCharList(std::string_view list, std::span<const UnicodeBlock> blocks,
                                     std::string* error) {
  const std::vector<std::string_view> items = ListItems(list);
  if (items.empty()) {
    Fail(error, "no characters chosen");
    return std::nullopt;
  }
  CharSet set;
  for (const std::string_view item : items) {
    if (IsNumericItem(item)) {
      const auto ends = NumericItem(item, 0xFFFF, error);
      if (!ends) return std::nullopt;
      // Characters the set may not hold are dropped without an error: "U+0000-U+0020" adds the
      // space alone, and a list of nothing but control characters gives an empty set.
      set.AddRange(ends->first, ends->second);
    } else if (const std::optional<CharSet> named = NamedCharacters(item, blocks, error)) {
      set.Add(*named);
    } else {
      return std::nullopt;
    }
  }
  return set;
}

std::optional<std::vector<CharRange>> ParseCharRanges(std::string_view list,
                                                      std::span<const UnicodeBlock> blocks,
                                                      std::string* error) {
  const std::vector<std::string_view> items = ListItems(list);
  if (items.empty()) {
    Fail(error, "no characters chosen");
    return std::nullopt;
  }
  std::vector<CharRange> ranges;
  for (const std::string_view item : items) {
    if (IsNumericItem(item)) {
      const auto ends = NumericItem(item, kLastCodePoint, error);
      if (!ends) return std::nullopt;
      // Taken as typed, neither sorted nor merged, so ranges may overlap or repeat. Numbers bypass
      // CharSet here and keep their control characters: 0x00-0x7F stays whole, while the block
      // "Basic Latin" becomes U+0020..U+007E.
      ranges.push_back({ends->first, ends->second});
    } else if (const std::optional<CharSet> named = NamedCharacters(item, blocks, error)) {
      const std::vector<CharRange> runs = RunsOf(*named);
      ranges.insert(ranges.end(), runs.begin(), runs.end());
    } else {
      return std::nullopt;
    }
  }
  return ranges;
}

std::optional<std::vector<CharRange>> ParseCharRanges(std::string_view list, std::string* error) {
  return ParseCharRanges(list, UnicodeBlocks(), error);
}

std::vector<CharRange> RunsOf(const CharSet& set) {
  std::vector<CharRange> runs;
  for (const char32_t code : set.Codes()) {
    // Works because Codes() is ascending: 0x41, 0x42, 0x43, 0x45 give 0x41..0x43 and 0x45..0x45.
    if (!runs.empty() && runs.back().Last + 1 == code) {
      runs.back().Last = code;
    } else {
      runs.push_back({code, code});
    }
  }
  return runs;
}

// Each round reads one character: the lead byte gives the length and the top bits, each following
// byte adds six bits. E2 82 AC gives 2, then 0x82, then 0x20AC. An empty text gives an empty
// result, not nothing.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8, std::size_t* badOffset) {
  std::u32string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4, code = lead & 0x07u;
    }
    // A length still 0 means the byte cannot start a character: a continuation byte, 0xC0 or 0xC1
    // (overlong forms only), or 0xF5 and above. The size test comes before the loop so that a
    // sequence cut short at the end is not read past it.
    bool ok = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3Fu);
    }
    // No overlong form, no surrogate, nothing beyond U+10FFFF.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by length and holds the smallest character that needs that many bytes: E0
    // 80 80 decodes to 0, below 0x800, and is refused.
    ok = ok && code >= kLeast[length] && (code < 0xD800 || code > 0xDFFF) && code <= 0x10FFFF;
    if (!ok) {
      // The offset of the lead byte, even when a later byte of the sequence is the wrong one.
      if (badOffset != nullptr) *badOffset = i;
      return std::nullopt;
    }
    text += code;
    i += static_cast<std::size_t>(length);
  }
  return text;
}

std::optional<CharSet> CharactersOfText(std::string_view utf8, std::string* error) {
  std::size_t bad = 0;
  const std::optional<std::u32string> text = DecodeUtf8(utf8, &bad);
  if (!text) {
    Fail(error, "the text is not UTF-8 (byte " + std::to_string(bad) + ")");
    return std::nullopt;
  }
  CharSet set;
  for (char32_t code : *text) {
    // A byte-order mark marks the text's encoding; it is no character of it.
    if (code != kByteOrderMark) set.Add(code);
  }
  return set;
}

}  // namespace tobrin
