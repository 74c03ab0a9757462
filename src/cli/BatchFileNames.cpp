#include "cli/BatchFileNames.h"

#include <QString>
#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

namespace numchart {
namespace {

// Letters of windows-1250 that Unicode does not decompose, with what they fold into.
constexpr std::array<std::pair<char16_t, std::string_view>, 3> kUndecomposed{{
    {u'\u0142', "l"},   // ł
    {u'\u0111', "d"},   // đ
    {u'\u00DF', "ss"},  // ß
}};

// What one character of the decomposed, lower-cased name gives the file name; nothing for
// a character outside ASCII letters and digits that does not fold.
std::string AsciiOf(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
    return std::string(1, static_cast<char>(c));
  for (const auto& [letter, ascii] : kUndecomposed) {
    if (letter == c) return std::string(ascii);
  }
  return "";
}

}  // namespace

std::string NamePart(std::string_view utf8Name) {
  // Compatibility decomposition splits a letter from its diacritics, which then fall away
  // with everything else outside ASCII.
  const QString decomposed =
      QString::fromUtf8(utf8Name.data(), static_cast<qsizetype>(utf8Name.size()))
          .normalized(QString::NormalizationForm_KD)
          .toLower();
  std::string part;
  bool pendingHyphen = false;
  for (const QChar character : decomposed) {
    const std::string ascii = AsciiOf(character.unicode());
    if (ascii.empty()) {
      // Marks and letters with nothing to fold into drop out; everything else parts words.
      if (!character.isMark() && !character.isLetterOrNumber()) pendingHyphen = !part.empty();
      continue;
    }
    if (part.size() + (pendingHyphen ? 1 : 0) + ascii.size() > kMaximumNamePart) break;
    if (pendingHyphen) part += '-';
    pendingHyphen = false;
    part += ascii;
  }
  return part;
}

std::string ChartFileName(int rowNumber, int digits, std::string_view utf8Name,
                          std::string_view extension) {
  char number[16];
  std::snprintf(number, sizeof number, "%0*d", digits, rowNumber);
  const std::string namePart = NamePart(utf8Name);
  return std::string(number) + (namePart.empty() ? "" : "-" + namePart) + "." +
         std::string(extension);
}

}  // namespace numchart
