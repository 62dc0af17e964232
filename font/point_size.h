#pragma once

#include <algorithm>

// Point sizes and the pixels they are drawn at. Fonts are drawn at 96 dots per inch, so the
// import, the BDF file's sizes and the font dialog agree on what "12 points" means.
namespace tobrin {

// The sizes a renderer opens: 1 to 500 points.
inline constexpr int kMinPointSize = 1;
inline constexpr int kMaxPointSize = 500;

// The pixels per em a point size is drawn at: round(points * 96 / 72).
constexpr int EmPixels(int points) { return (points * 96 + 36) / 72; }

// The whole points a pixel size stands for: round(pixels * 72 / 96), a half rounded up
// (14 pixels are 10.5 points: 11), kept within the renderer's sizes.
constexpr int PointsOfPixels(int pixels) {
  return std::clamp((pixels * 72 + 48) / 96, kMinPointSize, kMaxPointSize);
}

}  // namespace tobrin
