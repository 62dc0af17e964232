// Unicode fonts: importing 20,000 Unifont characters against a bare FreeType loop that renders
// the same glyphs (the import may take at most twice as long), and opening and saving a font of
// every character Unifont has in the Basic Multilingual Plane (about 57,000; each under 50 ms).
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "font/char_list.h"
#include "font/font_model.h"
#include "font/unicode_font_file.h"
#include "import/unicode_import.h"

namespace {

namespace fs = std::filesystem;
using namespace tobrin;

// Only the bare FreeType loop opens the font by this path. The imports look it up by family name,
// so the comparison holds only while both lead to the same font.
constexpr const char* kUnifontFile = "/usr/share/fonts/opentype/unifont/unifont.otf";
constexpr int kUnifontPoints = 12;  // 16 pixels, Unifont's own size

FontChoice UnifontChoice() {
  FontChoice choice;
  choice.Family = "Unifont";
  choice.PointSize = kUnifontPoints;
  return choice;
}

// The first 20,000 characters from U+4E00 on that Unifont has.
const std::vector<char32_t>& ImportedCodes() {
  // Built on the first call and kept, so the search stays out of both timed loops and the import
  // and the bare loop draw exactly the same characters.
  static const std::vector<char32_t> codes = [] {
    std::vector<char32_t> chosen;
    std::string error;
    auto renderer = GlyphRenderer::Open(UnifontChoice(), &error);
    // If the renderer did not open, the loop never runs and the list stays empty. The callers take
    // any list shorter than 20,000 as a missing font and skip.
    for (char32_t code = 0x4E00; renderer && code <= 0xFFFF && chosen.size() < 20000; ++code) {
      if (IsChoosable(code) && renderer->HasCodePoint(code)) chosen.push_back(code);
    }
    return chosen;
  }();
  return codes;
}

void BM_ImportUnifont20000(benchmark::State& state) {
  const std::vector<char32_t>& codes = ImportedCodes();
  if (codes.size() < 20000) return state.SkipWithError("Unifont is not installed");
  for (auto _ : state) {
    std::string error;
    // Opened anew in each pass, since the bare loop also pays for its library and face every time.
    auto renderer = GlyphRenderer::Open(UnifontChoice(), &error);
    UnicodeFont font;
    ImportDrawnUnicodeFont(font, UnifontChoice(), *renderer, codes, nullptr);
    benchmark::DoNotOptimize(font.Size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(codes.size()));
}
BENCHMARK(BM_ImportUnifont20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The least any import must do: look each character up, load and render it monochrome.
void BM_BareFreeTypeUnifont20000(benchmark::State& state) {
  const std::vector<char32_t>& codes = ImportedCodes();
  if (codes.size() < 20000) return state.SkipWithError("Unifont is not installed");
  for (auto _ : state) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    FT_New_Face(library, kUnifontFile, 0, &face);
    // The same size as the import's 12 points at 96 dpi: 12 * 96 / 72 = 16 pixels.
    FT_Set_Pixel_Sizes(face, 0, 16);
    // Not a count of pixels: it adds up the first bitmap byte of each glyph, so that the rendered
    // result is used and the work cannot be optimized away.
    long ink = 0;
    for (char32_t code : codes) {
      const FT_UInt glyph = FT_Get_Char_Index(face, code);
      // These flags load the outline without rendering it; the bitmap is made by the separate call
      // below. A glyph that fails either step is passed over.
      if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) continue;
      if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) continue;
      // A blank glyph may have no bitmap buffer, so the pointer is checked before its first byte
      // is read.
      ink += face->glyph->bitmap.buffer != nullptr ? face->glyph->bitmap.buffer[0] : 0;
    }
    benchmark::DoNotOptimize(ink);
    // The face goes before the library, because FT_Done_FreeType also destroys the faces still
    // open and the handle would then be dangling.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(codes.size()));
}
BENCHMARK(BM_BareFreeTypeUnifont20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every character of the plane that Unifont has, imported once.
const UnicodeFont& WholeUnifont() {
  // Imported on first use and shared by the four open and save benchmarks below. If the renderer
  // does not open, the font stays empty and their check for 50,000 characters skips them.
  static const UnicodeFont font = [] {
    UnicodeFont imported;
    std::string error;
    if (auto renderer = GlyphRenderer::Open(UnifontChoice(), &error)) {
      CharSet all;
      all.AddRange(0, 0xFFFF);
      ImportDrawnUnicodeFont(imported, UnifontChoice(), *renderer, all.Codes(), nullptr);
    }
    return imported;
  }();
  return font;
}

// Owns a folder with a unique name from construction to destruction, early returns included. Keep
// one object per folder: a copy would delete the same folder when it goes.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string,
    // and path_ is taken from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "tobrin-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw fs::filesystem_error("mkdtemp", std::error_code());
    path_ = pattern;
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Includes the flush to disk that makes a save safe.
void BM_SaveUnifont57000(benchmark::State& state) {
  UnicodeFont font = WholeUnifont();
  if (font.Size() < 50000) return state.SkipWithError("Unifont is not installed");
  TempFolder folder;
  for (auto _ : state) {
    // Every pass writes to the same path, so from the second one on the target already exists.
    if (WriteUnicodeFontFile(font, folder.path() / "u.tbrn", "u.c") != WriteResult::Written)
      state.SkipWithError("not written");
  }
  state.counters["characters"] = static_cast<double>(font.Size());
}
// Real time, because waiting for the disk does not count as CPU time.
BENCHMARK(BM_SaveUnifont57000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenUnifont57000(benchmark::State& state) {
  UnicodeFont font = WholeUnifont();
  if (font.Size() < 50000) return state.SkipWithError("Unifont is not installed");
  TempFolder folder;
  // Written once before the loop, so that only opening is timed.
  WriteUnicodeFontFile(font, folder.path() / "u.tbrn", "u.c");
  for (auto _ : state) {
    // A new font for each pass, so its construction and destruction are part of the measured time.
    UnicodeFont opened;
    std::string error;
    if (!ReadUnicodeFontFile(opened, folder.path() / "u.tbrn", &error))
      state.SkipWithError("not read");
    benchmark::DoNotOptimize(opened.Size());
  }
  state.counters["characters"] = static_cast<double>(font.Size());
}
BENCHMARK(BM_OpenUnifont57000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same file through the one font model: read into glyph bitmaps keyed by character, and
// written back from them.
void BM_OpenUnifont57000IntoTheModel(benchmark::State& state) {
  UnicodeFont font = WholeUnifont();
  if (font.Size() < 50000) return state.SkipWithError("Unifont is not installed");
  // Serialized to memory beforehand: unlike BM_OpenUnifont57000, this loop reads no file and
  // measures parsing alone.
  const std::vector<std::byte> bytes = SerializeUnicodeFontFile(font);
  for (auto _ : state) {
    Font opened;
    std::string error;
    if (!ReadFontModelBytes(opened, bytes, &error)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(opened.Size());
  }
  state.counters["characters"] = static_cast<double>(font.Size());
}
BENCHMARK(BM_OpenUnifont57000IntoTheModel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveUnifont57000FromTheModel(benchmark::State& state) {
  UnicodeFont font = WholeUnifont();
  if (font.Size() < 50000) return state.SkipWithError("Unifont is not installed");
  // The conversion to the model is done before the loop and is not timed.
  const Font model = FontOf(font);
  // Produces the bytes in memory only, so there is no file and no flush in this figure, unlike
  // BM_SaveUnifont57000.
  for (auto _ : state) benchmark::DoNotOptimize(SerializeFontModel(model).size());
  state.counters["characters"] = static_cast<double>(model.Size());
}
BENCHMARK(BM_SaveUnifont57000FromTheModel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
