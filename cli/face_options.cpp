/*
 * Turns the face options of a command line into an opened renderer in three steps that share one
 * FaceRequest. ReadFaceOption fills the request option by option and checks each value alone,
 * CheckFaceRequest judges the combination, and SettleFace opens the face. The order matters,
 * because SettleFace dereferences the family without a test when no file is given. An empty
 * optional means the command goes on; a number is the exit code it ends with.
 */
#include "cli/face_options.h"

#include <iostream>
#include <utility>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/printable_text.h"
#include "import/font_import.h"
#include "platform/text_render/font_matcher.h"

namespace tobrin::cli {

// A repeated option overwrites the earlier value. A name that matches no branch also returns an
// empty optional, so the caller cannot tell it from an option that was taken.
std::optional<int> ReadFaceOption(const GivenOption& option, FaceRequest& request) {
  if (option.name == "family") {
    request.family = option.value;
  } else if (option.name == "file") {
    request.file = option.value;
  } else if (option.name == "face") {
    request.faceIndex = ParseInt(option.value);
    if (!request.faceIndex || *request.faceIndex < 0)
      return UsageError("--face takes the number of a face, from 0");
  } else if (option.name == "size") {
    request.size = ParseInt(option.value);
    if (!request.size || *request.size < kMinPointSize || *request.size > kMaxPointSize) {
      return UsageError("--size takes a whole number of points from " +
                        std::to_string(kMinPointSize) + " to " + std::to_string(kMaxPointSize));
    }
  } else if (option.name == "px") {
    request.px = ParseInt(option.value);
    // The upper bound is the largest point size turned into pixels, so --px reaches as far as
    // --size does.
    if (!request.px || *request.px < 1 || *request.px > EmPixels(kMaxPointSize)) {
      return UsageError("--px takes a whole number of pixels from 1 to " +
                        std::to_string(EmPixels(kMaxPointSize)));
    }
  } else if (option.name == "bold") {
    request.bold = true;
  } else if (option.name == "italic") {
    request.italic = true;
  }
  return std::nullopt;
}

std::optional<int> CheckFaceRequest(const FaceRequest& request, const std::string& command) {
  const auto& [family, file, faceIndex, size, px, bold, italic] = request;
  if (family && file) return UsageError(command + " takes --family or --file, not both");
  if (faceIndex && !file) return UsageError("--face chooses a face of --file");
  if (file && (bold || italic)) {
    return UsageError("--bold and --italic choose a family's face; a file's face has its own");
  }
  if (file && file->empty()) return UsageError("--file needs the path of a font file");
  // Past this line there is either a file or a family with a name, which SettleFace relies on.
  if (!file && (!family || family->empty())) {
    return UsageError(command + " needs --family or --file");
  }
  if (size && px) return UsageError(command + " takes --size or --px, not both");
  if (!size && !px) return UsageError(command + " needs --size or --px");
  return std::nullopt;
}

std::optional<int> SettleFace(const FaceRequest& request, const FontChoice& effects,
                              SettledFace& face) {
  FontChoice choice = effects;
  choice.PointSize = request.size.value_or(choice.PointSize);
  // With --px both sizes are set: 16 pixels are kept in PixelSize and stand as 12 points in
  // PointSize.
  if (request.px) {
    choice.PixelSize = request.px;
    choice.PointSize = PointsOfPixels(*request.px);
  }
  std::string error;
  // Bold and Italic of the request are not passed on here, as CheckFaceRequest refuses them beside
  // a file.
  if (request.file) {
    std::optional<OpenedFileFace> opened =
        OpenFaceOfFile(*request.file, request.faceIndex.value_or(0), choice, &error);
    if (!opened) {
      std::cerr << "tobrin-cli: " << PrintableText(error) << "\n";
      return kExitFailure;
    }
    face.File = opened->Choice;
    face.Choice = opened->Choice.Font;
    face.Renderer = std::move(opened->Renderer);
    return std::nullopt;
  }
  // The face name is stored as the installed family spells it, whatever case was typed.
  const std::optional<std::string> installed = InstalledFamily(*request.family);
  if (!installed) {
    std::cerr << "tobrin-cli: Font family \"" << PrintableText(*request.family)
              << "\" is not installed\n";
    return kExitFailure;
  }
  choice.Family = *installed;
  choice.Bold = request.bold;
  choice.Italic = request.italic;
  face.Choice = choice;
  // face.Choice is already filled when this fails, so the returned code, not the choice, tells
  // whether the face can be used.
  face.Renderer = GlyphRenderer::Open(choice, &error);
  if (!face.Renderer) {
    std::cerr << "tobrin-cli: " << PrintableText(error) << "\n";
    return kExitFailure;
  }
  return std::nullopt;
}

}  // namespace tobrin::cli
