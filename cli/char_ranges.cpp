/*
 * Turns the text of --chars into ranges, all or nothing: one bad item and the caller gets none.
 * The text is cut at commas, each item at its first dash, and each number must be used up to its
 * last character. Ranges keep the order given, neither sorted nor merged.
 */
#include "cli/char_ranges.h"

#include <charconv>
#include <cstdint>

namespace tobrin::cli {
namespace {

// "FIRST-LAST" or one number, each decimal or hex with "0x", up to U+10FFFF.
std::optional<char32_t> ParseCharNumber(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X") || text.starts_with("U+") ||
      text.starts_with("u+")) {
    // std::from_chars knows no prefix, so "0x41" is read as "41" in base 16, giving 65.
    text.remove_prefix(2);
    base = 16;
  }
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
      value > 0x10FFFF) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

}  // namespace

std::optional<std::vector<CharRange>> ParseCharRanges(std::string_view text) {
  std::vector<CharRange> ranges;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t dash = item.find('-');
    const std::optional<char32_t> first = ParseCharNumber(item.substr(0, dash));
    const std::optional<char32_t> last =
        dash == std::string_view::npos ? first : ParseCharNumber(item.substr(dash + 1));
    // "65-" lacks its end and "70-65" runs backward; either refuses the whole text.
    if (!first || !last || *last < *first) return std::nullopt;
    ranges.push_back({*first, *last});
  }
  if (ranges.empty()) return std::nullopt;
  return ranges;
}

}  // namespace tobrin::cli
