// The one place where the program's UTF-8 text becomes Qt's text and back.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace zolt::qt {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace zolt::qt
