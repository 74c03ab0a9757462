/*
 * Checks the JPEG encoder and the JPEG file saver against libjpeg itself. Pictures built here are
 * encoded, then read back through a libjpeg decoder whose fatal errors longjmp into Decompress and
 * come back as a message instead of ending the process. The tests compare the decoded size,
 * colours, frame type, precision and quantisation tables with what libjpeg gives at quality 90.
 * Saving is tested against a full tmpfs, a file size limit and targets that cannot be written,
 * each time expecting a FileError and an unchanged directory. The last tests check that the saved
 * file's mode follows the umask.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "output/JpegWriter.h"

// After <cstdio>: jpeglib.h uses FILE without including anything.
#include <jpeglib.h>

#include "records/RecordFiles.h"
#include "support/FileTestSupport.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;
using testing::FreshTestDirectory;
using testing::ScopedCurrentPath;
using testing::ScopedFileSizeLimit;
using testing::ScopedTmpfs;
using testing::ScopedUmask;
using testing::Snapshot;
using testing::WriteTestFile;

using Bytes = std::vector<unsigned char>;

// The file's bytes in the same shape EncodeJpeg returns, so a saved file can be compared with the
// encoder's output byte for byte.
Bytes ReadBytes(const fs::path& path) {
  const std::string bytes = testing::ReadWholeFile(path);
  return {bytes.begin(), bytes.end()};
}
using QuantTables = std::array<std::array<UINT16, DCTSIZE2>, 2>;

// The pure colours ChartImage paints and ExpectColourNear looks for after decoding.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Both edges are inclusive, because QRect's right() is left() + width() - 1: {x, 0, 1, h} fills
// exactly one column. There is no clipping, so the rect must lie inside the image.
void FillRect(QImage& image, const QRect& rect, const QColor& colour) {
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) image.setPixelColor(x, y, colour);
  }
}

// White paper, a black grid, a blue frame and a red square in the middle, as the chart is.
QImage ChartImage(QSize size = {640, 480}) {
  // RGB32 is the chart's own format, the one the Rgb32GivesTheSameBytesAsRgb888 test sends to
  // libjpeg without a conversion.
  QImage image(size, QImage::Format_RGB32);
  image.fill(kWhite);
  // Grid lines lie every 40 pixels from 0, so (20, 20) is in the middle of a white cell, away from
  // any edge that JPEG would blur.
  for (int x = 0; x < size.width(); x += 40) FillRect(image, {x, 0, 1, size.height()}, kBlack);
  for (int y = 0; y < size.height(); y += 40) FillRect(image, {0, y, size.width(), 1}, kBlack);
  // The 4-pixel blue bands cover rows 0 to 3 at the top, over the grid line at y = 0, so row 1 is
  // blue at every x.
  FillRect(image, {0, 0, size.width(), 4}, kBlue);
  FillRect(image, {0, size.height() - 4, size.width(), 4}, kBlue);
  // At 640x480 the square spans x 270..369 and y 190..289, so the centre (320, 240) is red. At
  // 641x125 it spans x 270..369 and y 12..111, and the centre (320, 62) is still inside it.
  FillRect(image, {size.width() / 2 - 50, size.height() / 2 - 50, 100, 100}, kRed);
  return image;
}

// Random pixels do not compress: far more than a 64 KiB file system holds.
QImage NoiseImage() {
  // In RGB888 each row holds 3 bytes per pixel, so width * 3 bytes fill a whole row. The fixed
  // seed gives the same noise on every run, which keeps the size checks below repeatable.
  QImage image(640, 480, QImage::Format_RGB888);
  std::mt19937 random(7);
  for (int y = 0; y < image.height(); ++y) {
    unsigned char* row = image.scanLine(y);
    std::generate_n(row, image.width() * 3, [&] { return static_cast<unsigned char>(random()); });
  }
  return image;
}

// The flags start true so that a decode that never reached the header cannot pass the checks that
// expect false.
struct DecodedJpeg {
  std::string error;  // empty when libjpeg read the whole file
  int width = 0;
  int height = 0;
  int components = 0;
  bool progressive = true;
  bool arithmetic = true;
  int precision = 0;
  QuantTables quantTables{};
  QImage pixels;
};

// libjpeg only knows the jpeg_error_mgr, so the jump target and the message buffer ride along
// behind it in one struct.
struct DecodeErrors {
  jpeg_error_mgr base;  // first, so the pointer libjpeg hands back leads here
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Installed as error_exit in place of libjpeg's default, which would end the process. It formats
// the message first, because after the jump the error state can no longer be read.
[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<DecodeErrors*>(cinfo->err);
  cinfo->err->format_message(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

// Only slots 0 and 1 are copied. A slot the file does not define is a null pointer and leaves its
// table all zero, so it still compares equal only to another missing table.
void CopyQuantTables(const jpeg_decompress_struct& cinfo, QuantTables& tables) {
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (const JQUANT_TBL* table = cinfo.quant_tbl_ptrs[i]) {
      std::copy(std::begin(table->quantval), std::end(table->quantval), tables[i].begin());
    }
  }
}

// A libjpeg error longjmps back into this function, so nothing here may need a destructor.
bool Decompress(jpeg_decompress_struct& cinfo, DecodeErrors& errors, const Bytes& bytes,
                DecodedJpeg& decoded) {
  // setjmp returns 0 on the way in. After JumpBack's longjmp it returns 1, and the function
  // reports failure with the message already stored.
  if (setjmp(errors.jump) != 0) return false;
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), bytes.size());
  // TRUE makes a stream that holds tables but no image an error instead of a quiet return.
  jpeg_read_header(&cinfo, TRUE);
  decoded.components = cinfo.num_components;
  // These are read from the header before decompression starts, so they describe the file as
  // written, not the RGB output requested below.
  decoded.progressive = cinfo.progressive_mode != FALSE;
  decoded.arithmetic = cinfo.arith_code != FALSE;
  decoded.precision = cinfo.data_precision;
  CopyQuantTables(cinfo, decoded.quantTables);
  // Asking for RGB output makes every row exactly 3 bytes per pixel, which matches the RGB888
  // QImage rows it is read into.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  decoded.width = static_cast<int>(cinfo.output_width);
  decoded.height = static_cast<int>(cinfo.output_height);
  decoded.pixels = QImage(decoded.width, decoded.height, QImage::Format_RGB888);
  // Each scanline is decoded straight into the QImage row of the same index, one row per call.
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = decoded.pixels.scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

// cinfo and errors live here, outside the function that setjmp guards, so jpeg_destroy_decompress
// runs whether decoding finished or jumped back.
DecodedJpeg Decode(const Bytes& bytes) {
  DecodeErrors errors{};
  jpeg_decompress_struct cinfo{};
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpBack;
  DecodedJpeg decoded;
  if (!Decompress(cinfo, errors, bytes, decoded)) decoded.error = errors.message;
  jpeg_destroy_decompress(&cinfo);
  return decoded;
}

// A compressor is set up only to read the tables jpeg_set_quality builds for quality 90 with
// baseline limits. Nothing is compressed, so no destination is needed.
QuantTables QualityNinetyTables() {
  jpeg_error_mgr errors;
  jpeg_compress_struct cinfo{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  cinfo.in_color_space = JCS_RGB;
  cinfo.input_components = 3;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  QuantTables tables{};
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const JQUANT_TBL& table = *cinfo.quant_tbl_ptrs[i];
    std::copy(std::begin(table.quantval), std::end(table.quantval), tables[i].begin());
  }
  jpeg_destroy_compress(&cinfo);
  return tables;
}

// The frame header marker (SOFn), found by walking the segments in front of it. Walking
// rather than searching keeps bytes inside tables from being taken for a marker.
int FrameMarker(const Bytes& bytes) {
  // Each segment after the start marker is 0xFF, a marker byte and a big-endian length that counts
  // its own two bytes.
  std::size_t at = 2;  // past the start of image marker
  // The walk stops at a byte that is not 0xFF or with fewer than 4 bytes left, and then returns
  // -1.
  while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
    const int marker = bytes[at + 1];
    const bool isFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) return marker;
    // For example FF E0 00 10 at offset 2 gives a length of 16, so the next segment starts at 2 +
    // 2 + 16 = 20.
    at += 2 + (std::size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
  }
  return -1;
}

// JPEG is lossy, so each channel may stray by 12. The points checked are kept away from colour
// edges, where the error would be larger.
void ExpectColourNear(const QImage& image, QPoint at, const QColor& expected) {
  constexpr int kTolerance = 12;
  const QColor actual = image.pixelColor(at);
  SCOPED_TRACE(::testing::Message() << "pixel " << at.x() << "," << at.y());
  EXPECT_NEAR(actual.red(), expected.red(), kTolerance);
  EXPECT_NEAR(actual.green(), expected.green(), kTolerance);
  EXPECT_NEAR(actual.blue(), expected.blue(), kTolerance);
}

// Both an empty picture and one a pixel wider than libjpeg's limit must throw JpegError, which
// EncodeJpeg can only do if libjpeg's fatal error does not end the program.
TEST(EncodeJpegTest, RejectedPictureThrowsInsteadOfEndingTheProgram) {
  const QImage tooWide(JPEG_MAX_DIMENSION + 1, 1, QImage::Format_RGB888);
  for (const QImage& image : {QImage(), tooWide}) {
    SCOPED_TRACE(::testing::Message() << image.width() << "x" << image.height());
    EXPECT_THROW(EncodeJpeg(image), JpegError);
  }
}

struct PixelFormatCase {
  const char* name;
  QImage::Format format;
  QSize size;
};

// Lets gtest print the case's name in failure messages instead of the struct's raw bytes.
void PrintTo(const PixelFormatCase& testCase, std::ostream* out) { *out << testCase.name; }

class EncodeJpegFormatTest : public ::testing::TestWithParam<PixelFormatCase> {};

// Every pixel layout must reach libjpeg as RGB rows; an odd width gives padded rows.
TEST_P(EncodeJpegFormatTest, ColoursSurviveEncoding) {
  const PixelFormatCase& param = GetParam();
  const QImage source = ChartImage(param.size).convertToFormat(param.format);

  // The picture is converted to the case's format before encoding, so the encoder itself must deal
  // with that layout.
  const DecodedJpeg decoded = Decode(EncodeJpeg(source));

  ASSERT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.width, param.size.width());
  EXPECT_EQ(decoded.height, param.size.height());
  EXPECT_EQ(decoded.components, 3);
  const QPoint centre(param.size.width() / 2, param.size.height() / 2);
  ExpectColourNear(decoded.pixels, centre, kRed);
  // Row 1 lies inside the top blue band at every width used here.
  ExpectColourNear(decoded.pixels, {centre.x(), 1}, kBlue);
  ExpectColourNear(decoded.pixels, {20, 20}, kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    PixelFormats, EncodeJpegFormatTest,
    ::testing::Values(PixelFormatCase{"Rgb32", QImage::Format_RGB32, {640, 480}},
                      PixelFormatCase{
                          "Argb32Premultiplied", QImage::Format_ARGB32_Premultiplied, {640, 480}},
                      PixelFormatCase{"Rgbx8888", QImage::Format_RGBX8888, {640, 480}},
                      PixelFormatCase{"Rgb16", QImage::Format_RGB16, {640, 480}},
                      PixelFormatCase{"Bgr888OddWidth", QImage::Format_BGR888, {641, 125}},
                      PixelFormatCase{"Rgb888OddWidth", QImage::Format_RGB888, {641, 125}}),
    [](const ::testing::TestParamInfo<PixelFormatCase>& testCase) { return testCase.param.name; });

// The chart's own format goes to libjpeg without a conversion, and must give the very file
// the conversion to RGB888 gave: every colour (noise) and the chart's pure ones, any width.
TEST(EncodeJpegTest, Rgb32GivesTheSameBytesAsRgb888) {
  for (const QImage& picture : {NoiseImage(), ChartImage(), ChartImage({641, 125})}) {
    const QImage rgb32 = picture.convertToFormat(QImage::Format_RGB32);
    SCOPED_TRACE(::testing::Message() << picture.width() << "x" << picture.height());
    // Byte-for-byte equality, not closeness: the same file must come out with or without the
    // conversion.
    EXPECT_EQ(EncodeJpeg(rgb32), EncodeJpeg(rgb32.convertToFormat(QImage::Format_RGB888)));
  }
}

// Saving fails with a FileError that names the target (and the reason, when given) and
// leaves everything below the directory as it was: old file, no temporary file.
void ExpectSaveFailsAndChangesNothing(const QImage& picture, const fs::path& target,
                                      const fs::path& directory, const std::string& reason = "") {
  // Taken before saving, so any change the failed save leaves, such as a temporary file or an
  // altered old file, shows up in the comparison below.
  const std::map<std::string, std::string> before = Snapshot(directory);
  try {
    SaveJpegFile(picture, target);
    // ADD_FAILURE does not return, so the snapshot is still compared when no exception came.
    ADD_FAILURE() << "no FileError";
  } catch (const FileError& error) {
    const std::string message = error.what();
    EXPECT_TRUE(message.starts_with("Subor " + target.string() + " sa neda ")) << message;
    // With the default empty reason only the closing "!" must match.
    EXPECT_TRUE(message.ends_with(reason + "!")) << message;
  }
  EXPECT_EQ(Snapshot(directory), before);
}

// Each test gets an empty directory of its own below the working directory.
class SaveJpegFileTest : public ::testing::Test {
 protected:
  void SetUp() override { directory_ = FreshTestDirectory(); }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path directory_;
};

// The saved bytes must equal what EncodeJpeg gives, so saving adds nothing and changes nothing.
TEST_F(SaveJpegFileTest, SavedFileDecodesToTheChart) {
  const fs::path target = directory_ / "chart.jpg";
  const QImage chart = ChartImage();

  SaveJpegFile(chart, target);

  const Bytes bytes = ReadBytes(target);
  EXPECT_EQ(bytes, EncodeJpeg(chart));
  const DecodedJpeg decoded = Decode(bytes);
  ASSERT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.width, 640);
  EXPECT_EQ(decoded.height, 480);
  EXPECT_EQ(decoded.components, 3);
  ExpectColourNear(decoded.pixels, {320, 240}, kRed);
  ExpectColourNear(decoded.pixels, {20, 20}, kWhite);
}

TEST_F(SaveJpegFileTest, SavedFileIsBaselineAtQualityNinety) {
  const fs::path target = directory_ / "chart.jpg";

  SaveJpegFile(ChartImage(), target);

  const Bytes bytes = ReadBytes(target);
  const DecodedJpeg decoded = Decode(bytes);
  ASSERT_EQ(decoded.error, "");
  EXPECT_FALSE(decoded.progressive);
  EXPECT_FALSE(decoded.arithmetic);
  EXPECT_EQ(decoded.precision, 8);
  // 0xC0 is the baseline frame marker, confirming what the progressive, arithmetic and precision
  // flags say.
  EXPECT_EQ(FrameMarker(bytes), 0xC0);
  EXPECT_EQ(decoded.quantTables, QualityNinetyTables());
}

TEST_F(SaveJpegFileTest, ReplacesExistingTargetAndLeavesNothingBeside) {
  const fs::path target = directory_ / "chart.jpg";
  WriteTestFile(target, "old chart");

  SaveJpegFile(ChartImage(), target);

  const std::map<std::string, std::string> entries = Snapshot(directory_);
  // A single entry means no temporary file is left beside the target after a successful replace.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.begin()->first, "chart.jpg");
  EXPECT_EQ(Decode(ReadBytes(directory_ / entries.begin()->first)).error, "");
}

TEST_F(SaveJpegFileTest, BareFileNameIsSavedInCurrentDirectory) {
  // A relative name must resolve against the current directory, here the test's own.
  const ScopedCurrentPath inDirectory(directory_);

  SaveJpegFile(ChartImage(), "chart.jpg");

  const std::map<std::string, std::string> entries = Snapshot(directory_);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.begin()->first, "chart.jpg");
}

TEST_F(SaveJpegFileTest, FullDiskKeepsOldFileAndLeavesNoTemporary) {
  const fs::path small = directory_ / "small";
  fs::create_directory(small);
  const ScopedTmpfs tmpfs(small, "size=64k");
  // Mounting needs rights the test may not have. Without the mount the test is skipped, since the
  // disk would not be full.
  if (tmpfs.error() != 0) GTEST_SKIP() << "no tmpfs to fill: " << std::strerror(tmpfs.error());
  const fs::path target = small / "chart.jpg";
  WriteTestFile(target, "old chart");
  const QImage noise = NoiseImage();
  // This proves the encoded noise cannot fit, so the save must fail for lack of room.
  ASSERT_GT(EncodeJpeg(noise).size(), 64u * 1024u);

  ExpectSaveFailsAndChangesNothing(noise, target, directory_, std::strerror(ENOSPC));
}

// Runs out of room half way through like a full disk does, but needs no mount rights.
TEST_F(SaveJpegFileTest, FileSizeLimitKeepsOldFileAndLeavesNoTemporary) {
  const fs::path target = directory_ / "chart.jpg";
  WriteTestFile(target, "old chart");
  const QImage noise = NoiseImage();
  // Set only after the old file and the noise exist, so the limit cuts the save and nothing else.
  // At 16 KiB it stops a file known to exceed 64 KiB part way through.
  const ScopedFileSizeLimit limit(16 * 1024);

  ExpectSaveFailsAndChangesNothing(noise, target, directory_, std::strerror(EFBIG));
}

struct FailedSaveCase {
  const char* name;
  bool emptyPicture;
  // Builds what stands in the way inside the directory; returns the target to save to.
  fs::path (*prepare)(const fs::path& directory);
};

void PrintTo(const FailedSaveCase& testCase, std::ostream* out) { *out << testCase.name; }

// Mixing in the fixture gives each case the fresh directory_ that prepare builds into.
class FailedSaveTest : public SaveJpegFileTest,
                       public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveTest, ThrowsFileErrorAndChangesNothing) {
  const fs::path target = GetParam().prepare(directory_);
  const QImage picture = GetParam().emptyPicture ? QImage() : ChartImage();

  ExpectSaveFailsAndChangesNothing(picture, target, directory_);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, FailedSaveTest,
    ::testing::Values(FailedSaveCase{"TargetIsDirectory", false,
                                     [](const fs::path& directory) {
                                       // The file inside keeps the directory non-empty, so it
                                       // cannot be swapped out for a file either.
                                       fs::create_directory(directory / "chart.jpg");
                                       WriteTestFile(directory / "chart.jpg" / "inside.txt",
                                                     "kept");
                                       return directory / "chart.jpg";
                                     }},
                      FailedSaveCase{"ParentMissing", false,
                                     [](const fs::path& directory) {
                                       // An old file beside the missing parent shows that a failed
                                       // save touches nothing it could reach.
                                       WriteTestFile(directory / "chart.jpg", "old chart");
                                       return directory / "missing" / "chart.jpg";
                                     }},
                      FailedSaveCase{"ParentIsPlainFile", false,
                                     [](const fs::path& directory) {
                                       // A plain file where the parent directory should be.
                                       WriteTestFile(directory / "charts", "plain file");
                                       return directory / "charts" / "chart.jpg";
                                     }},
                      FailedSaveCase{"EmptyPicture", true,
                                     [](const fs::path& directory) {
                                       // The target is writable, so only the empty picture can
                                       // make this save fail.
                                       WriteTestFile(directory / "chart.jpg", "old chart");
                                       return directory / "chart.jpg";
                                     }}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& testCase) { return testCase.param.name; });

class SavedFileModeTest : public SaveJpegFileTest, public ::testing::WithParamInterface<mode_t> {};

// Not the 0600 of a private temporary file: what a plainly created file would get.
TEST_P(SavedFileModeTest, ModeFollowsUmask) {
  const mode_t mask = GetParam();
  const fs::path target = directory_ / "chart.jpg";
  WriteTestFile(target, "old chart");
  // The old file is 0600, which shows the saved file's mode comes from the umask, not from the
  // file it replaces.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  {
    const ScopedUmask umask(mask);
    // The umask is restored when the block ends, before stat and before any other test.
    SaveJpegFile(ChartImage(), target);
  }

  struct stat status {};
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  // For example, umask 022 gives 0666 & ~022 = 0644, 002 gives 0664, and 0 gives 0666.
  EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
}

INSTANTIATE_TEST_SUITE_P(Umasks, SavedFileModeTest, ::testing::Values(022, 077, 002, 0),
                         [](const ::testing::TestParamInfo<mode_t>& testCase) {
                           // Values up to 077 print as three octal digits, so "Umask" plus 3
                           // digits plus the terminator fits in 16.
                           char name[16];
                           std::snprintf(name, sizeof name, "Umask%03o", testCase.param);
                           return std::string(name);
                         });

}  // namespace
}  // namespace numchart
