#include "window/SaveName.h"

namespace numchart {

QString SaveNameWithExtension(const QString& chosen) {
  const qsizetype length = chosen.size();
  if (length < 4 || chosen.at(length - 4) != u'.') return chosen + QStringLiteral(".jpg");
  return chosen;
}

}  // namespace numchart
