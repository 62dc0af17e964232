#include "platform/text_render/glyph_renderer.h"

#include <algorithm>

#include "font/code_pages.h"
#include "platform/text_render/font_matcher.h"

namespace tobrin {

int DrawnPointSize(const FontChoice& choice, const GlyphRenderer& renderer) {
  const std::optional<int> strike = renderer.StrikePixels();
  if (!strike || *strike == EmPixels(choice.PointSize)) return choice.PointSize;
  return PointsOfPixels(*strike);
}

std::optional<std::string> SizeNote(const FontChoice& choice, int drawnPoints) {
  if (drawnPoints == choice.PointSize) return std::nullopt;
  return "Note: " + choice.Family + " has no " + std::to_string(choice.PointSize) +
         "-point size; imported " + std::to_string(drawnPoints) +
         (drawnPoints == 1 ? " point." : " points.");
}

std::optional<int> LargestFittingSize(const GlyphRenderer& renderer, int points) {
  for (int smaller = std::min(points, kMaxPointSize + 1) - 1; smaller >= kMinPointSize; --smaller) {
    const std::unique_ptr<GlyphRenderer> other = renderer.AtSize(smaller);
    if (other && other->LostAtTheLimit() == LimitLoss{}) return smaller;
  }
  return std::nullopt;
}

std::optional<std::string> LimitWarning(const GlyphRenderer& renderer, int points) {
  const LimitLoss loss = renderer.LostAtTheLimit();
  if (loss == LimitLoss{}) return std::nullopt;
  std::string text = "Warning: ";
  if (loss.NoInk) {
    text += "no glyph drew any ink at " + std::to_string(points) + " points";
  } else {
    text += std::to_string(loss.CutGlyphs) + (loss.CutGlyphs == 1 ? " glyph" : " glyphs") +
            " lost ink at the 32 x 32 limit";
  }
  const std::optional<int> fitting = LargestFittingSize(renderer, points);
  if (!fitting) return text + "; no smaller size fits.";
  return text + "; " + std::to_string(*fitting) + (*fitting == 1 ? " point" : " points") +
         " would fit.";
}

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
