// The window on a screen of device pixel ratio 2 (see its screen in CMakeLists.txt).
#include <QLabel>
#include <QPixmap>

#include "FormFixture.h"

namespace numchart {
namespace {

using FormScreenRatioTest = FormTest;

// The finished chart is drawn for the screen's pixels, not the picture blown up.
TEST_F(FormScreenRatioTest, TheChartIsDrawnAtTheScreensRatio) {
  ASSERT_EQ(form_->devicePixelRatioF(), 2.0) << "the test's screen has the ratio 2";
  Fill({});
  form_->SpustClick();
  ASSERT_EQ(Runs(), 1);
  const QPixmap shown = Find<QLabel>("Image")->pixmap();
  EXPECT_EQ(shown.devicePixelRatio(), 2.0);
  EXPECT_EQ(shown.width(), 1280);
  EXPECT_EQ(shown.height(), 960);
}

}  // namespace
}  // namespace numchart
