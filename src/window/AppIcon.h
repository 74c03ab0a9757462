#pragma once

#include <QIcon>

namespace numchart {

// The program's icon: the installed theme icon, else the copy built into the program,
// so the window has its icon also when it runs from the build tree.
QIcon AppIcon();

}  // namespace numchart
