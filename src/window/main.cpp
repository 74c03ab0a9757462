#include <QApplication>

#include "window/AppIcon.h"
#include "window/Form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Lets docks match the window with the installed .desktop file.
  QGuiApplication::setDesktopFileName("numchart");
  application.setWindowIcon(numchart::AppIcon());
  numchart::Form1 form;
  form.show();
  return application.exec();
}
