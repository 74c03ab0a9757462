/*
 * Works out where the form opens so its whole outer frame fits the available area of the screen
 * under its wanted place, or of the primary screen.
 */
#include "window/FormPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "window/FormControls.h"

namespace numchart {
namespace {

int PlaceAlong(int wanted, int length, int first, int extent) {
  // Clamps to the last start that still fits; with wanted 1500, length 400, first 0 and extent
  // 1366 this gives 966, and a length over the extent gives first.
  return std::max(first, std::min(wanted, first + extent - length));
}

}  // namespace

QPoint PlaceWhole(QPoint wanted, QSize outer, const QRect& available) {
  return {PlaceAlong(wanted.x(), outer.width(), available.left(), available.width()),
          PlaceAlong(wanted.y(), outer.height(), available.top(), available.height())};
}

QPoint FormPositionOnScreen() {
  const QScreen* screen = QGuiApplication::screenAt(kFormPosition);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // With no screen at all, the wanted place is kept as it is.
  if (screen == nullptr) return kFormPosition;
  return PlaceWhole(kFormPosition, kFormOuterSize, screen->availableGeometry());
}

}  // namespace numchart
