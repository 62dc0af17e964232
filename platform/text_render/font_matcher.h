#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_render/font_file_bytes.h"
#include "platform/text_render/glyph_renderer.h"

namespace tobrin {

// The font file fontconfig picks for a choice, with the synthetic styles it asks for when the
// family has no face of that style.
struct MatchedFont {
  std::string File;
  int Index = 0;          // face index inside the file
  bool Embolden = false;  // draw bold by thickening the outlines
  // The 2 x 2 transform fontconfig asks for (an oblique shear), identity when none.
  double Xx = 1, Xy = 0, Yx = 0, Yy = 1;
  // The pixel size of the bitmap face fontconfig matched first, when a face of the family
  // holding more of the script's characters was taken instead.
  std::optional<int> SkippedStrikePixels{};
  // The file's bytes once read; empty until the renderer reads them.
  std::shared_ptr<const FontFileBytes> Bytes{};
  bool HasTransform() const { return Xx != 1 || Xy != 0 || Yx != 0 || Yy != 1; }
};

// The installed family's own spelling of a name (compared without regard to case), or
// nothing when fontconfig lists no such family.
std::optional<std::string> InstalledFamily(const std::string& name);

// The face fontconfig matches for the choice's family, weight and slant. Fails, naming the
// family in *error, when the family is not installed: another family is never put in its place.
std::optional<MatchedFont> MatchFont(const FontChoice& choice, std::string* error);

}  // namespace tobrin
