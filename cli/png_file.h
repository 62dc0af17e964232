#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "draw/surface.h"

// A drawing-core picture as a PNG file, through libpng. No Qt.
namespace tobrin::cli {

// The picture's colours (draw/palette.h) as an 8-bit RGB PNG, or nothing with libpng's reason
// in *error.
std::optional<std::vector<std::byte>> EncodePng(const draw::Surface& picture, std::string* error);

}  // namespace tobrin::cli
