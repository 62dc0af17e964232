// Feeds arbitrary bytes to the .tbrn reader. Every accepted input must leave a document the
// drawing code can use (cell sizes 1..32, texts inside their buffers); every rejected input must
// leave the document exactly as it was.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "font/font_file.h"

namespace {

using tobrin::FontDocument;

// The parts of the document the reader may replace, laid end to end.
class Snapshot {
 public:
  void Take(const FontDocument& doc) {
    Visit(doc, [](std::byte* kept, const std::byte* now, std::size_t n) { std::memcpy(kept, now, n); });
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
  lastRead->Take(*doc);
  return 0;
}
