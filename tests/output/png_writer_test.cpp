/*
 * Checks the PNG encoder's choice of format against the number of colours in a picture. Up to 256
 * colours must give a palette with the smallest bit depth, more than 256 true colour, and
 * translucent pixels true colour with alpha. Every encoding must decode through Qt to the same
 * ARGB32 pixels, and a null picture must give no bytes.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "output/PngWriter.h"
#include "painting/Background.h"

namespace numchart {
namespace {

// The colour type codes the PNG standard defines.
constexpr int kPaletteType = 3;  // PNG colour types
constexpr int kTrueColourType = 2;
constexpr int kTrueColourAlphaType = 6;

// A picture whose pixels take `colours` different values, each pixel the next one in turn.
QImage Colours(int width, int height, int colours, QImage::Format format = QImage::Format_RGB32) {
  QImage picture(width, height, format);
  for (int i = 0; i < width * height; ++i) {
    const int colour = i % colours;
    // The red channel counts up to 255, and the green channel separates later colours: colour 256
    // has red 0 and green 40, unlike colour 0, so 257 colours really are 257.
    picture.setPixel(i % width, i / width, qRgba(colour % 256, colour / 256 * 40, 7, 200));
  }
  return picture;
}

// The red bar adds a third colour to the background, so the case expects a 2-bit palette.
QImage BackgroundWithRed() {
  QImage chart = MakeBackground();
  for (int y = 30; y < 44; ++y) {
    for (int x = 385; x < 460; ++x) chart.setPixel(x, y, qRgb(255, 0, 0));
  }
  return chart;
}

struct PictureCase {
  const char* what;
  std::function<QImage()> picture;
  int bitDepth;
  int colourType;
};

// Bit depth and colour type as the IHDR chunk holds them, right after the signature.
std::pair<int, int> DepthAndType(const QByteArray& png) {
  // The PNG signature takes 8 bytes and the IHDR length and type 8 more, followed by a 4-byte
  // width and a 4-byte height, so the bit depth sits at offset 24 and the colour type at 25. Fewer
  // than 26 bytes cannot hold both.
  if (png.size() < 26 || !png.startsWith("\x89PNG\r\n\x1a\n")) return {-1, -1};
  return {static_cast<unsigned char>(png[24]), static_cast<unsigned char>(png[25])};
}

TEST(PngWriterTest, DecodesToThePixelsItWasGiven) {
  const std::vector<PictureCase> cases{
      {"the chart's black, white and red", BackgroundWithRed, 2, kPaletteType},
      {"one colour", [] { return Colours(13, 5, 1); }, 1, kPaletteType},
      {"two colours, rows not whole bytes", [] { return Colours(13, 5, 2); }, 1, kPaletteType},
      {"sixteen colours, odd width", [] { return Colours(37, 3, 16); }, 4, kPaletteType},
      {"seventeen colours", [] { return Colours(37, 3, 17); }, 8, kPaletteType},
      {"256 colours", [] { return Colours(64, 8, 256); }, 8, kPaletteType},
      {"257 colours", [] { return Colours(64, 8, 257); }, 8, kTrueColourType},
      {"translucent pixels", [] { return Colours(13, 5, 3, QImage::Format_ARGB32); }, 8,
       kTrueColourAlphaType},
  };
  for (const PictureCase& test : cases) {
    SCOPED_TRACE(test.what);
    const QImage picture = test.picture();
    const QByteArray png = EncodePng(picture);
    EXPECT_EQ(DepthAndType(png), std::make_pair(test.bitDepth, test.colourType));
    const QImage decoded = QImage::fromData(png, "PNG");
    ASSERT_EQ(decoded.size(), picture.size());
    // Both sides go to one format, so only the pixels are compared, not the format the decoder
    // picked.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32),
              picture.convertToFormat(QImage::Format_ARGB32));
  }
}

TEST(PngWriterTest, ANullPictureGivesNoBytes) { EXPECT_TRUE(EncodePng(QImage()).isEmpty()); }

}  // namespace
}  // namespace numchart
