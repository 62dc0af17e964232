/*
 * Works out which size an import really draws and words the messages about it. The pixels asked
 * for come from the choice and the pixels drawn from the renderer's strike; SizeNote compares the
 * two. LimitWarning reports ink lost at the surface's edges and lets LargestFittingSize try the
 * same face at smaller sizes. Open finds a face with MatchFont and hands it to OpenMatched.
 */
#include "platform/text_render/glyph_renderer.h"

#include <algorithm>
#include <cstdlib>

#include "font/code_pages.h"
#include "platform/text_render/font_matcher.h"

namespace tobrin {

int RequestedPixels(const FontChoice& choice) {
  // PixelSize wins when set: 10 points alone ask for 13 pixels, but with a PixelSize of 14 they
  // ask for 14.
  return choice.PixelSize.value_or(EmPixels(choice.PointSize));
}

int DrawnPointSize(const FontChoice& choice, const GlyphRenderer& renderer) {
  const std::optional<int> strike = renderer.StrikePixels();
  // With PixelSize set, PointSize did not pick the strike, so the points are worked out from the
  // strike instead: 14 pixels give 11 points.
  if (!strike || (*strike == EmPixels(choice.PointSize) && !choice.PixelSize)) {
    return choice.PointSize;
  }
  return PointsOfPixels(*strike);
}

namespace {

std::string Count(int number, const char* unit) {
  return std::to_string(number) + " " + unit + (number == 1 ? "" : "s");
}

}  // namespace

std::optional<std::string> SizeNote(const FontChoice& choice, const GlyphRenderer& renderer) {
  const std::optional<int> strike = renderer.StrikePixels();
  const int requested = RequestedPixels(choice);
  if (!strike || *strike == requested) return std::nullopt;
  const std::optional<int> skipped = renderer.SkippedStrikePixels();
  // Strictly nearer, so a skipped strike at the same distance is not mentioned. With 16 asked for,
  // 16 skipped and 15 drawn, 0 < 1 holds.
  const bool skippedNearer =
      skipped && std::abs(*skipped - requested) < std::abs(*strike - requested);
  // A strike that stands for the points chosen (10 pixels for 8 points) is that size.
  if (!choice.PixelSize && !skippedNearer && PointsOfPixels(*strike) == choice.PointSize) {
    return std::nullopt;
  }
  const std::string taken =
      Count(*strike, "pixel") + " (" + Count(PointsOfPixels(*strike), "point") + ").";
  if (skippedNearer) {
    // A charset without a known script still gets a readable sentence, through the general wording
    // below.
    const Script* script = FindScript(choice.Charset);
    return "Note: " + choice.Family + "'s " + std::to_string(*skipped) + "-pixel strike lacks " +
           (script != nullptr ? script->Name : "the script's") +
           " characters; imported the nearest strike that has them, " + taken;
  }
  const std::string asked = choice.PixelSize ? std::to_string(requested) + "-pixel"
                                             : std::to_string(choice.PointSize) + "-point (" +
                                                   std::to_string(requested) + "-pixel)";
  return "Note: " + choice.Family + " has no " + asked + " size; imported its nearest strike, " +
         taken;
}

std::optional<int> LargestFittingSize(const GlyphRenderer& renderer, int points) {
  // Starts one below points, but never above kMaxPointSize, and walks down, so the first size that
  // fits is the largest.
  for (int smaller = std::min(points, kMaxPointSize + 1) - 1; smaller >= kMinPointSize; --smaller) {
    const std::unique_ptr<GlyphRenderer> other = renderer.AtSize(smaller);
    // Equality with a default LimitLoss asks for no cut glyph and for some ink, so a size at which
    // nothing shows does not count as fitting.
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
