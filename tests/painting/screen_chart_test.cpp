// The chart for a screen: the picture itself at ratio 1, the drawing at the screen's own
// resolution above it.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>
#include <vector>

#include "chart/RecordingCanvas.h"
#include "painting/Background.h"
#include "painting/QImageCanvas.h"
#include "painting/ScreenChart.h"
#include "records/RunContext.h"
#include "run/Run.h"
#include "support/RecordingFrontEnd.h"

namespace numchart {
namespace {

// A run that paints its picture and records its calls, as the window does.
struct PaintedRun : RunFrontEnd {
  Canvas& BeginChart() override {
    picture = MakeBackground();
    canvas = std::make_unique<QImageCanvas>(picture);
    recorder = std::make_unique<RecordingCanvas>(canvas.get());
    return *recorder;
  }
  void ShowMessage(const std::string&) override {}

  QImage picture;
  std::unique_ptr<QImageCanvas> canvas;
  std::unique_ptr<RecordingCanvas> recorder;
};

class ScreenChartTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RunContext context;
    PerformRun(context, testing::WorkedExampleFields(),
               {std::filesystem::current_path(), 2025, "7.3.2025", ""}, run_);
  }
  static inline PaintedRun run_;
};

bool Dark(QRgb pixel) { return qGray(pixel) < 128; }

// Intersection over union of the dark pixels of two pictures of one size.
double DarkOverlap(const QImage& a, const QImage& b) {
  int both = 0;
  int either = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const bool inA = Dark(a.pixel(x, y));
      const bool inB = Dark(b.pixel(x, y));
      both += inA && inB ? 1 : 0;
      either += inA || inB ? 1 : 0;
    }
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

TEST_F(ScreenChartTest, AtRatioOneIsThePicture) {
  const QImage shown = ChartForScreen(run_.picture, run_.recorder->Calls(), 1.0);
  EXPECT_EQ(shown.devicePixelRatio(), 1.0);
  EXPECT_EQ(shown, run_.picture);
}

// Above ratio 1 the chart has the screen's pixels: where the picture scaled up would repeat
// each pixel, its text and lines have finer edges, in the same places.
TEST_F(ScreenChartTest, AboveRatioOneIsDrawnAtTheScreensResolution) {
  struct Case {
    qreal ratio;
    QSize pixels;
  };
  for (const Case& test : {Case{1.5, {960, 720}}, Case{2.0, {1280, 960}}}) {
    SCOPED_TRACE(test.ratio);
    const QImage shown = ChartForScreen(run_.picture, run_.recorder->Calls(), test.ratio);
    EXPECT_EQ(shown.size(), test.pixels);
    EXPECT_EQ(shown.devicePixelRatio(), test.ratio);
    const QImage scaledUp = run_.picture.scaled(test.pixels);  // pixels repeated
    const double overlap = DarkOverlap(shown, scaledUp);
    EXPECT_GT(overlap, 0.5) << "not the chart's layout";
    EXPECT_LT(overlap, 0.95) << "the picture scaled up, not drawn anew";
  }
}

}  // namespace
}  // namespace numchart
