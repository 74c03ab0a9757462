/*
 * Escapes UTF-8 text for markup byte by byte. Multi-byte sequences pass through untouched, because
 * none of their bytes matches an escaped character.
 */
#include "records/MarkupText.h"

namespace numchart {

std::string MarkupEscaped(std::string_view utf8) {
  std::string escaped;
  escaped.reserve(utf8.size());
  for (const char character : utf8) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

std::string XmlCharacterData(std::string_view utf8) {
  std::string kept;
  kept.reserve(utf8.size());
  for (const char character : utf8) {
    const auto byte = static_cast<unsigned char>(character);
    // Line feeds and carriage returns are dropped too, while bytes at 0x80 and above are kept. The
    // filtering is done before the escaping.
    if (byte >= 0x20 || character == '\t') kept += character;
  }
  return MarkupEscaped(kept);
}

}  // namespace numchart
