#pragma once

#include <string_view>

// Splitting a path into its folder and its file name, for the window and tobrin-cli alike.
namespace tobrin {

// The folder separator of this system.
inline constexpr std::string_view kFolderSeparators = "/";
// Also the separators of a name that may have been written on Windows ("\" and the ":" of a
// drive), for names that come out of a file rather than from this system.
inline constexpr std::string_view kAnyFolderSeparators = "/\\:";

// The file name without its folder: what follows the last separator, the whole path when it
// has none, and nothing when it ends in one.
std::string_view NameWithoutFolder(std::string_view path,
                                   std::string_view separators = kFolderSeparators);

// The folder part: everything up to and including the last "/", empty when there is none.
std::string_view FolderPart(std::string_view path);

}  // namespace tobrin
