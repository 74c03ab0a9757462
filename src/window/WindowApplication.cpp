/*
 * Builds the window's QApplication from the program's name alone and loads Qt's own translation
 * for the system locale.
 */
#include "window/WindowApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace numchart {
namespace {

char* ProgramName(int argc, char** argv) {
  static char fallback[] = "numchart";
  // With argc 0 or a null argv[0], the static fallback is used; being static, it stays valid for
  // as long as QApplication holds it.
  return argc > 0 && argv[0] != nullptr ? argv[0] : fallback;
}

}  // namespace

WindowApplication::WindowApplication(int argc, char** argv)
    : detail::ProgramNameOnly(ProgramName(argc, argv)), QApplication(count, values) {
  InstallQtTranslation(*this);
}

bool InstallQtTranslation(QCoreApplication& application) {
  // The translator is parented to the application and deleted at once when no qtbase file for the
  // locale is found.
  auto* translator = new QTranslator(&application);
  const bool loaded =
      translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace numchart
