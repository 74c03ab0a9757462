#include "painting/ChartFont.h"

#include <QString>

namespace numchart {

QFont ChartFont() {
  // Named outright: fontconfig would otherwise be free to substitute another face.
  QFont font(QStringLiteral("Liberation Mono"));
  font.setBold(true);
  font.setPixelSize(12);
  // Full hinting rounds the advance to 7 pixels; unhinted 7.1875 would shift centred texts.
  font.setHintingPreference(QFont::PreferFullHinting);
  // Crisp glyphs at this size, and pure colours for the picture.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace numchart
