#include "platform/text_render/font_matcher.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "font/code_pages.h"

namespace tobrin {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* s) const { FcCharSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

const FcChar8* Utf8(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Moves a request that lies halfway between two strikes towards the smaller one.
constexpr double kStrikeTieBias = 1.0 / 64;

bool EnsureFontconfig() {
  static const bool ready = FcInit() == FcTrue;
  return ready;
}

// The pattern as fontconfig completes it for matching: configuration rules and defaults.
PatternPtr MatchPattern(FcPattern* request) {
  FcConfigSubstitute(nullptr, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result = FcResultNoMatch;
  return PatternPtr(FcFontMatch(nullptr, request, &result));
}

bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (SameName(reinterpret_cast<const char*>(value), family)) return true;
  }
  return false;
}

bool SameString(FcPattern* a, FcPattern* b, const char* object) {
  FcChar8* x = nullptr;
  FcChar8* y = nullptr;
  return FcPatternGetString(a, object, 0, &x) == FcResultMatch &&
         FcPatternGetString(b, object, 0, &y) == FcResultMatch && FcStrCmp(x, y) == 0;
}

bool SameInteger(FcPattern* a, FcPattern* b, const char* object) {
  int x = 0;
  int y = 0;
  return FcPatternGetInteger(a, object, 0, &x) == FcPatternGetInteger(b, object, 0, &y) && x == y;
}

bool SameNumber(FcPattern* a, FcPattern* b, const char* object) {
  double x = 0;
  double y = 0;
  return FcPatternGetDouble(a, object, 0, &x) == FcPatternGetDouble(b, object, 0, &y) && x == y;
}

bool SameFace(FcPattern* a, FcPattern* b) {
  return SameString(a, b, FC_FILE) && SameInteger(a, b, FC_INDEX);
}

bool SameStyle(FcPattern* a, FcPattern* b) {
  return SameNumber(a, b, FC_WEIGHT) && SameInteger(a, b, FC_SLANT) && SameNumber(a, b, FC_WIDTH);
}

// The characters of the script's upper half (128..255; the lower half is ASCII in every
// script); nothing for Symbol, whose codes are read through the font's own symbol map.
CharSetPtr ScriptCharacters(int charset) {
  if (charset == kSymbolCharset) return nullptr;
  CharSetPtr characters(FcCharSetCreate());
  for (int code = 128; code < 256; ++code) {
    const char32_t character = CodePageToUnicode(charset, static_cast<std::uint8_t>(code));
    if (character >= 0xA0) FcCharSetAddChar(characters.get(), character);  // C1 controls: no font
  }
  return characters;
}

int MissingCharacters(FcPattern* font, const FcCharSet* wanted) {
  FcCharSet* present = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &present) != FcResultMatch) {
    return static_cast<int>(FcCharSetCount(wanted));
  }
  return static_cast<int>(FcCharSetSubtractCount(wanted, present));
}

// A family may keep its scripts in separate files of one style (the Western, Cyrillic and
// Unicode files of X11 bitmap fonts). When the face matched lacks some of the script's
// characters, the face of the same family and style that lacks the fewest of them, or
// nothing when none lacks fewer. Style goes before script: an italic face short of a few
// Arabic letters is not swapped for the upright one.
PatternPtr FaceCoveringScript(const std::string& family, FcPattern* request, FcPattern* matched,
                              int charset) {
  const CharSetPtr wanted = ScriptCharacters(charset);
  if (!wanted) return nullptr;
  const int matchedMissing = MissingCharacters(matched, wanted.get());
  if (matchedMissing == 0) return nullptr;
  PatternPtr scriptRequest(FcPatternDuplicate(request));  // already completed for matching
  FcPatternAddCharSet(scriptRequest.get(), FC_CHARSET, wanted.get());
  FcResult result = FcResultNoMatch;
  // Sorted by what the script's characters lack first, then by size and the rest.
  const FontSetPtr sorted(FcFontSort(nullptr, scriptRequest.get(), FcFalse, nullptr, &result));
  if (!sorted) return nullptr;
  FcPattern* const* begin = sorted->fonts;
  FcPattern* const* end = sorted->fonts + sorted->nfont;
  // The matched face as scanned: its style before any synthetic one was put in.
  FcPattern* const* scanned =
      std::find_if(begin, end, [&](FcPattern* font) { return SameFace(font, matched); });
  if (scanned == end) return nullptr;
  for (FcPattern* const* font = begin; font != end; ++font) {
    if (!HasFamily(*font, family) || !SameStyle(*font, *scanned)) continue;
    if (MissingCharacters(*font, wanted.get()) >= matchedMissing) return nullptr;
    return PatternPtr(FcFontRenderPrepare(nullptr, scriptRequest.get(), *font));
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> ListFontFamilies() {
  std::vector<std::string> families;
  if (!EnsureFontconfig()) return families;
  PatternPtr all(FcPatternCreate());
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, all.get(), objects.get()));
  if (!fonts) return families;
  for (int i = 0; i < fonts->nfont; ++i) {
    // A face may carry several family names ("DejaVu Sans" and "DejaVu Sans Condensed",
    // names in other languages); each of them chooses it.
    FcChar8* family = nullptr;
    for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch;
         ++k) {
      families.emplace_back(reinterpret_cast<const char*>(family));
    }
  }
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

std::optional<std::string> InstalledFamily(const std::string& name) {
  for (const std::string& family : ListFontFamilies()) {
    if (SameName(family, name)) return family;
  }
  return std::nullopt;
}

std::string SubstituteFamily(const std::string& requested) {
  if (!EnsureFontconfig()) return {};
  PatternPtr request(FcPatternCreate());
  FcPatternAddString(request.get(), FC_FAMILY, Utf8(requested));
  PatternPtr match = MatchPattern(request.get());
  FcChar8* family = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(family);
}

std::optional<MatchedFont> MatchFont(const FontChoice& choice, std::string* error) {
  auto fail = [&](const std::string& message) -> std::optional<MatchedFont> {
    if (error != nullptr) *error = message;
    return std::nullopt;
  };
  const std::optional<std::string> family = InstalledFamily(choice.Family);
  if (!family) return fail("Font family \"" + choice.Family + "\" is not installed");

  PatternPtr request(FcPatternCreate());
  FcPatternAddString(request.get(), FC_FAMILY, Utf8(*family));
  FcPatternAddInteger(request.get(), FC_WEIGHT, choice.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(request.get(), FC_SLANT, choice.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // The size picks among a bitmap family's strikes (scalable faces take any size). A strike
  // as far below the size as another is above it wins: it fits the 32 x 32 block better.
  FcPatternAddDouble(request.get(), FC_PIXEL_SIZE, RequestedPixels(choice) - kStrikeTieBias);
  PatternPtr match = MatchPattern(request.get());
  // Configuration rules may still replace a listed family; that would be a silent substitute.
  if (!match || !HasFamily(match.get(), *family)) {
    return fail("Font family \"" + choice.Family + "\" is not installed");
  }
  // The request is complete now: the script's characters only choose among its faces.
  PatternPtr covering = FaceCoveringScript(*family, request.get(), match.get(), choice.Charset);
  MatchedFont font;
  if (covering) {
    FcBool scalable = FcTrue;
    double pixels = 0;
    if (FcPatternGetBool(match.get(), FC_SCALABLE, 0, &scalable) == FcResultMatch &&
        scalable == FcFalse &&
        FcPatternGetDouble(match.get(), FC_PIXEL_SIZE, 0, &pixels) == FcResultMatch) {
      font.SkippedStrikePixels = static_cast<int>(pixels + 0.5);
    }
    match = std::move(covering);
  }

  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return fail("Font family \"" + choice.Family + "\" has no font file");
  }
  font.File = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &font.Index);
  FcBool embolden = FcFalse;
  if (FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
    font.Embolden = embolden == FcTrue;
  }
  FcMatrix* matrix = nullptr;
  if (FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &matrix) == FcResultMatch &&
      matrix != nullptr) {
    font.Xx = matrix->xx;
    font.Xy = matrix->xy;
    font.Yx = matrix->yx;
    font.Yy = matrix->yy;
  }
  return font;
}

}  // namespace tobrin

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes while it parses its configuration, once a process; the leak
// checker of sanitizer builds is told to leave that alone.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// Without this the checker reports the suppression on stderr at exit, into the program's
// own output.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
