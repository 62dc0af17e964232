/*
 * Turns UTF-8 or UTF-32 text into the byte codes of one script's code page, and supplies sample
 * strings as UTF-8. The UTF-8 EncodeText decodes the whole text first, then hands it to the UTF-32
 * one, which finds each character by trying the 256 bytes in turn. Bad input doesn't stop the run:
 * malformed bytes become U+FFFD, and a character without a code is marked and listed as missing.
 * Nothing is kept between calls.
 */
#include "font/code_page_encoding.h"

#include <cstdint>

#include "font/code_pages.h"

namespace tobrin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 character at `at`, moving `at` past it.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // Reads unchecked, so `at` must be below text.size(). This byte is consumed whatever follows,
  // which is what lets the caller's loop end.
  const std::uint8_t lead = byte(at++);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t value = 0;
  // `length` counts the bytes after the lead. For D0 96 (Ж), D0 & 1F gives 0x10, then (0x10 << 6)
  // | 0x16 gives 0x416.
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
    // The byte that breaks a sequence isn't consumed, so it is decoded next on its own: C3 41
    // gives U+FFFD, then A.
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
    value = (value << 6) | (byte(at++) & 0x3Fu);
  }
  // The smallest value that needs each number of following bytes; anything below it is an overlong
  // form, such as C0 80 for 0.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < kSmallest[length] || value > 0x10FFFF || surrogate) return kReplacement;
  return value;
}

}  // namespace

int UnicodeToCodePage(int charset, char32_t character) {
  // U+FFFD marks undecodable input, so it is refused before the table is consulted.
  if (character == kReplacement) return kNotInCodePage;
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
    // Codes gets an entry even for a missing character, which keeps it parallel to the text; only
    // Missing drops repeats.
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

std::string SampleText(int charset) {
  switch (charset) {
    case 238:
      return "P\u0159\u00EDli\u0161 \u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148 "
             "\u00FAp\u011Bl \u010F\u00E1belsk\u00E9 \u00F3dy 0123456789";
    case 204:
      return "\u0421\u044A\u0435\u0448\u044C \u0436\u0435 \u0435\u0449\u0451 "
             "\u044D\u0442\u0438\u0445 \u043C\u044F\u0433\u043A\u0438\u0445 "
             "\u0444\u0440\u0430\u043D\u0446\u0443\u0437\u0441\u043A\u0438\u0445 "
             "\u0431\u0443\u043B\u043E\u043A 0123456789";
    case 161:
      return "\u039E\u03B5\u03C3\u03BA\u03B5\u03C0\u03AC\u03B6\u03C9 \u03C4\u03B7\u03BD "
             "\u03C8\u03C5\u03C7\u03BF\u03C6\u03B8\u03CC\u03C1\u03B1 "
             "\u03B2\u03B4\u03B5\u03BB\u03C5\u03B3\u03BC\u03AF\u03B1 0123456789";
    case 162:
      return "Pijamal\u0131 hasta ya\u011F\u0131z \u015Fof\u00F6re \u00E7abucak "
             "g\u00FCvendi 0123456789";
    case 186:
      return "\u012Elinkdama fechtuotojo \u0161paga sublyk\u010Diojusi "
             "pragr\u0119\u017E\u0117 apval\u0173 arb\u016B\u017E\u0105 0123456789";
    default:
      return "The quick brown fox jumps over the lazy dog 0123456789";
  }
}

// The case numbers are those of kScriptTables; a script added there without a case here shows the
// Western letters.
std::string ScriptLetters(int charset) {
  switch (charset) {
    case 238:
      return "Aa\u0141\u0142\u0158\u0159\u0160\u0161\u017D\u017E";  // Ł ł Ř ř Š š Ž ž
    case 204:
      return "Aa\u0411\u0431\u0416\u0436\u0429\u0449\u042F\u044F";  // Б б Ж ж Щ щ Я я
    case 161:
      return "Aa\u0394\u03B4\u039B\u03BB\u03A3\u03C3\u03A9\u03C9";  // Δ δ Λ λ Σ σ Ω ω
    case 162:
      return "Aa\u011E\u011F\u0130\u0131\u015E\u015F\u00C7\u00E7";  // Ğ ğ İ ı Ş ş Ç ç
    case 177:
      return "Aa\u05D0\u05D1\u05D2\u05D3\u05DE\u05E9\u05EA\u05E7";  // א ב ג ד מ ש ת ק
    case 178:
      return "Aa\u0627\u0628\u062C\u062F\u0647\u0648\u0639\u0642";  // ا ب ج د ه و ع ق
    case 186:
      return "Aa\u0104\u0105\u0116\u0117\u0160\u0161\u016A\u016B";  // Ą ą Ė ė Š š Ū ū
    case 163:
      return "Aa\u0102\u0103\u00C2\u00E2\u0110\u0111\u01A0\u01A1";  // Ă ă Â â Đ đ Ơ ơ
    case 222:
      return "Aa\u0E01\u0E02\u0E04\u0E07\u0E08\u0E2A\u0E2B\u0E2D";  // ก ข ค ง จ ส ห อ
    case 255:
      return "Aa\u00C7\u00FC\u2591\u2592\u2593\u2554\u2550\u2557";  // Ç ü ░ ▒ ▓ ╔ ═ ╗
    default:
      return "AaBbYyZz\u00C0\u00E0";
  }
}

// The reverse of NextCharacter: U+20AC falls in the three-byte range and gives E2 82 AC.
std::string Utf8Of(char32_t character) {
  std::string out;
  const auto value = static_cast<std::uint32_t>(character);
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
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
