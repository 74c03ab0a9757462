#include "window/AppIcon.h"
#include "window/Form1.h"
#include "window/WindowApplication.h"

int main(int argc, char** argv) {
  numchart::WindowApplication application(argc, argv);
  // Lets docks match the window with the installed .desktop file.
  QGuiApplication::setDesktopFileName("numchart");
  application.setWindowIcon(numchart::AppIcon());
  numchart::Form1 form;
  form.show();
  return application.exec();
}
