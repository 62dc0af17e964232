#pragma once

#include <QString>
#include <cstddef>

#include "platform/text_render/glyph_renderer.h"

// The texts the window shows after a command: what it did, in the status bar, and why a file
// could not be written or read, below the message of the failure.
namespace tobrin {

// A count with thousands separators, as the status bar shows it: 8518 as "8,518".
QString CountText(long long count);

// "1 glyph", "3 glyphs".
QString GlyphCount(int glyphs);
// The same with thousands separators, for a Unicode font's count: "57,021 glyphs".
QString GlyphCountText(std::size_t glyphs);

// What the status line says after an import, in place of what it said of the font before:
// "Imported DejaVu Sans 12 pt: 256 glyphs, W 9, H 14" (a strike drawn by its pixels: "14 px").
QString ImportStatus(const FontChoice& drawn, std::size_t glyphs, int width, int height);

// The system's reason for the error number `error`, as strerror gives it ("No such file or
// directory").
QString SystemReason(int error);

// `message`, then on a line of its own the file's path and the system's reason.
QString FailureText(const QString& message, const QString& path, int error);

}  // namespace tobrin
