#pragma once

#include "font/cell_size.h"

namespace tobrin::draw {

// The cell size W x H the map and the editor draw with, each 1..32.
struct CellSize {
  int width = kMaxCellSide;
  int height = kMaxCellSide;
};

// The character map: 16 x 16 cells, each glyph at its real size between grid lines, so that
// every one of its pixels shows. Cell (col, row) starts with its grid line at col * (W + 1)
// and row * (H + 1); the glyph's pixel (x, y) lies at (col * (W + 1) + 1 + x,
// row * (H + 1) + 1 + y). The closing lines make the map 16 * (side + 1) + 1 pixels long.
inline constexpr int kMapCellsPerSide = 16;
constexpr int MapPitch(int side) { return side + 1; }
constexpr int MapSide(int side) { return kMapCellsPerSide * MapPitch(side) + 1; }
inline constexpr int kMapSurfaceSide = MapSide(kMaxCellSide);  // 529, the largest map
// The map's picture is never smaller than this, so the window keeps one layout for every
// cell up to 30 pixels and for the map without a font.
inline constexpr int kMapLeastSide = 512;
constexpr int MapViewSide(int side) {
  return MapSide(side) > kMapLeastSide ? MapSide(side) : kMapLeastSide;
}

// The editor: glyph pixel (x, y) is the square between the grid lines at 15x and 15x + 15,
// and the closing grid line is the last pixel column and row.
inline constexpr int kEditorZoom = 15;
constexpr int EditorSide(int cells) { return kEditorZoom * cells + 1; }
inline constexpr int kEditorSurfaceSide = EditorSide(kMaxCellSide);  // 481, the largest editor

// The preview: glyph pixel (x, y) is the 2 x 2 block at (2x, 2y).
inline constexpr int kPreviewScale = 2;
inline constexpr int kPreviewSide = kPreviewScale * kMaxCellSide;

}  // namespace tobrin::draw
