// Qt's own texts (context menus, the edit field's menu) in German, like the program's.
#pragma once
#include <QString>

class QCoreApplication;

namespace zolt {

// Installs Qt's German translation of its base module from `directory` (Qt's own
// translations by default), whatever the locale. Returns false, and leaves Qt's texts in
// English, when the file is missing or unreadable.
bool LoadQtGermanTexts(QCoreApplication& application, const QString& directory = QString());

}  // namespace zolt
