/*
 * Turns Unicode text into the byte codes of a script's code page, and single characters into
 * UTF-8. The UTF-8 overload of EncodeText decodes to code points first and hands them to the
 * UTF-32 one, which looks each up by searching through CodePageToUnicode. Undecodable input
 * becomes U+FFFD, which the lookup refuses, so it ends up in Missing like a character the page
 * lacks.
 */
#include "platform/text_render/code_page_encoding.h"

#include <cstdint>

#include "platform/text_render/code_pages.h"

namespace tobrin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 character at `at`, moving `at` past it.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at++);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1, value = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2, value = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3, value = lead & 0x07u;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < length; ++i) {
    // A byte that is no continuation stays unread, so the next call starts on it: C3 41 gives
    // U+FFFD and then A.
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
    value = (value << 6) | (byte(at++) & 0x3Fu);
  }
  // Indexed by the number of continuation bytes; a smaller value was written with too many. C0 80
  // decodes to 0, below 0x80, and is refused.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < kSmallest[length] || value > 0x10FFFF || surrogate) return kReplacement;
  return value;
}

}  // namespace

int UnicodeToCodePage(int charset, char32_t character) {
  if (character == kReplacement) return kNotInCodePage;
  // The lowest byte wins when several stand for the same character.
  for (int code = 0; code < 256; ++code) {
    if (CodePageToUnicode(charset, static_cast<std::uint8_t>(code)) == character) return code;
  }
  return kNotInCodePage;
}

EncodedText EncodeText(int charset, std::u32string_view text) {
  EncodedText encoded;
  encoded.Codes.reserve(text.size());
  for (const char32_t character : text) {
    const int code = UnicodeToCodePage(charset, character);
    encoded.Codes.push_back(code);
    // Missing takes each character once, in order of first appearance, while Codes gets an entry
    // for every character, so its positions match the text's.
    if (code == kNotInCodePage && encoded.Missing.find(character) == std::u32string::npos) {
      encoded.Missing += character;
    }
  }
  return encoded;
}

EncodedText EncodeText(int charset, std::string_view utf8) {
  std::u32string text;
  for (std::size_t at = 0; at < utf8.size();) text += NextCharacter(utf8, at);
  return EncodeText(charset, std::u32string_view(text));
}

std::string Utf8Of(char32_t character) {
  std::string out;
  const auto value = static_cast<std::uint32_t>(character);
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    // U+20AC becomes E2 82 AC: the top 4 bits, then 6, then 6.
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
  return out;
}

}  // namespace tobrin
