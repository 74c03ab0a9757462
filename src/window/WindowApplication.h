#pragma once

#include <QApplication>

namespace numchart {
namespace detail {

// The arguments QApplication gets: the program's name alone. A base of its own, so that it
// is made before QApplication, which keeps a reference to the count.
struct ProgramNameOnly {
  explicit ProgramNameOnly(char* programName) : values{programName, nullptr} {}
  int count = 1;
  char* values[2];
};

}  // namespace detail

// The window's application object. The window reads no command line: Qt's own options
// (-qwindowtitle, -qwindowgeometry, -reverse, -style...) change nothing. It speaks the
// system's language in Qt's own dialogs and buttons where Qt has a translation.
class WindowApplication : private detail::ProgramNameOnly, public QApplication {
 public:
  // Only the program's name, argv[0], is read.
  WindowApplication(int argc, char** argv);
};

// Installs Qt's own translation (qtbase) for the system locale, when there is one. The
// window's own texts are not translated.
bool InstallQtTranslation(QCoreApplication& application);

}  // namespace numchart
