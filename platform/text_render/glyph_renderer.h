#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "font/point_size.h"

namespace tobrin {

struct MatchedFont;

// What the user picks in the font dialog.
struct FontChoice {
  std::string Family;  // a family fontconfig lists, e.g. "DejaVu Sans"
  int PointSize = 8;   // drawn at round(points * 96 / 72) pixels per em
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  int Charset = 0;  // Windows character-set number: 0 Western, 204 Cyrillic, ...
  // A bitmap strike chosen by its pixels per em ("14 px" in the font dialog) rather than by
  // PointSize, which cannot name every strike (14 and 15 pixels are both 11 points).
  std::optional<int> PixelSize{};
  bool operator==(const FontChoice&) const = default;
};

// The 32 x 32 drawing surface the import reads: one byte a pixel, row by row,
// 0 black (ink) and 255 white.
struct GlyphSurface {
  static constexpr int kSide = 32;
  std::array<std::uint8_t, kSide * kSide> Pixels{};
  std::uint8_t* Row(int y) { return Pixels.data() + y * kSide; }
  const std::uint8_t* Row(int y) const { return Pixels.data() + y * kSide; }
};

// What the font dialog offers first: the installed family for "MS Sans Serif", 8 points,
// regular, Western.
FontChoice DefaultFontChoice();

// Installed families, sorted, without duplicates.
std::vector<std::string> ListFontFamilies();

// The installed family the system uses for a requested name ("MS Sans Serif" -> ...).
std::string SubstituteFamily(const std::string& requested);

// Draws single 8-bit codes of one font, monochrome with full hinting, black on white,
// the character cell's top-left at (0, 0). No Qt.
// What the 32 x 32 surface loses of the glyphs the renderer was fitted to: the 256 codes, or
// the characters of FitCodePoints.
struct LimitLoss {
  int CutGlyphs = 0;   // codes (characters) whose glyph has ink outside the surface
  bool NoInk = false;  // not one of them draws any ink
  bool operator==(const LimitLoss&) const = default;
};

// What a face tells of its layout as the renderer draws it into the surface.
struct FaceLayout {
  std::optional<int> BaselineRow{};   // rows of the surface above the baseline
  std::optional<int> FixedAdvance{};  // pixels every glyph advances; set for a fixed-pitch face
  // For a face that calls itself fixed-pitch while its glyphs take more than one advance
  // (Unifont's double-width characters), so that each glyph keeps its own width: the columns
  // most glyphs leave between their ink and their advance, and the advance of most glyphs
  // without ink.
  std::optional<int> Gap{};
  std::optional<int> SpaceAdvance{};
  bool operator==(const FaceLayout&) const = default;
};

class GlyphRenderer {
 public:
  // Fails (nullptr, with a message in *error) when the family is not installed.
  static std::unique_ptr<GlyphRenderer> Open(const FontChoice& choice, std::string* error);
  // Opens a given face file with the given synthetic styles instead of asking fontconfig;
  // the choice supplies size, underline, strike-out and script. Fails when FreeType cannot
  // load the file.
  static std::unique_ptr<GlyphRenderer> OpenMatched(const MatchedFont& font,
                                                    const FontChoice& choice, std::string* error);
  virtual ~GlyphRenderer() = default;
  // Clears the surface to white and draws code as a byte of the choice's code page. A code
  // whose character the font lacks stays empty (never the font's missing-glyph shape).
  virtual void DrawCode(std::uint8_t code, GlyphSurface& surface) = 0;
  // The same for a Unicode character, whatever the script.
  virtual void DrawCodePoint(char32_t codePoint, GlyphSurface& surface) = 0;
  // Places the baseline for these Unicode characters instead of the 256 codes, so that as
  // little of them as can be is lost at the surface's edges: DrawCodePoint, LostAtTheLimit,
  // Layout and AtSize then keep to them.
  virtual void FitCodePoints(std::span<const char32_t> /*codePoints*/) {}
  // Whether the face has a glyph of its own for the Unicode character, so that DrawCodePoint
  // does not draw the missing-glyph shape.
  virtual bool HasCodePoint(char32_t /*codePoint*/) { return true; }
  // The pixels per em of the strike drawn when the face has only bitmap strikes (the one
  // nearest to the size asked for); nothing for a scalable face, drawn at any size.
  virtual std::optional<int> StrikePixels() const { return std::nullopt; }
  // The pixels per em of a strike nearer to the size asked for that was passed over because
  // it lacks characters of the script (another file of the family has them); nothing when
  // none was.
  virtual std::optional<int> SkippedStrikePixels() const { return std::nullopt; }
  // What DrawCode loses of codes 0..255 (DrawCodePoint of the characters fitted) at the
  // surface's edges (underline and strike-out not counted).
  virtual LimitLoss LostAtTheLimit() const { return {}; }
  // The baseline the glyphs are drawn on and, for a face that declares itself fixed-pitch
  // (FreeType's fixed-width flag, or a bitmap font's SPACING "M" or "C"), its advance, or its
  // gap and space when its glyphs take more than one advance.
  virtual FaceLayout Layout() const { return {}; }
  // True when the face has no Unicode map and DrawCode takes each code as the font's own
  // (a bitmap font in an encoding of its own): the script's code page plays no part.
  virtual bool DrawsOwnCodes() const { return false; }
  // The size drawn, in points: DrawnPointSize of the renderer's own choice.
  virtual int DrawnPoints() const { return 0; }
  // The same face, styles and script at another size; nothing when it cannot be drawn there.
  virtual std::unique_ptr<GlyphRenderer> AtSize(int /*points*/) const { return nullptr; }
};

// The size an import records, in points: the choice's, unless the renderer draws a bitmap
// strike of another size; then the points of that strike.
int DrawnPointSize(const FontChoice& choice, const GlyphRenderer& renderer);

// The pixels per em a choice asks for: its PixelSize, else EmPixels(PointSize).
int RequestedPixels(const FontChoice& choice);

// What the user is told when a bitmap strike other than the size chosen was drawn: what was
// taken and why, e.g. "Note: Terminus has no 10-point (13-pixel) size; imported its nearest
// strike, 12 pixels (9 points)." or, when a nearer strike lacks the script's characters,
// "Note: Fixed's 16-pixel strike lacks Cyrillic characters; imported the nearest strike that
// has them, 15 pixels (11 points)."; nothing when the strike drawn is the size chosen, or
// stands for the points chosen (10 pixels for 8 points) and no nearer strike was passed over.
std::optional<std::string> SizeNote(const FontChoice& choice, const GlyphRenderer& renderer);

// The largest size below the renderer's that loses nothing at the 32 x 32 limit and draws
// ink, tried with the same face; nothing when no smaller size does.
std::optional<int> LargestFittingSize(const GlyphRenderer& renderer, int points);

// What the user is told after an import that lost ink at the 32 x 32 limit or drew none,
// e.g. "Warning: 4 glyphs lost ink at the 32 x 32 limit; 20 points would fit."; nothing
// when the whole font fits.
std::optional<std::string> LimitWarning(const GlyphRenderer& renderer, int points);

}  // namespace tobrin
