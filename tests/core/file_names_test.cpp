// The one rule for a path's folder and file name, shared by the window and tobrin-cli.
#include "font/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tobrin {
namespace {

struct PathCase {
  const char* Name;
  std::string_view Path;
  std::string_view FileName;     // NameWithoutFolder with "/" only
  std::string_view Folder;       // FolderPart
  std::string_view AnyFileName;  // NameWithoutFolder with "/", "\" and ":"
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.Name; }

class FileNames : public ::testing::TestWithParam<PathCase> {};

TEST_P(FileNames, SplitAtTheLastSeparator) {
  const PathCase& c = GetParam();
  EXPECT_EQ(NameWithoutFolder(c.Path), c.FileName);
  EXPECT_EQ(FolderPart(c.Path), c.Folder);
  EXPECT_EQ(NameWithoutFolder(c.Path, kAnyFolderSeparators), c.AnyFileName);
  // The two parts together are the whole path again.
  EXPECT_EQ(std::string(FolderPart(c.Path)) + std::string(NameWithoutFolder(c.Path)), c.Path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileNames,
    ::testing::Values(PathCase{"BareName", "font.c", "font.c", "", "font.c"},
                      PathCase{"Empty", "", "", "", ""},
                      PathCase{"AbsolutePath", "/home/u/GUI_FontA_8_0.c", "GUI_FontA_8_0.c",
                               "/home/u/", "GUI_FontA_8_0.c"},
                      PathCase{"RelativePath", "out/x.c", "x.c", "out/", "x.c"},
                      PathCase{"EndsInSeparator", "out/", "", "out/", ""},
                      PathCase{"RootOnly", "/", "", "/", ""},
                      PathCase{"DotsInFolder", "a.b/c", "c", "a.b/", "c"},
                      PathCase{"UpOneFolder", "../evil.c", "evil.c", "../", "evil.c"},
                      // A backslash and a colon are parts of a name here, but folders in a name
                      // written on Windows.
                      PathCase{"WindowsFolder", "C:\\fonts\\a.c", "C:\\fonts\\a.c", "", "a.c"},
                      PathCase{"DriveOnly", "D:a.c", "D:a.c", "", "a.c"},
                      PathCase{"MixedSeparators", "x/y\\z.c", "y\\z.c", "x/", "z.c"},
                      PathCase{"Utf8Name", "dir/\xC3\xA9t\xC3\xA9.c", "\xC3\xA9t\xC3\xA9.c", "dir/",
                               "\xC3\xA9t\xC3\xA9.c"}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace tobrin
