/*
 * For each reference case, the test has the CLI write chart.svg, then turns both it and the stored
 * reference into PNGs with rsvg-convert. It requires equal image sizes, no differing pixel, and a
 * file size within a tenth of the reference. Rendered and DifferentPixels are the two steps, and
 * every case reuses the same file names in the working folder.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CliProcess.h"

// The chart's SVG against drawings that the Qt-painted writer made before the SVG was written
// without Qt (tests/data/chart_svg): librsvg must turn both into the same pixels, and the file
// may not grow or shrink by more than a tenth.

namespace numchart {
namespace {

using testing::ReadWholeFile;
using testing::RunCliProcess;
using testing::ShellQuoted;
using testing::With;

struct ReferenceCase {
  const char* reference;
  std::vector<std::string> arguments;
};

// The second case passes its accented names as UTF-8 byte escapes; the third puts characters XML
// must escape, &, <, > and a double quote, into the place.
const std::vector<ReferenceCase> kSvgReferences{
    {"worked_example.svg",
     {"--day", "7", "--month", "3", "--year", "1968", "--name", "jan novak", "--birth-surname",
      "kral", "--today", "2025-03-07"}},
    {"accented_names.svg",
     {"--day", "29", "--month", "2", "--year", "2000", "--name",
      "\xC5\xBE"
      "ofia \xC5\xA1\xC5\xA5"
      "astn\xC3\xA1",
      "--birth-surname",
      "\xC4\xBE"
      "ubick\xC3\xA1",
      "--hour", "23", "--place",
      "Ko\xC5\xA1"
      "ice",
      "--today", "2024-12-31"}},
    {"markup_in_place.svg",
     {"--day", "31", "--month", "12", "--year", "1999", "--name", "maximilian obrien", "--place",
      "a&b<c>\"d", "--hour", "12", "--today", "2025-06-15"}},
};

QImage Rendered(const std::filesystem::path& svg, const std::string& png) {
  // Tool output goes to rsvg.out and is shown only if the command fails; both images are converted
  // to ARGB32 so pixel() compares like with like.
  const std::string command =
      "rsvg-convert -o " + ShellQuoted(png) + " " + ShellQuoted(svg.string()) + " >rsvg.out 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadWholeFile("rsvg.out");
  return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_ARGB32);
}

int DifferentPixels(const QImage& a, const QImage& b) {
  // Walks a's dimensions only; the caller asserts equal sizes first.
  int different = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return different;
}

TEST(CliSvgReferenceTest, DrawsThePixelsOfTheQtWritersSvg) {
  for (const ReferenceCase& test : kSvgReferences) {
    SCOPED_TRACE(test.reference);
    const std::filesystem::path reference =
        std::filesystem::path(NUMCHART_TEST_DATA_DIR) / "chart_svg" / test.reference;
    ASSERT_EQ(RunCliProcess(With(test.arguments, {"--output", "chart.svg"})).status, 0);
    const QImage expected = Rendered(reference, "reference.png");
    const QImage drawn = Rendered("chart.svg", "chart.png");
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(drawn.size(), expected.size());
    EXPECT_EQ(DifferentPixels(drawn, expected), 0);
    const auto size = static_cast<double>(std::filesystem::file_size("chart.svg"));
    const auto referenceSize = static_cast<double>(std::filesystem::file_size(reference));
    // With a tolerance of 0.1, a ratio of 1.08 passes and 0.89 fails.
    EXPECT_NEAR(size / referenceSize, 1.0, 0.1);
  }
}

}  // namespace
}  // namespace numchart
