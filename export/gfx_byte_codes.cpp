/*
 * Gives each character of a font the one byte that stands for it in a string, and writes the C
 * text that turns UTF-8 into those bytes. GfxByteCodesOf makes the assignment; GfxUtf8Functions
 * folds it into runs and writes from them a comment, a ByteOf lookup and a FromUtf8 converter.
 * Bytes is parallel to font.Chars, with 0 for a character that has no byte, so both calls need the
 * same characters in the same order. Refusal has to be looked at between the two, since a refused
 * font comes back with its characters from U+0100 on still at 0.
 */
#include "export/gfx_byte_codes.h"

#include <array>
#include <cstdio>

namespace tobrin {
namespace {

// Bytes no glyph may have: the end of a C string, and the two that write() handles itself.
bool IsReservedByte(char32_t code) { return code == 0x00 || code == 0x0A || code == 0x0D; }

// The pattern must take exactly one unsigned value. The longest result here, "U+" with eight hex
// digits, fits the buffer with its closing zero.
std::string Format(const char* pattern, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string CodePoint(char32_t code) { return Format("U+%04X", static_cast<unsigned>(code)); }
std::string Byte(unsigned byte) { return Format("0x%02X", byte); }

// Characters one after the other on consecutive bytes.
struct Run {
  // Both ends are inclusive. The last byte is not stored: it is FirstByte + (Last - First).
  char32_t First = 0, Last = 0;
  unsigned FirstByte = 0;
};

std::vector<Run> RunsOf(const ExportFont& font, const GfxByteCodes& codes) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < font.Chars.size(); ++i) {
    const unsigned byte = codes.Bytes[i];
    if (byte == 0) continue;
    const char32_t code = font.Chars[i].Code;
    // Code and byte must both follow on. U+0410 and U+0411 on 0x80 and 0x81 make one run, but
    // U+0412 on 0x83 opens another, because a run has a single offset between code and byte.
    if (!runs.empty() && runs.back().Last + 1 == code &&
        runs.back().FirstByte + (runs.back().Last - runs.back().First) + 1 == byte) {
      runs.back().Last = code;
    } else {
      runs.push_back({code, code, byte});
    }
  }
  return runs;
}

std::string MapComment(const std::vector<Run>& runs, const GfxByteCodes& codes,
                       const std::string& id) {
  std::string out =
      "/* The bytes of the characters: the library draws a string byte by byte, so write each\n"
      " * UTF-8 string through " +
      id +
      "FromUtf8() before it is drawn, e.g.\n"
      " *   char line[32];\n"
      " *   display.print(" +
      id + "FromUtf8(line, sizeof line, text));\n";
  for (const Run& run : runs) {
    const unsigned lastByte = run.FirstByte + static_cast<unsigned>(run.Last - run.First);
    out += " * " + CodePoint(run.First);
    out += run.Last == run.First ? "" : "-" + CodePoint(run.Last);
    out += " = " + Byte(run.FirstByte);
    out += run.Last == run.First ? "" : "-" + Byte(lastByte);
    out += '\n';
  }
  // LeftOut holds only the reserved codes, so one that is neither 0 nor 0x0A is the carriage
  // return.
  for (const char32_t code : codes.LeftOut) {
    out += " * " + CodePoint(code) + " is left out: " +
           (code == 0 ? std::string("a zero byte ends a C string")
                      : "the library takes " + Byte(static_cast<unsigned>(code)) +
                            (code == 0x0A ? " as a new line" : " as a carriage return")) +
           '\n';
  }
  return out + " */\n";
}

// Writes one test per run, so characters on scattered bytes make the function longer and slower.
std::string ByteOfFunction(const std::vector<Run>& runs, const std::string& id) {
  std::string out =
      "/* The byte of a character (a Unicode code point), 0 for one the font lacks. */\n"
      "static inline uint8_t " +
      id + "ByteOf(uint32_t c) {\n";
  for (const Run& run : runs) {
    const std::string first = Format("0x%X", static_cast<unsigned>(run.First));
    out += run.Last == run.First
               ? "  if (c == " + first + ") return " + Byte(run.FirstByte) + ";\n"
               : "  if (c >= " + first +
                     " && c <= " + Format("0x%X", static_cast<unsigned>(run.Last)) +
                     ") return (uint8_t)" +
                     (run.First == run.FirstByte
                          ? std::string("c")
                          : "(c - " +
                                Format("0x%X", static_cast<unsigned>(run.First) - run.FirstByte) +
                                ")") +
                     ";\n";
  }
  return out + "  return 0;\n}\n\n";
}

// Converting in place works because each character reads at least one byte and writes at most one,
// so the output never overtakes the input. The loop stops while one byte is still free for the
// closing zero; with size 0 nothing is written.
std::string FromUtf8Function(const std::string& id) {
  return "/* text, a UTF-8 string, as the font's bytes in out (room for size bytes, the closing\n"
         "   zero included; out may be text itself): each character the font has as its byte, a\n"
         "   new line and a carriage return as they are, every other character left out. */\n"
         "static inline char *" +
         id +
         "FromUtf8(char *out, size_t size, const char *text) {\n"
         "  const unsigned char *in = (const unsigned char *)text;\n"
         "  size_t n = 0;\n"
         "  if (size == 0) return out;\n"
         "  while (*in != 0 && n + 1 < size) {\n"
         "    uint32_t c = *in++;\n"
         "    int more = 0;\n"
         "    uint8_t b;\n"
         "    if (c >= 0xF0) {\n"
         "      more = 3;\n"
         "      c &= 0x07;\n"
         "    } else if (c >= 0xE0) {\n"
         "      more = 2;\n"
         "      c &= 0x0F;\n"
         "    } else if (c >= 0xC0) {\n"
         "      more = 1;\n"
         "      c &= 0x1F;\n"
         "    } else if (c >= 0x80) {\n"
         "      continue; /* a continuation byte out of place */\n"
         "    }\n"
         "    for (; more > 0 && (*in & 0xC0) == 0x80; --more) c = (c << 6) | (uint32_t)(*in++ & "
         "0x3F);\n"
         "    if (more > 0) continue; /* a sequence cut short */\n"
         "    b = (c == 0x0A || c == 0x0D) ? (uint8_t)c : " +
         id +
         "ByteOf(c);\n"
         "    if (b != 0) out[n++] = (char)b;\n"
         "  }\n"
         "  out[n] = 0;\n"
         "  return out;\n"
         "}\n\n";
}

}  // namespace

GfxByteCodes GfxByteCodesOf(const ExportFont& font) {
  GfxByteCodes codes;
  codes.Bytes.assign(font.Chars.size(), 0);
  if (!font.UnicodeFont) {  // the byte codes 32..255 of the document
    for (std::size_t i = 0; i < font.Chars.size(); ++i)
      codes.Bytes[i] = static_cast<std::uint8_t>(font.Chars[i].Code);
    return codes;
  }
  std::array<bool, 256> taken{};
  // Reserved bytes count as taken from the start, so no moved character can be given one.
  taken[0x00] = taken[0x0A] = taken[0x0D] = true;
  std::vector<std::size_t> moved;  // characters from U+0100 on, which take a free byte
  std::size_t count = 0;
  for (std::size_t i = 0; i < font.Chars.size(); ++i) {
    const char32_t code = font.Chars[i].Code;
    if (IsReservedByte(code)) {
      codes.LeftOut.push_back(code);
      continue;
    }
    ++count;
    // A character below U+0100 keeps its own code as its byte, so plain ASCII text reads the same
    // before and after conversion.
    if (code < 0x100) {
      codes.Bytes[i] = static_cast<std::uint8_t>(code);
      taken[code] = true;
    } else {
      moved.push_back(i);
    }
  }
  // Without this check the last loop could read past the end of free. The count takes in the
  // characters that keep their byte but not the left out ones, which use none.
  if (count > static_cast<std::size_t>(kGfxByteCapacity)) {
    codes.Refusal = "Adafruit GFX draws a string byte by byte, so a font holds at most " +
                    std::to_string(kGfxByteCapacity) +
                    " characters (the bytes 0x01-0xFF but 0x0A and 0x0D, which the library "
                    "takes as a new line and a carriage return), and this one has " +
                    std::to_string(count) + "; choose fewer with --chars";
    return codes;
  }
  std::vector<unsigned> free;
  // The upper half is handed out first, so moved characters take unused ASCII bytes only when it
  // is full. With only U+0041 and U+0410 in the font, 0x41 stays and U+0410 gets 0x80.
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
    if (!taken[byte]) free.push_back(byte);
  for (unsigned byte = 0x01; byte < 0x80; ++byte)
    if (!taken[byte]) free.push_back(byte);
  // Bytes go out in the order of font.Chars, so neighbouring characters tend to get neighbouring
  // bytes and join into runs.
  for (std::size_t k = 0; k < moved.size(); ++k)
    codes.Bytes[moved[k]] = static_cast<std::uint8_t>(free[k]);
  return codes;
}

std::string GfxUtf8Functions(const ExportFont& font, const GfxByteCodes& codes,
                             std::string_view id) {
  const std::string name(id);
  const std::vector<Run> runs = RunsOf(font, codes);
  return MapComment(runs, codes, name) + ByteOfFunction(runs, name) + FromUtf8Function(name);
}

}  // namespace tobrin
