/*
 * Runs the program to draw one worked example and inspects the results. It reads the JPEG header
 * through libjpeg, checks PNG pixels through QImage, and checks the label and buffer printed after
 * drawing. It also checks the exit statuses for output problems, and that input with a chart
 * message still yields a full picture.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <QImage>
#include <cstdio>

#include "CliProcess.h"

namespace numchart {
namespace {

using testing::RunCliProcess;
using testing::With;

// Typed in capitals, with --today pinned so the drawn picture does not change with the clock.
const std::vector<std::string> kCapitalExample = {
    "--day",  "7",         "--month",         "3",    "--year",  "1968",
    "--name", "JAN NOVAK", "--birth-surname", "KRAL", "--today", "2025-03-07"};

struct JpegHeader {
  JDIMENSION width = 0, height = 0;
  int components = 0;
  bool progressive = true;
  std::vector<unsigned> luminanceTable;
};

// If the file cannot be opened, the defaults come back (size 0, progressive true, empty table),
// and every header check in the test then fails.
JpegHeader ReadJpegHeader(const char* path) {
  JpegHeader header;
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return header;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  header.width = info.image_width;
  header.height = info.image_height;
  header.components = info.num_components;
  header.progressive = info.progressive_mode;
  // Slot 0 holds the luminance table; its 64 entries (DCTSIZE2) are copied so they can be
  // compared.
  if (info.quant_tbl_ptrs[0] != nullptr) {
    header.luminanceTable.assign(info.quant_tbl_ptrs[0]->quantval,
                                 info.quant_tbl_ptrs[0]->quantval + DCTSIZE2);
  }
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return header;
}

// Builds the table libjpeg itself makes for quality 90 with baseline values forced; an equal table
// in the file shows it was written at that quality.
std::vector<unsigned> QualityNinetyLuminanceTable() {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  std::vector<unsigned> table(info.quant_tbl_ptrs[0]->quantval,
                              info.quant_tbl_ptrs[0]->quantval + DCTSIZE2);
  jpeg_destroy_compress(&info);
  return table;
}

TEST(CliPictureTest, WritesABaselineQualityNinetyJpegWithNoDisplay) {
  std::remove("chart.jpg");
  // env removes DISPLAY and QT_QPA_PLATFORM from the child's environment, so the JPEG must be
  // written without a display.
  const auto outcome = RunCliProcess(With(kCapitalExample, {"--output", "chart.jpg"}),
                                     "env -u DISPLAY -u QT_QPA_PLATFORM");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const JpegHeader header = ReadJpegHeader("chart.jpg");
  EXPECT_EQ(header.width, 640u);
  EXPECT_EQ(header.height, 480u);
  EXPECT_EQ(header.components, 3);
  EXPECT_FALSE(header.progressive);
  EXPECT_EQ(header.luminanceTable, QualityNinetyLuminanceTable());
}

TEST(CliPictureTest, WritesTheChartAsPng) {
  const auto outcome = RunCliProcess(With(kCapitalExample, {"--output", "chart.png"}));
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const QImage image("chart.png");
  ASSERT_EQ(image.size(), QSize(640, 480));
  // The date stamp is red, the background white.
  EXPECT_EQ(image.pixelColor(639, 479), QColor(Qt::white));
  bool red = false;
  // The date stamp is expected in this region; the search stops at the first pure red pixel.
  for (int x = 385; x < 460 && !red; ++x) {
    for (int y = 30; y < 44 && !red; ++y) red = image.pixelColor(x, y) == QColor(Qt::red);
  }
  EXPECT_TRUE(red);
}

TEST(CliPictureTest, TheLabelAndTheBufferAfterDrawing) {
  const auto label = RunCliProcess(With(kCapitalExample, {"--label", "-"}));
  EXPECT_EQ(label.out, "Uskalia: 4,1,3,3\n");
  const auto buffer = RunCliProcess(With(kCapitalExample, {"--buffer", "-"}));
  // The buffer uses CRLF line ends and has no ending after its last line.
  EXPECT_TRUE(buffer.out.ends_with("\r\n~116 #\r\n| 20,8,6 \r\n| 32,8,16 ")) << buffer.out;
}

TEST(CliPictureTest, OutputProblems) {
  const struct {
    std::vector<std::string> extra;
    int status;
  } cases[] = {
      {{"--output", "chart.bmp"}, 2},
      {{"--today", "2025-13-01"}, 2},
      {{"--output", "/nonexistent/chart.jpg"}, 1},
      {{"--output", "/nonexistent/chart.png"}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunCliProcess(With(kCapitalExample, c.extra)).status, c.status) << c.extra[1];
  }
}

TEST(CliPictureTest, InputMessagesStillGiveAPicture) {
  std::remove("bad.png");
  const auto outcome =
      RunCliProcess(With(kCapitalExample, {"--month", "13", "--output", "bad.png"}));
  // The month message gives status 4 and is the only text on standard error, yet a picture of full
  // size is still drawn.
  EXPECT_EQ(outcome.status, 4);
  EXPECT_EQ(outcome.err, "Chybne zadany mesiac!\n");
  EXPECT_EQ(QImage("bad.png").size(), QSize(640, 480));
}

}  // namespace
}  // namespace numchart
