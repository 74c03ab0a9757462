#include "offscreen/QtStart.h"

#include <iostream>

namespace numchart {
namespace {

// Standard error carries the program's own messages, one a line: Qt's notes about its
// environment stay out of it, its errors do not.
void QtMessagesBelowCriticalDropped(QtMsgType type, const QMessageLogContext&,
                                    const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

}  // namespace

std::unique_ptr<QGuiApplication> StartQt(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QtMessagesBelowCriticalDropped);
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace numchart
