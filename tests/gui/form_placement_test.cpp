/*
 * Checks that the window keeps its designed place unless the available screen area is too small,
 * in which case it moves just enough to fit. PlaceWhole is tested as a pure function over several
 * screen areas, and a fixture test checks the real window on a 1024 x 600 screen.
 */
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <array>

#include "FormFixture.h"
#include "window/FormControls.h"
#include "window/FormPlacement.h"

namespace numchart {
namespace {

// On 1024 x 600 the bottom edge 109+579=688 passes 600, so top becomes 600-579=21 and left 238
// stays. At 800 wide, left becomes 800-683=117. With a panel the top rises to 200, since
// 200+579=779 fits under 900. An area smaller than the window puts it at the area's top-left.
TEST(PlaceWholeTest, TheWindowMovesJustEnoughToBeWhole) {
  struct Case {
    const char* screen;
    QRect available;
    QPoint placed;
  };
  const std::array<Case, 6> kCases{{
      {"a desktop", QRect(0, 0, 1280, 1024), QPoint(238, 109)},
      {"exactly enough", QRect(0, 0, 238 + 683, 109 + 579), QPoint(238, 109)},
      {"a netbook", QRect(0, 0, 1024, 600), QPoint(238, 21)},
      {"narrow and low", QRect(0, 0, 800, 600), QPoint(117, 21)},
      {"a panel on top and at the left", QRect(64, 200, 960, 700), QPoint(238, 200)},
      {"smaller than the window", QRect(10, 20, 640, 480), QPoint(10, 20)},
  }};
  for (const Case& place : kCases) {
    EXPECT_EQ(PlaceWhole(kFormPosition, kFormOuterSize, place.available), place.placed)
        << place.screen;
  }
}

// Run on a 1024 x 600 screen (tests/gui/screens).
using FormPlacementTest = FormTest;

TEST_F(FormPlacementTest, TheWholeWindowIsOnANetbookScreen) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // The test is meaningful only on the expected screen, so a different screen stops it here.
  ASSERT_EQ(available, QRect(0, 0, 1024, 600));
  EXPECT_EQ(form_->frameGeometry(), QRect(QPoint(238, 21), kFormOuterSize));
  EXPECT_TRUE(available.contains(form_->frameGeometry()));
}

}  // namespace
}  // namespace numchart
