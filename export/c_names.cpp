#include "export/c_names.h"

namespace tobrin {
namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string CIdentifier(std::string_view text) {
  std::string id;
  id.reserve(text.size() + 1);
  if (text.empty() || (text.front() >= '0' && text.front() <= '9')) id += '_';
  for (char c : text) id += IsIdentifierChar(c) ? c : '_';
  return id;
}

std::string OutBaseName(std::string_view outputName) {
  const std::size_t dot = outputName.rfind('.');
  return CIdentifier(dot == std::string_view::npos ? outputName : outputName.substr(0, dot));
}

std::string CommentText(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (char c : text) {
    if (IsControl(c)) c = '_';
    // The separator goes between the two characters of "*/" and "/*" as they are written,
    // so "**/" and "//*" are caught as well.
    if (!safe.empty() && ((safe.back() == '*' && c == '/') || (safe.back() == '/' && c == '*')))
      safe += '_';
    safe += c;
  }
  return safe;
}

}  // namespace tobrin
