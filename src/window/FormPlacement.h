#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace numchart {

// Where a window of the outer size opens: at the wanted place, moved just enough to be
// whole inside the screen's available area; a window larger than the area keeps its top
// left corner inside it.
QPoint PlaceWhole(QPoint wanted, QSize outer, const QRect& available);

// The form's place on the screen it opens on (a small netbook screen, a scaled laptop).
QPoint FormPositionOnScreen();

}  // namespace numchart
