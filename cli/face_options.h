#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

// The face a drawing command (import, add) is given: --family NAME [--bold] [--italic] or
// --file PATH [--face N], at --size POINTS or --px PIXELS. Every such command reads and checks
// these options here, so their syntax and messages are the same everywhere.
namespace tobrin::cli {

struct FaceRequest {
  std::optional<std::string> family;
  std::optional<std::string> file;
  std::optional<int> faceIndex;
  std::optional<int> size;
  // Pixels per em: FreeType's pixel size, the em square drawn N pixels high (points are drawn
  // at 96 dpi, 12 points 16 pixels).
  std::optional<int> px;
  bool bold = false;
  bool italic = false;
};

// Takes --family, --file, --face, --size, --px, --bold or --italic into the request; other
// options are left to the caller. The exit code after the message when a value is wrong.
std::optional<int> ReadFaceOption(const GivenOption& option, FaceRequest& request);

// The options that do not go together, or are missing; `command` names the command in the
// messages ("import needs --size").
std::optional<int> CheckFaceRequest(const FaceRequest& request, const std::string& command);

// The face settled and opened for drawing: for a family, the choice as the installed family
// spells it; for a file, the file's face with its own family and style, the file read once.
// Either way at the request's size (PixelSize set for --px, the points it stands for in
// PointSize) with the underline, strike-out and script of `effects`.
struct SettledFace {
  FontChoice Choice;
  std::optional<FontFileChoice> File;
  std::unique_ptr<GlyphRenderer> Renderer;
};
// The exit code after the message when the family is not installed, the file has no such
// face or the face cannot be drawn.
std::optional<int> SettleFace(const FaceRequest& request, const FontChoice& effects,
                              SettledFace& face);

}  // namespace tobrin::cli
