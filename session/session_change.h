#pragma once

#include <cstdint>

// What a command changed, told to the session's observers once per command, so that the map,
// the editor, the preview and the title are drawn again once.
namespace tobrin {

enum class Changed : std::uint16_t {
  Glyph = 1 << 0,          // one glyph: SessionChange::glyph
  Glyphs = 1 << 1,         // several or all glyphs
  CellSize = 1 << 2,       // W or H
  Settings = 1 << 3,       // baseline and spacing
  FileState = 1 << 4,      // modified flag, current file
  Selection = 1 << 5,      // the selected glyph
  History = 1 << 6,        // what Undo and Redo can do
  Clipboard = 1 << 7,      // the glyph clipboard filled
  FontLoaded = 1 << 8,     // a font came (Open, Import) or went (New)
  OutputName = 1 << 9,     // the name the font is exported as
  DocumentName = 1 << 10,  // the name in the title, given anew (New, Open, Save, Import)
  FontKind = 1 << 11,      // the session went from a code-page font to a Unicode one or back
};

struct SessionChange {
  std::uint16_t flags = 0;
  int glyph = -1;  // the glyph of Changed::Glyph: its code, or a Unicode font's code point

  bool Has(Changed what) const { return (flags & static_cast<std::uint16_t>(what)) != 0; }
  bool Empty() const { return flags == 0; }
  void Add(Changed what) {
    flags = static_cast<std::uint16_t>(flags | static_cast<std::uint16_t>(what));
  }
  // Two single glyphs changed in one command are several glyphs.
  void AddGlyph(int code) {
    if (Has(Changed::Glyph) && glyph != code) {
      Add(Changed::Glyphs);
    }
    Add(Changed::Glyph);
    glyph = code;
  }
};

}  // namespace tobrin
