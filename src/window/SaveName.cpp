/*
 * Only the fourth-last character is checked, so "a.png" stays as it is while "photo.jpeg" still
 * gets the format's extension.
 */
#include "window/SaveName.h"

namespace numchart {

QString SaveNameWithExtension(const QString& chosen, ChartFormat format) {
  const qsizetype length = chosen.size();
  if (length >= 4 && chosen.at(length - 4) == u'.') return chosen;
  return chosen + u'.' + QString::fromLatin1(ExtensionOf(format));
}

}  // namespace numchart
