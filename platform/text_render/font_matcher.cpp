#include "platform/text_render/font_matcher.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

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
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Utf8(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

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

}  // namespace

std::vector<std::string> ListFontFamilies() {
  std::vector<std::string> families;
  if (!EnsureFontconfig()) return families;
  PatternPtr all(FcPatternCreate());
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, all.get(), objects.get()));
  if (!fonts) return families;
  for (int i = 0; i < fonts->nfont; ++i) {
    // The first family name is the face's own; later ones are style or language variants.
    FcChar8* family = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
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
  PatternPtr match = MatchPattern(request.get());
  // Configuration rules may still replace a listed family; that would be a silent substitute.
  if (!match || !HasFamily(match.get(), *family)) {
    return fail("Font family \"" + choice.Family + "\" is not installed");
  }

  MatchedFont font;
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
  if (FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &matrix) == FcResultMatch && matrix != nullptr) {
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
#endif
