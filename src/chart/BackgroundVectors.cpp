/*
 * Turns the painted background into vectors: a collector stands in as the painter, keeps each line
 * as given and traces each shape into outlines.
 */
#include "chart/BackgroundVectors.h"

namespace numchart {
namespace {

class VectorCollector : public BackgroundPainter {
 public:
  explicit VectorCollector(BackgroundVectors& vectors) : vectors_(vectors) {}

  void Line(PixelPoint from, PixelPoint to) override { vectors_.lines.push_back({from, to}); }

  void Shape(std::span<const PixelPoint> pixels) override {
    vectors_.shapes.push_back(PixelOutlines(pixels));
  }

 private:
  BackgroundVectors& vectors_;
};

}  // namespace

const BackgroundVectors& VectorBackground() {
  // A function-local static is built on the first call only, and the language runs that build once
  // even across threads.
  static const BackgroundVectors vectors = [] {
    BackgroundVectors collected;
    VectorCollector collector(collected);
    PaintBackground(collector);
    return collected;
  }();
  return vectors;
}

}  // namespace numchart
