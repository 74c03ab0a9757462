#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <algorithm>

#include "window/AppIcon.h"

namespace {

TEST(AppIcon, FallsBackToEveryBuiltInSizeWithoutTheme) {
  QIcon::setThemeSearchPaths({});

  const QIcon icon = numchart::AppIcon();

  ASSERT_FALSE(icon.isNull());
  QList<QSize> sizes = icon.availableSizes();
  std::sort(sizes.begin(), sizes.end(),
            [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
  const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  EXPECT_EQ(sizes, expected);
  // The red centre cell of the grid: the picture is the drawn icon, not an empty one.
  EXPECT_EQ(icon.pixmap(QSize(256, 256)).toImage().pixelColor(128, 176), QColor(0xc8, 0x10, 0x2e));
}

}  // namespace
