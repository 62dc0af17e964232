#pragma once

// The codes of a code-page font that go out to the firmware: 32 to 255, 224 characters. The
// control codes 0..31 are never drawn on a display, so neither the exports nor the preview of
// a line of text take them.
namespace tobrin {

inline constexpr int kFirstExportedCode = 32;
inline constexpr int kLastExportedCode = 255;
inline constexpr int kExportedCodeCount = kLastExportedCode - kFirstExportedCode + 1;

}  // namespace tobrin
