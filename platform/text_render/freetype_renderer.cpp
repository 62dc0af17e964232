// The glyph renderer over FreeType: one face kept open for the renderer's life, parsed from the
// font file's bytes read once, glyphs loaded with full monochrome hinting, measured once and
// copied into the 32 x 32 surface.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "font/code_pages.h"
#include "font/font_settings.h"
#include "platform/text_render/font_file_bytes.h"
#include "platform/text_render/font_matcher.h"
#include "platform/text_render/glyph_renderer.h"

namespace tobrin {
namespace {

constexpr int kSide = GlyphSurface::kSide;
// A glyph wider or taller than this many pixels is not drawn at all: it cannot fit the
// surface, and rendering and scanning it for each of the 256 codes at every size tried would
// take minutes (a crafted font whose units per em are tiny blows its outlines up to thousands
// of pixels).
constexpr int kMaxDrawnSide = 8 * kSide;

// Rows [Top, Top + Height) of a horizontal line drawn across the advance.
struct LineRows {
  int Top = 0;
  int Height = 0;
};

// The rows and columns of a rendered bitmap that hold ink, both ends included; Empty when
// none does.
struct InkBox {
  bool Empty = true;
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Black where the bitmap has ink; a grey embedded bitmap counts from half intensity. A bitmap
// without a buffer (a BDF glyph with a box but no BITMAP lines) has none.
bool IsInk(const FT_Bitmap& bitmap, int row, int column) {
  if (bitmap.buffer == nullptr) return false;
  const int rows = static_cast<int>(bitmap.rows);
  const int pitch = bitmap.pitch;
  // A negative pitch stores the rows bottom-up.
  const unsigned char* source =
      bitmap.buffer +
      static_cast<std::ptrdiff_t>(pitch >= 0 ? row : rows - 1 - row) * std::abs(pitch);
  switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
      return (source[column >> 3] >> (7 - (column & 7))) & 1;
    case FT_PIXEL_MODE_GRAY:
      return source[column] >= 128;
    case FT_PIXEL_MODE_BGRA:
      return source[column * 4 + 3] >= 128;
    default:
      return false;
  }
}

// The bytes of a bitmap's row, top row first whatever the pitch's sign.
const unsigned char* RowOf(const FT_Bitmap& bitmap, int row) {
  const int pitch = bitmap.pitch;
  const int stored = pitch >= 0 ? row : static_cast<int>(bitmap.rows) - 1 - row;
  return bitmap.buffer + static_cast<std::ptrdiff_t>(stored) * std::abs(pitch);
}

bool IsMono(const FT_Bitmap& bitmap) {
  return bitmap.pixel_mode == FT_PIXEL_MODE_MONO && bitmap.buffer != nullptr;
}

// The ink of `count` (at most 32) columns from `first` of a row, bit c for column first + c.
std::uint32_t InkBits(const FT_Bitmap& bitmap, int row, int first, int count) {
  std::uint32_t bits = 0;
  if (IsMono(bitmap)) {
    // Eight columns a byte, the leftmost in the high bit.
    const unsigned char* source = RowOf(bitmap, row);
    for (int c = 0; c < count;) {
      const int column = first + c;
      const unsigned byte = source[column >> 3];
      const int offset = column & 7;
      const int take = std::min(8 - offset, count - c);
      if (byte != 0) {
        for (int k = 0; k < take; ++k) {
          if ((byte >> (7 - offset - k)) & 1) bits |= std::uint32_t{1} << (c + k);
        }
      }
      c += take;
    }
    return bits;
  }
  for (int c = 0; c < count; ++c) {
    if (IsInk(bitmap, row, first + c)) bits |= std::uint32_t{1} << c;
  }
  return bits;
}

InkBox InkBoxOf(const FT_Bitmap& bitmap) {
  InkBox box;
  const int width = static_cast<int>(bitmap.width);
  for (int r = 0; r < static_cast<int>(bitmap.rows); ++r) {
    int left = -1;
    int right = -1;
    if (IsMono(bitmap)) {
      // Whole bytes without ink are passed over; the bits past the width are zero.
      const unsigned char* source = RowOf(bitmap, r);
      const int bytes = (width + 7) / 8;
      for (int i = 0; i < bytes; ++i) {
        if (source[i] == 0) continue;
        if (left < 0) left = i * 8 + std::countl_zero(static_cast<std::uint8_t>(source[i]));
        right = i * 8 + 7 - std::countr_zero(static_cast<std::uint8_t>(source[i]));
      }
      right = std::min(right, width - 1);
    } else {
      for (int c = 0; c < width; ++c) {
        if (!IsInk(bitmap, r, c)) continue;
        if (left < 0) left = c;
        right = c;
      }
    }
    if (left < 0 || left > right) continue;
    if (box.Empty) box = {false, left, r, right, r};
    box.Left = std::min(box.Left, left);
    box.Right = std::max(box.Right, right);
    box.Bottom = r;
  }
  return box;
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

// A glyph as FreeType drew it at the renderer's size, kept so that placing the baseline,
// weighing the advances and drawing it into the surface render it once.
struct DrawnGlyph {
  bool Drawn = false;     // FreeType loaded and rendered it
  bool TooLarge = false;  // not drawn for its size
  int Advance = 0;        // pixels, rounded
  int Top = 0;            // the bitmap's top row, rows above the baseline
  int Left = 0;           // the surface column of the bitmap's column 0 (ink left of 0 moved right)
  InkBox Box;             // the ink, in the bitmap's rows and columns
  // The ink rows of the box, bit c of a row the box's column Left + c; empty when the box is
  // wider or taller than the surface (such a glyph is rendered again when it is drawn).
  std::vector<std::uint32_t> InkRows;
  // Rows above the baseline of the highest ink, rows below it of the lowest, the last column.
  int InkTop() const { return Top - Box.Top; }
  int InkBottom() const { return Box.Bottom - Top + 1; }
  int InkRight() const { return Left + Box.Right; }
};

class FreeTypeRenderer final : public GlyphRenderer {
 public:
  FreeTypeRenderer(FT_Library library, FT_Face face, const MatchedFont& font,
                   const FontChoice& choice)
      : library_(library), face_(face), font_(font), choice_(choice) {}

  ~FreeTypeRenderer() override {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }

  // Sizes the face and works out everything that is the same for all codes.
  bool Prepare(std::string* error) {
    const int pixels = RequestedPixels(choice_);
    if (!SetPixelSize(pixels)) {
      *error = "Font \"" + choice_.Family + "\" cannot be drawn at " +
               std::to_string(choice_.PointSize) + " points";
      return false;
    }
    FindCharmaps();
    MeasureLines(pixels);
    for (int code = 0; code < 256; ++code) {
      codeGlyphs_[code] = GlyphOfCode(static_cast<std::uint8_t>(code));
    }
    Fit({codeGlyphs_.begin(), codeGlyphs_.end()});
    return true;
  }

  void FitCodePoints(std::span<const char32_t> codePoints) override {
    fittedCodePoints_.emplace(codePoints.begin(), codePoints.end());
    std::vector<FT_UInt> glyphs;
    if (unicodeMap_ != nullptr) {
      FT_Set_Charmap(face_, unicodeMap_);
      glyphs.reserve(codePoints.size());
      for (char32_t codePoint : codePoints) glyphs.push_back(FT_Get_Char_Index(face_, codePoint));
    }
    Fit(glyphs);
  }

  void DrawCode(std::uint8_t code, GlyphSurface& surface) override {
    DrawGlyph(codeGlyphs_[code], surface);
  }

  void DrawCodePoint(char32_t codePoint, GlyphSurface& surface) override {
    FT_UInt glyph = 0;
    if (unicodeMap_ != nullptr) {
      FT_Set_Charmap(face_, unicodeMap_);
      glyph = FT_Get_Char_Index(face_, codePoint);
    }
    DrawGlyph(glyph, surface);
  }

  bool HasCodePoint(char32_t codePoint) override {
    if (unicodeMap_ == nullptr) return false;
    FT_Set_Charmap(face_, unicodeMap_);
    return FT_Get_Char_Index(face_, codePoint) != 0;
  }

  std::optional<int> StrikePixels() const override { return strikePixels_; }

  std::optional<int> SkippedStrikePixels() const override { return font_.SkippedStrikePixels; }

  LimitLoss LostAtTheLimit() const override { return {cutCodes_, !drawsInk_}; }

  FaceLayout Layout() const override { return layout_; }

  bool DrawsOwnCodes() const override { return ownMap_ != nullptr; }

  int DrawnPoints() const override { return DrawnPointSize(choice_, *this); }

  std::unique_ptr<GlyphRenderer> AtSize(int points) const override {
    FontChoice choice = choice_;
    choice.PointSize = points;
    choice.PixelSize.reset();
    std::unique_ptr<GlyphRenderer> other = OpenMatched(font_, choice, nullptr);
    if (other && fittedCodePoints_) other->FitCodePoints(*fittedCodePoints_);
    return other;
  }

 private:
  bool SetPixelSize(int pixels) {
    if (FT_IS_SCALABLE(face_)) return FT_Set_Pixel_Sizes(face_, 0, pixels) == 0;
    // A bitmap-only face is drawn at its strike nearest to the size asked for, the smaller
    // of two as near, as fontconfig chose among the family's files.
    if (face_->num_fixed_sizes <= 0) return false;
    const auto strikePixels = [&](int k) {
      return static_cast<int>((face_->available_sizes[k].y_ppem + 32) >> 6);
    };
    int best = 0;
    for (int i = 1; i < face_->num_fixed_sizes; ++i) {
      const int distance = std::abs(strikePixels(i) - pixels);
      const int bestDistance = std::abs(strikePixels(best) - pixels);
      const bool nearer = distance < bestDistance ||
                          (distance == bestDistance && strikePixels(i) < strikePixels(best));
      if (nearer) best = i;
    }
    if (FT_Select_Size(face_, best) != 0) return false;
    strikePixels_ = strikePixels(best);
    return true;
  }

  // A face without a Unicode or symbol map (a PCF or BDF font in an encoding of its own, such
  // as "micro" or "FontSpecific") is read through its first map, by the font's own codes.
  void FindCharmaps() {
    for (int i = 0; i < face_->num_charmaps; ++i) {
      FT_CharMap map = face_->charmaps[i];
      if (map->encoding == FT_ENCODING_UNICODE && unicodeMap_ == nullptr) unicodeMap_ = map;
      if (map->encoding == FT_ENCODING_MS_SYMBOL && symbolMap_ == nullptr) symbolMap_ = map;
    }
    if (unicodeMap_ == nullptr && symbolMap_ == nullptr && face_->num_charmaps > 0) {
      ownMap_ = face_->charmaps[0];
    }
  }

  // The glyph index a code stands for in the chosen script; 0 (the missing glyph) when the
  // font has no glyph for it. Symbol fonts keep their characters at U+F000 + code.
  FT_UInt GlyphOfCode(std::uint8_t code) {
    const bool useSymbol =
        symbolMap_ != nullptr && (choice_.Charset == kSymbolCharset || unicodeMap_ == nullptr);
    if (useSymbol) {
      FT_Set_Charmap(face_, symbolMap_);
      FT_UInt glyph = FT_Get_Char_Index(face_, 0xF000 + code);
      return glyph != 0 ? glyph : FT_Get_Char_Index(face_, code);
    }
    if (unicodeMap_ != nullptr) {
      FT_Set_Charmap(face_, unicodeMap_);
      const FT_UInt glyph = FT_Get_Char_Index(face_, CodePageToUnicode(choice_.Charset, code));
      // 127 and the bytes the code page leaves undefined: where our BDF export puts them.
      if (glyph == 0 && code >= 0x20 && !UnicodeOfCode(choice_.Charset, code, false)) {
        return FT_Get_Char_Index(face_, kPrivateUseBase + code);
      }
      return glyph;
    }
    if (ownMap_ != nullptr) {
      FT_Set_Charmap(face_, ownMap_);
      return FT_Get_Char_Index(face_, code);
    }
    return 0;
  }

  // Baseline, underline and strike-out rows from the font's own metrics, before Fit moves them.
  void MeasureLines(int pixels) {
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const bool hasOs2 = os2 != nullptr && os2->version != 0xFFFF;
    if (!FT_IS_SCALABLE(face_)) {
      fontAscent_ = static_cast<int>((face_->size->metrics.ascender + 32) >> 6);
      fontUnderline_ = {fontAscent_ + 1, 1};
      fontStrikeOut_ = {fontAscent_ - std::max(1, fontAscent_ / 3), 1};
      return;
    }
    const double scale = static_cast<double>(pixels) / face_->units_per_EM;
    fontAscent_ = hasOs2 ? Round(os2->usWinAscent * scale)
                         : static_cast<int>((face_->size->metrics.ascender + 32) >> 6);
    // FreeType gives the underline's centre, below the baseline when negative.
    const int underlineHeight = std::max(1, Round(face_->underline_thickness * scale));
    fontUnderline_ = {fontAscent_ - Round(face_->underline_position * scale) - underlineHeight / 2,
                      underlineHeight};
    if (hasOs2 && os2->yStrikeoutSize > 0) {
      // The strike-out position is the top of its stroke above the baseline.
      fontStrikeOut_ = {fontAscent_ - Round(os2->yStrikeoutPosition * scale),
                        std::max(1, Round(os2->yStrikeoutSize * scale))};
    } else {
      fontStrikeOut_ = {fontAscent_ - Round(face_->units_per_EM * 0.26 * scale), underlineHeight};
    }
  }

  // Places the baseline for the given glyphs (0, a character the face lacks, draws nothing and
  // counts for nothing), counts what they lose at the surface's edges and weighs their
  // advances. The baseline is the font's own ascent unless that loses ink: then it moves down
  // by the largest rise above row 0 as far as the lowest ink still fits, or up to the highest
  // glyph top when the ascent lies so far above the glyphs that ink falls off the bottom (or
  // nothing shows at all).
  void Fit(const std::vector<FT_UInt>& glyphs) {
    ascent_ = fontAscent_;
    underline_ = fontUnderline_;
    strikeOut_ = fontStrikeOut_;
    std::vector<const DrawnGlyph*> inked;
    std::vector<const DrawnGlyph*> drawn;
    int highest = 0;  // rows of the highest ink above the baseline
    int lowest = 0;   // rows down to the lowest ink, counted from the baseline's row
    int tooLarge = 0;
    for (FT_UInt glyph : glyphs) {
      if (glyph == 0) continue;
      const DrawnGlyph& measured = Measure(glyph);
      if (!measured.Drawn) {
        tooLarge += measured.TooLarge ? 1 : 0;  // each such glyph loses all its ink
        continue;
      }
      drawn.push_back(&measured);
      if (measured.Box.Empty) continue;
      highest = inked.empty() ? measured.InkTop() : std::max(highest, measured.InkTop());
      lowest = inked.empty() ? measured.InkBottom() : std::max(lowest, measured.InkBottom());
      inked.push_back(&measured);
    }
    cutCodes_ = tooLarge;
    drawsInk_ = !inked.empty();
    layout_ = {};
    if (drawsInk_) {
      int baseline = ascent_;
      if (highest > ascent_) {
        baseline = std::max(ascent_, std::min(highest, kSide - lowest));
      } else if (ascent_ + lowest > kSide) {
        baseline = highest;
      }
      const int shift = baseline - ascent_;
      ascent_ += shift;
      underline_.Top += shift;
      strikeOut_.Top += shift;
      for (const DrawnGlyph* glyph : inked) {
        const bool cut = glyph->InkTop() > ascent_ || ascent_ + glyph->InkBottom() > kSide ||
                         glyph->InkRight() >= kSide;
        if (cut) ++cutCodes_;
      }
    }
    layout_.BaselineRow = ascent_;
    if (IsFixedPitch()) WeighAdvances(drawn);
  }

  // The face's own word: FreeType's fixed-width flag (a TrueType post table's isFixedPitch, a
  // PCF's spacing) or the SPACING property of a BDF or PCF file, "M" monospaced or "C" cell.
  bool IsFixedPitch() const {
    if (FT_IS_FIXED_WIDTH(face_)) return true;
    BDF_PropertyRec spacing{};
    if (FT_Get_BDF_Property(face_, "SPACING", &spacing) != 0) return false;
    if (spacing.type != BDF_PROPERTY_TYPE_ATOM || spacing.u.atom == nullptr) return false;
    return std::strcmp(spacing.u.atom, "M") == 0 || std::strcmp(spacing.u.atom, "m") == 0 ||
           std::strcmp(spacing.u.atom, "C") == 0 || std::strcmp(spacing.u.atom, "c") == 0;
  }

  // The most frequent of the counted values; nothing when none was counted.
  static std::optional<int> MostFrequent(const std::map<int, int>& counts) {
    if (counts.empty()) return std::nullopt;
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
  }

  // A face that calls itself fixed-pitch: when its glyphs (hinted, emboldened, those of zero
  // width left aside) all take one advance, that advance; when they take several (Unifont's
  // double-width characters), each keeps its own width, moved on by the gap most of them leave
  // between their ink and their advance, and a glyph without ink by the advance most such
  // glyphs take.
  void WeighAdvances(const std::vector<const DrawnGlyph*>& drawn) {
    std::map<int, int> advances;
    std::map<int, int> gaps;
    std::map<int, int> blankAdvances;
    for (const DrawnGlyph* glyph : drawn) {
      if (glyph->Advance <= 0) continue;
      ++advances[glyph->Advance];
      if (glyph->Box.Empty) {
        ++blankAdvances[glyph->Advance];
      } else {
        const int columns = std::min(kSide, glyph->InkRight() + 1);
        ++gaps[std::clamp(glyph->Advance - columns, 0, kMaxGap)];
      }
    }
    if (advances.size() <= 1) {
      layout_.FixedAdvance = MostFrequent(advances);
      return;
    }
    layout_.Gap = MostFrequent(gaps).value_or(0);
    layout_.SpaceAdvance = MostFrequent(blankAdvances);
  }

  // The glyph as drawn at this size, rendered on first use.
  const DrawnGlyph& Measure(FT_UInt glyph) {
    const auto known = drawn_.find(glyph);
    if (known != drawn_.end()) return known->second;
    DrawnGlyph& measured = drawn_[glyph];
    if (!LoadAndRender(glyph)) {
      measured.TooLarge = tooLarge_;
      return measured;
    }
    const FT_GlyphSlot slot = face_->glyph;
    measured.Drawn = true;
    measured.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    measured.Top = slot->bitmap_top;
    measured.Box = InkBoxOf(slot->bitmap);
    // Ink that would start left of column 0 (an italic overhang, a j's negative bearing) is
    // moved right until it starts there, so none of it is lost.
    measured.Left =
        measured.Box.Empty ? slot->bitmap_left : std::max(slot->bitmap_left, -measured.Box.Left);
    const InkBox& box = measured.Box;
    if (!box.Empty && box.Right - box.Left < kSide && box.Bottom - box.Top < kSide) {
      measured.InkRows.assign(static_cast<std::size_t>(box.Bottom - box.Top + 1), 0);
      for (int r = box.Top; r <= box.Bottom; ++r) {
        measured.InkRows[static_cast<std::size_t>(r - box.Top)] =
            InkBits(slot->bitmap, r, box.Left, box.Right - box.Left + 1);
      }
    }
    return measured;
  }

  // Loads a glyph as it is drawn (full monochrome hinting, the synthetic styles) and renders
  // it into the face's slot; false when FreeType cannot.
  bool LoadAndRender(FT_UInt glyph) {
    FT_GlyphSlot slot = face_->glyph;
    tooLarge_ = false;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return false;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_BBox box{};
      FT_Outline_Get_CBox(&slot->outline, &box);
      tooLarge_ =
          box.xMax - box.xMin > kMaxDrawnSide * 64 || box.yMax - box.yMin > kMaxDrawnSide * 64;
    } else if (slot->format == FT_GLYPH_FORMAT_BITMAP) {
      tooLarge_ = static_cast<int>(slot->bitmap.width) > kMaxDrawnSide ||
                  static_cast<int>(slot->bitmap.rows) > kMaxDrawnSide;
    }
    if (tooLarge_) return false;
    if (font_.HasTransform() && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      const FT_Matrix matrix{static_cast<FT_Fixed>(std::lround(font_.Xx * 65536.0)),
                             static_cast<FT_Fixed>(std::lround(font_.Xy * 65536.0)),
                             static_cast<FT_Fixed>(std::lround(font_.Yx * 65536.0)),
                             static_cast<FT_Fixed>(std::lround(font_.Yy * 65536.0))};
      FT_Outline_Transform(&slot->outline, &matrix);
    }
    if (font_.Embolden) FT_GlyphSlot_Embolden(slot);
    return slot->format == FT_GLYPH_FORMAT_BITMAP ||
           FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0;
  }

  // A glyph the face lacks (index 0) stays empty: the face's missing-glyph box is no
  // character.
  void DrawGlyph(FT_UInt glyph, GlyphSurface& surface) {
    surface.Pixels.fill(255);
    if (glyph == 0) return;
    const DrawnGlyph& drawn = Measure(glyph);
    if (!drawn.Drawn) return;
    const int top = ascent_ - drawn.Top;
    if (!drawn.InkRows.empty()) {
      CopyInkRows(drawn, top, surface);
    } else if (!drawn.Box.Empty && LoadAndRender(glyph)) {
      CopyBitmap(face_->glyph->bitmap, drawn.Left, top, surface);
    }
    if (choice_.Underline) DrawLine(underline_, drawn.Advance, surface);
    if (choice_.StrikeOut) DrawLine(strikeOut_, drawn.Advance, surface);
  }

  static void CopyInkRows(const DrawnGlyph& drawn, int top, GlyphSurface& surface) {
    for (std::size_t r = 0; r < drawn.InkRows.size(); ++r) {
      const int y = top + drawn.Box.Top + static_cast<int>(r);
      if (y < 0 || y >= kSide) continue;
      std::uint8_t* target = surface.Row(y);
      for (std::uint32_t bits = drawn.InkRows[r]; bits != 0; bits &= bits - 1) {
        const int x = drawn.Left + drawn.Box.Left + std::countr_zero(bits);
        if (x >= 0 && x < kSide) target[x] = 0;
      }
    }
  }

  static void CopyBitmap(const FT_Bitmap& bitmap, int left, int top, GlyphSurface& surface) {
    const int rows = static_cast<int>(bitmap.rows);
    const int width = static_cast<int>(bitmap.width);
    for (int r = 0; r < rows; ++r) {
      const int y = top + r;
      if (y < 0 || y >= kSide) continue;
      std::uint8_t* target = surface.Row(y);
      const int first = std::max(0, -left);
      const int last = std::min(width, kSide - left);
      for (int c = first; c < last; ++c) {
        if (IsInk(bitmap, r, c)) target[left + c] = 0;
      }
    }
  }

  static void DrawLine(LineRows line, int advance, GlyphSurface& surface) {
    const int top = std::max(0, line.Top);
    const int bottom = std::min(kSide, line.Top + line.Height);
    const int right = std::min(kSide, advance);
    for (int y = top; y < bottom; ++y) std::fill(surface.Row(y), surface.Row(y) + right, 0);
  }

  FT_Library library_;
  FT_Face face_;
  MatchedFont font_;
  FontChoice choice_;
  FT_CharMap unicodeMap_ = nullptr;
  FT_CharMap symbolMap_ = nullptr;
  FT_CharMap ownMap_ = nullptr;      // the font's own codes, when it has neither map above
  std::optional<int> strikePixels_;  // set for a bitmap-only face
  int fontAscent_ = 0;               // the face's own metrics
  LineRows fontUnderline_;
  LineRows fontStrikeOut_;
  int ascent_ = 0;  // as Fit placed them
  LineRows underline_;
  LineRows strikeOut_;
  std::array<FT_UInt, 256> codeGlyphs_{};
  // The characters the renderer was fitted to in place of the 256 codes, kept for AtSize.
  std::optional<std::vector<char32_t>> fittedCodePoints_;
  std::unordered_map<FT_UInt, DrawnGlyph> drawn_;  // every glyph measured so far
  bool drawsInk_ = false;                          // any of the fitted glyphs
  int cutCodes_ = 0;       // fitted glyphs whose ink does not fit in the surface
  bool tooLarge_ = false;  // the glyph LoadAndRender last refused for its size
  FaceLayout layout_;
};

}  // namespace

std::unique_ptr<GlyphRenderer> GlyphRenderer::OpenMatched(const MatchedFont& font,
                                                          const FontChoice& choice,
                                                          std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  if (choice.PointSize < kMinPointSize || choice.PointSize > kMaxPointSize) {
    *error = "Font size must be " + std::to_string(kMinPointSize) + " to " +
             std::to_string(kMaxPointSize) + " points";
    return nullptr;
  }
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    *error = "FreeType cannot be started";
    return nullptr;
  }
  // The file is read once; other sizes of the same renderer parse the same bytes.
  MatchedFont read = font;
  if (!read.Bytes) read.Bytes = FontFileBytes::Read(font.File, nullptr);
  FT_Face face = nullptr;
  if (!read.Bytes ||
      FT_New_Memory_Face(library, read.Bytes->Data(), static_cast<FT_Long>(read.Bytes->Size()),
                         font.Index, &face) != 0) {
    FT_Done_FreeType(library);
    *error = "Font file \"" + font.File + "\" cannot be read";
    return nullptr;
  }
  auto renderer = std::make_unique<FreeTypeRenderer>(library, face, read, choice);
  if (!renderer->Prepare(error)) return nullptr;
  return renderer;
}

}  // namespace tobrin
