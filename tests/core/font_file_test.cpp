/*
 * Holds the .tbrn reader and writer to a file image built from offsets written out by hand. A test
 * starts from a valid image, changes it if need be, puts it in its own temporary folder and reads
 * it into a document, which is then compared with the same image. Writer tests go the other way
 * and load the finished file as raw bytes. Where a call must fail, the document's bytes from
 * before and after it are compared, so a half-finished read or write shows up.
 */
#include "font/font_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Where each field lies in a .tbrn file, written out here independently of the reader.
constexpr std::size_t kFontNameAt = 64;
constexpr std::size_t kOutFileNameAt = 320;
constexpr std::size_t kCellWidthAt = 576;
constexpr std::size_t kCellHeightAt = 580;
constexpr std::size_t kGlyphsAt = 600;
// The table holds 256 records, so it ends at 600 + 256 * 1028 = 263768, the size of the whole
// file.
constexpr std::size_t kRecordSize = 1028;
constexpr char kSignatureText[] = "VARO KELPA FILE v.1.0 MERVALDINE";

// Stores the low byte first whatever the host's byte order: -14 is 0xFFFFFFF2 and lands as F2 FF
// FF FF.
void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetInt32(const Bytes& bytes, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// Keeps the bytes after the terminator, so junk stays behind a short name. Nothing checks the
// length: 255 characters are the most a 256-byte field can take.
void PutText(Bytes& bytes, std::size_t at, const std::string& text) {
  std::memcpy(bytes.data() + at, text.data(), text.size());
  bytes[at + text.size()] = 0;
}

// A complete, valid file image whose every field differs with `seed`: junk after the
// texts' terminators, a negative parameter, and a different pixel pattern in each record.
Bytes FontImage(int seed) {
  Bytes bytes(kFontFileSize, 0);
  std::memcpy(bytes.data(), kSignatureText, 32);
  for (std::size_t i = kFontNameAt; i < kCellWidthAt; ++i)
    bytes[i] = static_cast<std::uint8_t>('a' + (i + seed) % 26);
  PutText(bytes, kFontNameAt, "Face_" + std::to_string(seed));
  PutText(bytes, kOutFileNameAt, "out_" + std::to_string(seed));
  // Both cell sizes must stay within 1..32 or the reader refuses the image, so a seed can go no
  // higher than 20 (12 + 20 = 32).
  const std::int32_t params[] = {10 + seed, 12 + seed, -13 - seed, 1, 0, 204};
  for (int i = 0; i < 6; ++i) PutInt32(bytes, kCellWidthAt + 4 * i, params[i]);
  // Neighbouring records start 28 apart (1028 * 7 modulo 256), so a table read one record off does
  // not match. Glyph sizes are not held to the cell: with seed 1 the first record begins with 105
  // and 112, and the reader is expected to keep them.
  for (std::size_t i = kGlyphsAt; i < kFontFileSize; ++i) bytes[i] = (i * 7 + seed) % 256;
  return bytes;
}

// The parameters are decoded from the image, so host byte order plays no part in the comparison.
// The image must hold at least kFontFileSize bytes; whatever follows the glyph table is not looked
// at.
void ExpectDocumentHolds(const FontDocument& doc, const Bytes& image) {
  EXPECT_EQ(std::memcmp(doc.FontName.data(), &image[kFontNameAt], kTextFieldSize), 0);
  // The reader cuts the output name at index 250 and keeps the bytes after that.
  Bytes outName(&image[kOutFileNameAt], &image[kOutFileNameAt + kTextFieldSize]);
  outName[250] = 0;
  EXPECT_EQ(std::memcmp(doc.OutFileName.data(), outName.data(), kTextFieldSize), 0);
  const std::int32_t* values[] = {&doc.Params.CellWidth, &doc.Params.CellHeight,
                                  &doc.Params.FontSize,  &doc.Params.Bold,
                                  &doc.Params.Italic,    &doc.Params.Charset};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(*values[i], GetInt32(image, kCellWidthAt + 4 * i)) << i;
  EXPECT_EQ(std::memcmp(doc.Glyphs.data(), &image[kGlyphsAt], sizeof(GlyphTable)), 0);
}

// Everything the reader and writer could touch, to prove a call left the document alone.
Bytes Snapshot(const FontDocument& doc) {
  Bytes bytes;
  auto add = [&bytes](const auto& object) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&object);
    bytes.insert(bytes.end(), p, p + sizeof(object));
  };
  add(doc.Glyphs);
  add(doc.Params);
  add(doc.FontName);
  add(doc.OutFileName);
  add(doc.CurrentGlyph);
  add(doc.UndoGlyph);
  add(doc.ClipboardGlyph);
  return bytes;
}

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override { doc_ = std::make_unique<FontDocument>(); }

  // The stream is a temporary that ends with the statement, so the file is flushed and closed
  // before the path reaches a reader.
  fs::path Write(const std::string& name, const Bytes& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // Stream buffer iterators keep whitespace bytes. A file that cannot be opened gives an empty
  // vector, which the callers' comparisons then reject.
  static Bytes Load(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
  }
  std::vector<fs::path> Entries() const {
    return {fs::directory_iterator(dir_), fs::directory_iterator()};
  }

  // Must stay above dir_, which is initialised from it: members are built in the order they are
  // declared.
  const testing::TempDir temp_;
  const fs::path dir_ = temp_.Path();
  std::unique_ptr<FontDocument> doc_;
};

// The selection, the undo glyph and the clipboard have no place in the file, so a read must not
// reset them. Size -14 (-13 - 1) is also checked as a literal, apart from the helpers that encode
// and decode it.
TEST_F(FontFileTest, ReadTakesEveryFieldAndLeavesSelectionAndBuffersAlone) {
  doc_->SelectGlyph(65);
  doc_->UndoGlyph.Width = 9;
  doc_->ClipboardGlyph.Height = 8;
  const Bytes image = FontImage(1);
  ASSERT_EQ(ReadFontFile(*doc_, Write("a.tbrn", image)), ReadResult::Read);
  ExpectDocumentHolds(*doc_, image);
  EXPECT_EQ(doc_->Params.FontSize, -14);
  EXPECT_EQ(doc_->CurrentCode(), 65);
  EXPECT_EQ(doc_->UndoGlyph.Width, 9);
  EXPECT_EQ(doc_->ClipboardGlyph.Height, 8);
}

// One change to a valid image and whether the reader must still accept it. Each file is
// read right after a good read of a different font, which a rejected file must not touch.
struct ImageCase {
  const char* name;
  std::function<void(Bytes&)> change;
  bool accepted;
};
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

// Adds only the parameter interface, since FontFileTest already brings in ::testing::Test;
// TestWithParam would add that base a second time.
class ReadImageTest : public FontFileTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ReadImageTest, AcceptsOrRejectsWithoutPartialReads) {
  // This read uses another seed than the case below, so fields taken from a rejected image would
  // change the snapshot. The odd extension of the second file shows that the name does not decide
  // acceptance.
  ASSERT_EQ(ReadFontFile(*doc_, Write("good.tbrn", FontImage(2))), ReadResult::Read);
  const Bytes before = Snapshot(*doc_);
  Bytes image = FontImage(3);
  GetParam().change(image);
  const ReadResult result = ReadFontFile(*doc_, Write("case.any", image));
  if (GetParam().accepted) {
    ASSERT_EQ(result, ReadResult::Read);
    ExpectDocumentHolds(*doc_, image);
  } else {
    ASSERT_EQ(result, ReadResult::NotFontFile);
    EXPECT_TRUE(Snapshot(*doc_) == before) << "a rejected file changed the document";
  }
}

// Captures by value because the lambda runs long after this function has returned. The fill byte
// matters only when growing.
auto Resize(std::size_t size) {
  return [size](Bytes& b) { b.resize(size, 0xEE); };
}
auto SetByte(std::size_t at, std::uint8_t value) {
  return [at, value](Bytes& b) { b[at] = value; };
}
auto SetInt32(std::size_t at, std::int32_t value) {
  return [at, value](Bytes& b) { PutInt32(b, at, value); };
}

// The cuts fall in different fields: 590 lies among the parameters (576 to 599), 100000 inside
// glyph record 96. Cell sizes are probed just outside 1..32 on both sides, with 1 by 32 as the
// accepted extremes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadImageTest,
    ::testing::Values(ImageCase{"Unchanged", [](Bytes&) {}, true},
                      ImageCase{"Byte32NotZero", SetByte(32, 'x'), false},
                      ImageCase{"FirstCharacterWrong", SetByte(0, 'v'), false},
                      ImageCase{"LastCharacterWrong", SetByte(31, 'e'), false},
                      ImageCase{"Bytes33To63Anything",
                                [](Bytes& b) { std::fill(&b[33], &b[64], 0xA5); }, true},
                      ImageCase{"Empty", Resize(0), false},
                      ImageCase{"Only32Bytes", Resize(32), false},
                      ImageCase{"SignatureOnly", Resize(33), false},
                      ImageCase{"EndsInParams", Resize(590), false},
                      ImageCase{"EndsInGlyphTable", Resize(100000), false},
                      ImageCase{"OneByteShort", Resize(kFontFileSize - 1), false},
                      ImageCase{"TrailingBytes", Resize(kFontFileSize + 5000), true},
                      ImageCase{"CellWidth0", SetInt32(kCellWidthAt, 0), false},
                      ImageCase{"CellWidth33", SetInt32(kCellWidthAt, 33), false},
                      ImageCase{"CellWidthNegative", SetInt32(kCellWidthAt, -1), false},
                      ImageCase{"CellHeight0", SetInt32(kCellHeightAt, 0), false},
                      ImageCase{"CellHeight33", SetInt32(kCellHeightAt, 33), false},
                      ImageCase{"CellHeightNegative", SetInt32(kCellHeightAt, -1), false},
                      ImageCase{"CellWidth3Kept", SetInt32(kCellWidthAt, 3), true},
                      ImageCase{"Cell1By32",
                                [](Bytes& b) {
                                  PutInt32(b, kCellWidthAt, 1);
                                  PutInt32(b, kCellHeightAt, 32);
                                },
                                true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FontFileTest, TextFieldsWithoutZeroStayInsideTheirBuffers) {
  Bytes image = FontImage(4);
  std::fill(&image[kFontNameAt], &image[kFontNameAt + kTextFieldSize], 'F');
  std::fill(&image[kOutFileNameAt], &image[kOutFileNameAt + kTextFieldSize], 'O');
  ASSERT_EQ(ReadFontFile(*doc_, Write("full.tbrn", image)), ReadResult::Read);
  // With no zero in it the font name runs to all 256 characters, so TextOf has to stop at the end
  // of the array.
  EXPECT_EQ(TextOf(doc_->FontName), std::string(kTextFieldSize, 'F'));
  EXPECT_EQ(TextOf(doc_->OutFileName), std::string(250, 'O'));
  EXPECT_EQ(doc_->OutFileName[251], 'O');  // only index 250 is cut
}

TEST_F(FontFileTest, ReadReportsWhatCannotBeOpened) {
  const Bytes before = Snapshot(*doc_);
  EXPECT_EQ(ReadFontFile(*doc_, dir_ / "missing.tbrn"), ReadResult::CannotOpen);
  // On POSIX systems a folder can open as a stream and fail only at the first read, so it is a
  // case apart from a missing file.
  EXPECT_EQ(ReadFontFile(*doc_, dir_), ReadResult::CannotOpen);  // a folder
  EXPECT_TRUE(Snapshot(*doc_) == before);
}

TEST_F(FontFileTest, WriterPutsEveryFieldAtItsOffset) {
  ASSERT_EQ(ReadFontFile(*doc_, Write("in.tbrn", FontImage(5))), ReadResult::Read);
  doc_->Params = {7, 9, -20, 0, 1, 238};
  const fs::path path = dir_ / "out.tbrn";
  ASSERT_EQ(WriteFontFile(*doc_, path, "font.c"), WriteResult::Written);

  const Bytes file = Load(path);
  ASSERT_EQ(file.size(), 263768u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 32), kSignatureText);
  EXPECT_EQ(std::count(file.begin() + 32, file.begin() + 64, 0), 32);
  EXPECT_EQ(std::memcmp(&file[kFontNameAt], doc_->FontName.data(), kTextFieldSize), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[kOutFileNameAt])), "font.c");
  EXPECT_EQ(TextOf(doc_->OutFileName), "font.c");
  EXPECT_EQ(std::memcmp(&file[kOutFileNameAt], doc_->OutFileName.data(), kTextFieldSize), 0);
  const std::int32_t params[] = {7, 9, -20, 0, 1, 238};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GetInt32(file, kCellWidthAt + 4 * i), params[i]) << i;
  // Code 1 catches a wrong record length, 128 lies past the range of a signed byte, and record 255
  // ends exactly at the end of the file.
  for (int code : {0, 1, 128, 255}) {
    EXPECT_EQ(std::memcmp(&file[kGlyphsAt + code * kRecordSize], &doc_->Glyph(code), kRecordSize),
              0)
        << "record " << code;
  }
  // Must come after the write, which has put font.c into the document; before it the output name
  // would still be the one read in.
  const std::vector<std::byte> serialized = SerializeFontFile(*doc_);
  EXPECT_TRUE(std::equal(
      file.begin(), file.end(), serialized.begin(), serialized.end(),
      [](std::uint8_t a, std::byte b) { return a == std::to_integer<std::uint8_t>(b); }));
}

TEST_F(FontFileTest, ReadThenWriteGivesTheSameBytesButTheCutOutputName) {
  Bytes image = FontImage(6);
  std::fill(&image[kOutFileNameAt], &image[kOutFileNameAt + kTextFieldSize], 'n');
  ASSERT_EQ(ReadFontFile(*doc_, Write("in.tbrn", image)), ReadResult::Read);
  const fs::path path = dir_ / "again.tbrn";
  ASSERT_EQ(WriteFontFile(*doc_, path, TextOf(doc_->OutFileName)), WriteResult::Written);

  // Index 250 of the output name is file byte 320 + 250 = 570. The five bytes behind it, 571 to
  // 575, must still be 'n'.
  image[570] = 0;
  EXPECT_TRUE(Load(path) == image);
}

class OutputNameLengthTest : public FontFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(OutputNameLengthTest, ComesBackCutTo250Characters) {
  const std::string name(GetParam(), 'k');
  const fs::path path = dir_ / "name.tbrn";
  ASSERT_EQ(WriteFontFile(*doc_, path, name), WriteResult::Written);
  // The write has already stored the name in doc_, so only a second document can show that it
  // comes from the file.
  auto other = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*other, path), ReadResult::Read);
  EXPECT_EQ(TextOf(other->OutFileName), name.substr(0, 250));
}

// Tries both sides of the cut at 250, and 400, which is longer than the 256-byte field itself.
INSTANTIATE_TEST_SUITE_P(Lengths, OutputNameLengthTest, ::testing::Values(0, 249, 250, 251, 400));

// A write that cannot create its file or fails halfway leaves the old file and the
// document as they were, and no temporary file behind.
TEST_F(FontFileTest, FailedWritesChangeNothing) {
  const Bytes old = FontImage(7);
  const fs::path target = Write("font.tbrn", old);
  Write("plain", {1, 2, 3});
  fs::create_directory(dir_ / "folder");
  StoreText(doc_->OutFileName, "before.c");
  const Bytes before = Snapshot(*doc_);

  // Three targets that cannot be created: one with a missing parent folder, one whose parent is a
  // file, and one that is itself a folder.
  EXPECT_EQ(WriteFontFile(*doc_, dir_ / "no" / "such" / "f.tbrn", "x.c"), WriteResult::CannotOpen);
  EXPECT_EQ(WriteFontFile(*doc_, dir_ / "plain" / "f.tbrn", "x.c"), WriteResult::CannotOpen);
  EXPECT_EQ(WriteFontFile(*doc_, dir_ / "folder", "x.c"), WriteResult::CannotOpen);
  // Fails before the first byte, early on, and one byte before the end. The document must keep
  // before.c in each case, so the new name may only be stored once the write has succeeded.
  for (std::size_t bytesWritten : {std::size_t{0}, std::size_t{1000}, kFontFileSize - 1}) {
    ScopedWriteFault fault(bytesWritten);
    EXPECT_EQ(WriteFontFile(*doc_, target, "x.c"), WriteResult::WriteFailed) << bytesWritten;
  }

  EXPECT_TRUE(Snapshot(*doc_) == before);
  EXPECT_TRUE(Load(target) == old);
  EXPECT_EQ(Entries().size(), 3u) << "a temporary file was left behind";
}

TEST_F(FontFileTest, WriteReplacesALongerFileWhole) {
  Bytes longer = FontImage(8);
  // An overwrite in place without truncation would leave these last 100 bytes behind.
  longer.resize(kFontFileSize + 100, 0x77);
  const fs::path target = Write("font.tbrn", longer);
  ASSERT_EQ(WriteFontFile(*doc_, target, "y.c"), WriteResult::Written);
  const std::vector<std::byte> expected = SerializeFontFile(*doc_);
  const Bytes file = Load(target);
  EXPECT_TRUE(std::equal(
      file.begin(), file.end(), expected.begin(), expected.end(),
      [](std::uint8_t a, std::byte b) { return a == std::to_integer<std::uint8_t>(b); }));
  EXPECT_EQ(Entries().size(), 1u);
}

}  // namespace
}  // namespace tobrin
