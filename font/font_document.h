#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "font/font_settings.h"
#include "font/glyph_record.h"

namespace tobrin {

// Six signed 32-bit values, kept and stored in this order.
struct FontParams {
  std::int32_t CellWidth = 32;   // W of every character cell, 1..32
  std::int32_t CellHeight = 32;  // H of every character cell, 1..32
  std::int32_t FontSize = 0;     // points of the imported font
  std::int32_t Bold = 0;         // 0 or 1
  std::int32_t Italic = 0;       // 0 or 1
  std::int32_t Charset = 0;      // character-set number 0..255
};

inline constexpr std::size_t kTextFieldSize = 256;
inline constexpr std::size_t kMaxTextLength = 250;

// A zero-terminated 8-bit text in a fixed 256-byte buffer, as the .tbrn file holds it.
using TextField = std::array<char, kTextFieldSize>;

// The text up to the first zero byte, never past the end of the field.
std::string TextOf(const TextField& field);

// The whole font document. The program has one (ProgramDocument()); tests make fresh ones.
// It holds a pointer into itself, so it is neither copied nor moved.
struct FontDocument {
  GlyphTable Glyphs{};
  FontParams Params{};
  TextField FontName{};
  TextField OutFileName{};
  GlyphRecord* CurrentGlyph = &Glyphs[0];
  GlyphRecord UndoGlyph{};       // the record UndoCode held before the last undoable edit
  int UndoCode = 0;              // the code UndoGlyph was taken from
  GlyphRecord ClipboardGlyph{};  // filled by Copy and Cut; zero bytes (all ink) until then
  bool ClipboardHeld = false;    // ClipboardGlyph holds a copied glyph: Paste may use it
  FontSettings Settings{};       // baseline and spacing; stored in the signature's tail

  FontDocument() = default;
  FontDocument(const FontDocument&) = delete;
  FontDocument& operator=(const FontDocument&) = delete;

  GlyphRecord& Glyph(int code) { return Glyphs[static_cast<std::size_t>(code)]; }
  const GlyphRecord& Glyph(int code) const { return Glyphs[static_cast<std::size_t>(code)]; }
  // The stored cell size within the 32 x 32 block: a file may hold any number there.
  int CellColumns() const { return std::clamp(Params.CellWidth, 0, kGlyphSide); }
  int CellRows() const { return std::clamp(Params.CellHeight, 0, kGlyphSide); }
  int CurrentCode() const { return static_cast<int>(CurrentGlyph - Glyphs.data()); }
  void SelectGlyph(int code) { CurrentGlyph = &Glyph(code); }
  // Keeps the current record, and which one it is, for Undo.
  void KeepUndoCopy() {
    UndoGlyph = *CurrentGlyph;
    UndoCode = CurrentCode();
  }
};

// The document the window works on, zero-filled at start like every static object.
FontDocument& ProgramDocument();

// Every pixel of every record becomes paper; Width, Height and marker stay.
void ClearGlyphTable(FontDocument& doc);

// The extent rule over columns 0..cellWidth-1 and rows 0..cellHeight-1 (both clamped to
// 0..32): Width is one more than the rightmost ink column and Height one more than the
// lowest ink row; both are 0 only when the area holds no ink.
void MeasureGlyph(GlyphRecord& record, int cellWidth, int cellHeight);
inline void MeasureGlyph(const FontDocument& doc, GlyphRecord& record) {
  MeasureGlyph(record, doc.Params.CellWidth, doc.Params.CellHeight);
}

// Fills a text field: at most 250 bytes of text followed by a zero byte, cut before a UTF-8
// character that would not fit whole. The bytes after the terminating zero are left as they
// were.
void StoreText(TextField& field, std::string_view text);

}  // namespace tobrin
