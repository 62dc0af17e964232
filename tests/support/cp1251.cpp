/*
 * Decodes UTF-8 character by character and maps each Russian letter to its single byte.
 */
#include "tests/support/cp1251.h"

#include <stdexcept>

namespace tobrin::testing {

std::string ToCp1251(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    if ((lead & 0xE0) != 0xC0 || i + 1 >= utf8.size())
      throw std::invalid_argument("only ASCII and two-byte UTF-8 characters are expected");
    // Five bits of the lead byte and six of the next: "Я" is D0 AF, so 0x10 << 6 | 0x2F = 0x42F,
    // which becomes 0xC0 + 0x1F = 0xDF below.
    const unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
    i += 2;
    if (code >= 0x410 && code <= 0x44F)  // А..я lie in one run from 0xC0
      out += static_cast<char>(0xC0 + (code - 0x410));
    else if (code == 0x401)  // Ё
      out += static_cast<char>(0xA8);
    else if (code == 0x451)  // ё
      out += static_cast<char>(0xB8);
    else
      throw std::invalid_argument("character outside the Russian alphabet");
  }
  return out;
}

}  // namespace tobrin::testing
