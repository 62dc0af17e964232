// The faces of a font file given by its path, read by FreeType without asking fontconfig.
#include "platform/text_render/font_file_faces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/text_render/font_matcher.h"

namespace tobrin {
namespace {

// FreeType's own text for an error code, from its list of them; nothing for an unknown code.
const char* KnownErrorText(int error) {
#undef FTERRORS_H_
// FreeType's error header expands its list through these three macros, so including it here writes
// a whole switch over `error`, with one case for each code. Undefining its guard lets the header
// be read again although FreeType's main header may have included it already.
#define FT_ERRORDEF(e, v, s) \
  case v:                    \
    return s;
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
  return nullptr;
}

// The file's name without its folder and its extensions (.pcf.gz gives the stem too).
std::string BareName(const std::string& path) {
  std::filesystem::path name = std::filesystem::path(path).filename();
  // Two extensions come off only when the last is .gz: fixed.pcf.gz gives fixed, while a.b.ttf
  // gives a.b.
  if (name.extension() == ".gz") name = name.stem();
  return name.stem().string();
}

// Holds one FreeType library for a scope. Closing the library also frees the faces still open in
// it, so no face may be used or released after this object is gone.
class FreeTypeLibrary {
 public:
  // A failed start is only remembered here; OpenFace asks Ok() before it uses the library.
  FreeTypeLibrary() { ok_ = FT_Init_FreeType(&library_) == 0; }
  ~FreeTypeLibrary() {
    if (ok_) FT_Done_FreeType(library_);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  bool Ok() const { return ok_; }
  FT_Library Get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
  bool ok_ = false;
};

FileFace DescribeFace(const FT_Face face, int index, const std::string& path) {
  FileFace described;
  described.Index = index;
  described.Family = face->family_name != nullptr && face->family_name[0] != '\0'
                         ? face->family_name
                         : BareName(path);
  if (face->style_name != nullptr) described.Style = face->style_name;
  described.Bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  described.Italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  described.Scalable = FT_IS_SCALABLE(face);
  // Strikes embedded in a scalable face are left out, because it can be drawn at any size.
  if (!described.Scalable) {
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      // y_ppem counts 64ths of a pixel, and adding 32 rounds to the nearest whole one: 832 gives
      // 13, and 864 (13.5 pixels) gives 14.
      described.StrikePixels.push_back(
          static_cast<int>((face->available_sizes[i].y_ppem + 32) >> 6));
    }
    // Strikes may differ only in width or round to the same height. Sorting brings equal ones
    // together, which unique needs to drop them.
    std::sort(described.StrikePixels.begin(), described.StrikePixels.end());
    described.StrikePixels.erase(
        std::unique(described.StrikePixels.begin(), described.StrikePixels.end()),
        described.StrikePixels.end());
  }
  return described;
}

// The result is false in every case, so a caller can report and fail in one statement.
bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

// Opens face `index` of the file's bytes; fails with the file named and FreeType's reason.
bool OpenFace(const FreeTypeLibrary& library, const FontFileBytes& bytes, const std::string& path,
              int index, FT_Face* face, std::string* error) {
  if (!library.Ok()) return Fail(error, "FreeType cannot be started");
  // FreeType reads from these bytes without copying them, so they must outlive the face.
  const FT_Error status = FT_New_Memory_Face(library.Get(), bytes.Data(),
                                             static_cast<FT_Long>(bytes.Size()), index, face);
  if (status != 0) {
    // FreeType's reason as it gives it for the file itself: from memory it calls a file of
    // no known format an "invalid stream operation".
    FT_Face byPath = nullptr;
    const FT_Error reason = FT_New_Face(library.Get(), path.c_str(), index, &byPath);
    // If the file opens by its path after all, that face is released and the error from memory is
    // reported instead.
    if (reason == 0) FT_Done_Face(byPath);
    return Fail(error, "FreeType cannot read font file \"" + path +
                           "\": " + FreeTypeErrorText(reason != 0 ? reason : status));
  }
  return true;
}

}  // namespace

std::vector<int> FileFace::StrikePoints() const {
  std::vector<int> points;
  for (int pixels : StrikePixels) points.push_back(PointsOfPixels(pixels));
  // Strikes that differ in pixels may still come to the same number of points; the ascending order
  // keeps such repeats next to each other.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

std::string FileFace::Label() const { return Style.empty() ? Family : Family + " " + Style; }

FontChoice ChoiceOfFace(const FileFace& face, int points, int charset) {
  FontChoice choice;
  choice.Family = face.Family;
  choice.Bold = face.Bold;
  choice.Italic = face.Italic;
  choice.PointSize = points;
  choice.Charset = charset;
  return choice;
}

std::string FreeTypeErrorText(int error) {
  if (const char* text = KnownErrorText(error)) return text;
  return "FreeType error " + std::to_string(error);
}

std::optional<std::vector<FileFace>> ReadFileFaces(const std::string& path, std::string* error) {
  // The bytes are needed only during this call, since the descriptions hold their own strings and
  // numbers.
  const std::shared_ptr<const FontFileBytes> bytes = FontFileBytes::Read(path, error);
  if (!bytes) return std::nullopt;
  return ReadFileFaces(*bytes, path, error);
}

std::optional<std::vector<FileFace>> ReadFileFaces(const FontFileBytes& bytes,
                                                   const std::string& path, std::string* error) {
  const FreeTypeLibrary library;
  FT_Face first = nullptr;
  // The number of faces is known only from an opened face, so face 0 is opened ahead of the loop
  // and serves as its first entry.
  if (!OpenFace(library, bytes, path, 0, &first, error)) return std::nullopt;
  const int count = static_cast<int>(first->num_faces);
  std::vector<FileFace> faces;
  for (int index = 0; index < count; ++index) {
    FT_Face face = first;
    // One unreadable face fails the whole file rather than shortening the list, and `first` is
    // still open at this point.
    if (index > 0 && !OpenFace(library, bytes, path, index, &face, error)) {
      FT_Done_Face(first);
      return std::nullopt;
    }
    FileFace described = DescribeFace(face, index, path);
    // Leaving a face out makes a gap in the numbers: if the middle one of three cannot be drawn,
    // the list holds Index 0 and 2. A face must therefore be looked up by Index, not by its
    // position.
    if (described.Scalable || !described.StrikePixels.empty()) faces.push_back(described);
    // Face 0 is `first`, which is released once, after the loop.
    if (index > 0) FT_Done_Face(face);
  }
  FT_Done_Face(first);
  if (faces.empty()) {
    Fail(error, "Font file \"" + path + "\" has no face that can be drawn");
    return std::nullopt;
  }
  return faces;
}

std::optional<std::string> UnknownFaceError(const std::vector<FileFace>& faces,
                                            const std::string& path, int faceIndex) {
  const bool known = std::any_of(faces.begin(), faces.end(),
                                 [&](const FileFace& face) { return face.Index == faceIndex; });
  if (known) return std::nullopt;
  // back() needs a list with at least one face; ReadFileFaces ensures that by failing when it
  // finds none to draw.
  return "Font file \"" + path + "\" has no face " + std::to_string(faceIndex) +
         "; its faces are numbered from 0 to " + std::to_string(faces.back().Index);
}

std::unique_ptr<GlyphRenderer> OpenFontFile(const FontFileChoice& choice, std::string* error) {
  const std::shared_ptr<const FontFileBytes> bytes = FontFileBytes::Read(choice.Path, error);
  if (!bytes) return nullptr;
  return OpenFontFile(choice, bytes, error);
}

std::unique_ptr<GlyphRenderer> OpenFontFile(const FontFileChoice& choice,
                                            std::shared_ptr<const FontFileBytes> bytes,
                                            std::string* error) {
  // Listing the faces again checks the choice before anything is opened for drawing, so a face
  // left out as undrawable is refused just like a number past the end.
  const std::optional<std::vector<FileFace>> faces = ReadFileFaces(*bytes, choice.Path, error);
  if (!faces) return nullptr;
  if (std::optional<std::string> unknown = UnknownFaceError(*faces, choice.Path, choice.Face)) {
    Fail(error, *unknown);
    return nullptr;
  }
  // Filled in by hand instead of by MatchFont: Embolden and the matrix keep their defaults, as no
  // fontconfig match asks for a synthetic style.
  MatchedFont font;
  font.File = choice.Path;
  font.Index = choice.Face;
  // ReadFileFaces has closed its faces by now, so nothing here reads through `bytes` once it is
  // moved.
  font.Bytes = std::move(bytes);
  return GlyphRenderer::OpenMatched(font, choice.Font, error);
}

}  // namespace tobrin
