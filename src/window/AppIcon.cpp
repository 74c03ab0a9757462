/*
 * Builds the window icon: the theme's numchart icon if there is one, else the PNG files built into
 * the program.
 */
#include "window/AppIcon.h"

#include <QDirIterator>
#include <QString>

namespace numchart {

QIcon AppIcon() {
  QIcon builtIn;
  // Every numchart.png found at any depth under the resource directory is added to one icon.
  QDirIterator sizes(QStringLiteral(":/numchart/icons"), {QStringLiteral("numchart.png")},
                     QDir::Files, QDirIterator::Subdirectories);
  while (sizes.hasNext()) {
    builtIn.addFile(sizes.next());
  }
  return QIcon::fromTheme(QStringLiteral("numchart"), builtIn);
}

}  // namespace numchart
