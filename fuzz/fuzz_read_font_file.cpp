// Feeds arbitrary bytes to the .tbrn reader. Every accepted input must leave a document the
// drawing code can use (cell sizes 1..32, texts inside their buffers); every rejected input must
// leave the document exactly as it was. Every accepted document is also exported as C, whose
// every declared name must be a usable C identifier in a file that compiles (as far as
// GeneratedCSourceFaults reads it), and shown by tobrin-cli info, whose text must be safe for
// a terminal; and read into the font model, which writes it back to the same model.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/info_text.h"
#include "export/c_source_writer.h"
#include "font/font_file.h"
#include "font/font_model.h"
#include "tests/support/c_source_check.h"

namespace {

using tobrin::FontDocument;

// The parts of the document the reader may replace, laid end to end.
class Snapshot {
 public:
  void Take(const FontDocument& doc) {
    Visit(doc,
          [](std::byte* kept, const std::byte* now, std::size_t n) { std::memcpy(kept, now, n); });
  }
  bool Matches(const FontDocument& doc) {
    bool same = true;
    Visit(doc, [&same](std::byte* kept, const std::byte* now, std::size_t n) {
      same = same && std::memcmp(kept, now, n) == 0;
    });
    return same;
  }

 private:
  template <typename Action>
  void Visit(const FontDocument& doc, Action action) {
    std::byte* at = bytes_.data();
    auto field = [&](const auto& object) {
      action(at, reinterpret_cast<const std::byte*>(&object), sizeof(object));
      at += sizeof(object);
    };
    field(doc.Glyphs);
    field(doc.Params);
    field(doc.FontName);
    field(doc.OutFileName);
  }

  std::vector<std::byte> bytes_ = std::vector<std::byte>(
      sizeof(tobrin::GlyphTable) + sizeof(tobrin::FontParams) + 2 * sizeof(tobrin::TextField));
};

void Require(bool condition) {
  if (!condition) std::abort();
}

// The code point of the UTF-8 sequence at text[at] and its length; length 0 when the bytes
// there are no valid UTF-8 (overlong, surrogate, above U+10FFFF, cut short).
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};
Decoded DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF8   ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  if (length == 0 || at + length > text.size()) return {};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {};
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

// Valid UTF-8 without a control character but the line ends.
bool IsSafeForATerminal(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeUtf8(text, at);
    if (decoded.length == 0) return false;
    const char32_t c = decoded.code;
    if ((c < 0x20 && c != '\n') || (c >= 0x7F && c <= 0x9F)) return false;
    at += decoded.length;
  }
  return true;
}

void CheckCSource(const FontDocument& doc) {
  const std::string source =
      tobrin::BuildCSource(doc, tobrin::TextOf(doc.OutFileName), "3F0A", "12/15/26 03:25:48");
  const std::vector<std::string> faults = tobrin::GeneratedCSourceFaults(source);
  for (const std::string& fault : faults) std::fprintf(stderr, "C source: %s\n", fault.c_str());
  Require(faults.empty());
}

void CheckInfoText(const FontDocument& doc) {
  const std::string info = tobrin::cli::InfoText(doc);
  Require(IsSafeForATerminal(info));
  // Line after line of "Label: value", the last one ended too. A value may be empty: a font
  // need not have an output name.
  Require(info.ends_with('\n'));
  for (std::size_t start = 0; start < info.size();) {
    const std::size_t end = info.find('\n', start);
    const std::size_t colon = info.find(": ", start);
    Require(colon != std::string::npos && colon > start && colon + 2 <= end);
    start = end + 1;
  }
}

// The font model reads what the reader accepts, and what it writes reads back as the same
// model: the same parameters, names, settings, encoding and glyphs.
void CheckModel(std::span<const std::byte> bytes) {
  tobrin::Font font;
  Require(tobrin::ReadFontModelBytes(font, bytes, nullptr));
  tobrin::Font again;
  Require(tobrin::ReadFontModelBytes(again, tobrin::SerializeFontModel(font), nullptr));
  Require(again == font);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One document for the whole run, as in the program; its snapshot changes only on a read.
  static FontDocument* const doc = new FontDocument();
  static Snapshot* const lastRead = [] {
    auto* snapshot = new Snapshot();
    snapshot->Take(*doc);
    return snapshot;
  }();

  const auto bytes = std::as_bytes(std::span(data, size));
  if (tobrin::ReadFontBytes(*doc, bytes) != tobrin::ReadResult::Read) {
    Require(lastRead->Matches(*doc));
    return 0;
  }
  Require(doc->Params.CellWidth >= 1 && doc->Params.CellWidth <= tobrin::kGlyphSide);
  Require(doc->Params.CellHeight >= 1 && doc->Params.CellHeight <= tobrin::kGlyphSide);
  Require(tobrin::TextOf(doc->OutFileName).size() <= tobrin::kMaxTextLength);
  Require(tobrin::TextOf(doc->FontName).size() <= tobrin::kTextFieldSize);
  CheckModel(bytes);
  CheckCSource(*doc);
  CheckInfoText(*doc);
  lastRead->Take(*doc);
  return 0;
}
