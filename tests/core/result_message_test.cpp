// The texts a failed read or write shows: one function per result, which the window's message
// box and tobrin-cli's error line both print.
#include <gtest/gtest.h>

#include <string>

#include "font/font_file.h"
#include "font/safe_file_writer.h"

namespace tobrin {
namespace {

TEST(ResultMessageTest, ReadResults) {
  EXPECT_EQ(ResultMessage(ReadResult::Read), "");
  EXPECT_EQ(ResultMessage(ReadResult::CannotOpen), "Can't open file for read");
  EXPECT_EQ(ResultMessage(ReadResult::NotFontFile), "File format not supported");
}

TEST(ResultMessageTest, WriteResults) {
  EXPECT_EQ(ResultMessage(WriteResult::Written), "");
  EXPECT_EQ(ResultMessage(WriteResult::CannotOpen), "Can't open file for write");
  EXPECT_EQ(ResultMessage(WriteResult::WriteFailed), "Can't write file");
}

}  // namespace
}  // namespace tobrin
