#include "app/qt_german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zolt {

bool LoadQtGermanTexts(QCoreApplication& application, const QString& directory) {
  const QString where =
      directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : directory;
  // Owned by the application, so it lives as long as the texts it translates.
  auto* translator = new QTranslator(&application);
  if (!translator->load("qtbase_de", where)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace zolt
