/*
 * Paints the fixed chart background into a QImage. MakeBackground fills a kChartWidth by
 * kChartHeight RGB32 picture with kPaper, then hands PaintBackground a PixelPainter that sets
 * single pixels to kInk, so lines and shapes come out without antialiasing.
 */
#include "painting/Background.h"

#include <cstdlib>

#include "chart/BackgroundShapes.h"
#include "painting/PixelFill.h"

namespace numchart {
namespace {

// Sets the pixels of the background on a picture.
class PixelPainter : public BackgroundPainter {
 public:
  explicit PixelPainter(QImage& image) : image_(image) {}

  // Bresenham's line, both ends included, so that every end lands on its pixel.
  void Line(PixelPoint from, PixelPoint to) override {
    PixelPoint at = from;
    const int dx = std::abs(to.x - at.x);
    // dy is kept negative so that error = dx + dy weighs the steps on both axes. For example, from
    // (0,0) to (2,1): dx is 2, dy is -1 and error starts at 1, so the pixels set are (0,0), (1,1)
    // and (2,1).
    const int dy = -std::abs(to.y - at.y);
    const int stepX = at.x < to.x ? 1 : -1;
    const int stepY = at.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
      SetInk(at);
      if (at == to) return;
      const int doubled = 2 * error;
      if (doubled >= dy) {
        error += dy;
        at.x += stepX;
      }
      if (doubled <= dx) {
        error += dx;
        at.y += stepY;
      }
    }
  }

  void Shape(std::span<const PixelPoint> pixels) override {
    for (const PixelPoint at : pixels) SetInk(at);
  }

 private:
  void SetInk(PixelPoint at) {
    // Points off the picture are dropped, so a line or shape may run past its edges without harm
    // to memory.
    if (image_.rect().contains(at.x, at.y)) image_.setPixel(at.x, at.y, kInk);
  }

  QImage& image_;
};

}  // namespace

QImage MakeBackground() {
  QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
  image.fill(kPaper);
  PixelPainter painter(image);
  PaintBackground(painter);
  return image;
}

}  // namespace numchart
