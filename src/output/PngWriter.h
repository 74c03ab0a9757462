#pragma once

#include <QByteArray>
#include <QImage>

namespace numchart {

// The picture as a PNG that decodes to the same pixels. A picture of at most 256 colours (a
// chart has three) is written with a palette of its own colours and the fewest bits a pixel
// that hold them, which is smaller and several times faster than true colour; any other
// through QImage in true colour. Empty for a picture that cannot be written (a null one).
QByteArray EncodePng(const QImage& picture);

}  // namespace numchart
