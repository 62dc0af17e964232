// Feeds arbitrary bytes to the import of a font file by path, as tobrin-cli import --file and
// the window's Import font file... run it (FreeType reads BDF, PCF, TrueType, ... by their
// contents). A file FreeType refuses must leave the document as it was with a message; an
// imported one must leave a document the drawing code can use.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "font/font_document.h"
#include "import/font_import.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The import reads a path, so each input goes to a file of this process first.
const std::string& InputPath() {
  static const std::string path = "/tmp/tobrin-fuzz-import-" + std::to_string(getpid());
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) return 0;
  }
  static tobrin::FontDocument* const doc = new tobrin::FontDocument();
  tobrin::FontChoice request;
  request.PointSize = 12;
  std::string error;
  std::vector<std::string> notes;
  const std::optional<std::string> outputName =
      tobrin::ImportFaceOfFile(*doc, InputPath(), 0, request, &error, &notes);
  if (!outputName) {
    Require(!error.empty());
    return 0;
  }
  Require(doc->Params.CellWidth >= 1 && doc->Params.CellWidth <= tobrin::kGlyphSide);
  Require(doc->Params.CellHeight >= 1 && doc->Params.CellHeight <= tobrin::kGlyphSide);
  Require(tobrin::TextOf(doc->FontName).size() < tobrin::kTextFieldSize);
  Require(outputName->ends_with(".c"));
  return 0;
}
