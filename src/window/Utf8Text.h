#pragma once

#include <QString>
#include <string_view>

namespace numchart {

// A text of the core in UTF-8 (a document's, a texts file's) as the window shows it.
inline QString Utf8Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace numchart
