#include "platform/text_render/glyph_renderer.h"

#include "platform/text_render/code_pages.h"
#include "platform/text_render/font_matcher.h"

namespace tobrin {

int EmPixels(int points) { return (points * 96 + 36) / 72; }

FontChoice DefaultFontChoice() {
  FontChoice choice;
  choice.Family = SubstituteFamily("MS Sans Serif");
  choice.PointSize = 8;
  choice.Charset = kWesternCharset;
  return choice;
}

std::unique_ptr<GlyphRenderer> GlyphRenderer::Open(const FontChoice& choice, std::string* error) {
  const std::optional<MatchedFont> font = MatchFont(choice, error);
  if (!font) return nullptr;
  return OpenMatched(*font, choice, error);
}

}  // namespace tobrin
