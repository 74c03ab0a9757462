/*
 * Folds text for search: case folding, canonical decomposition and removal of non-spacing marks,
 * then plain spellings for letters that do not decompose. SearchWords splits the folded text into
 * words, and SearchTextOf joins four folded parts of a person.
 */
#include "register/SearchFolding.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace numchart {
namespace {

// Letters of windows-1250 that have no decomposition into a base letter and a mark.
constexpr std::array<std::pair<char16_t, const char16_t*>, 3> kUndecomposedLetters{{
    {u'ł', u"l"},
    {u'đ', u"d"},
    {u'ß', u"ss"},
}};

QString Folded(const QString& text) {
  QString folded;
  for (const QChar c : text.toCaseFolded().normalized(QString::NormalizationForm_D)) {
    // Decomposition splits "š" into "s" and a caron; dropping the mark leaves "s".
    if (c.category() == QChar::Mark_NonSpacing) continue;
    folded += c;
  }
  // Runs after case folding, so only the lower-case forms need entries.
  for (const auto& [letter, plain] : kUndecomposedLetters) {
    folded.replace(QChar(letter), QString::fromUtf16(plain));
  }
  return folded;
}

QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

std::string FoldedForSearch(std::string_view utf8) { return Folded(FromUtf8(utf8)).toStdString(); }

std::vector<std::string> SearchWords(std::string_view utf8) {
  std::vector<std::string> words;
  // simplified collapses runs of whitespace, line breaks included, so a text of blanks gives no
  // words.
  for (const QString& word : Folded(FromUtf8(utf8)).simplified().split(u' ', Qt::SkipEmptyParts)) {
    words.push_back(word.toStdString());
  }
  return words;
}

std::string SearchTextOf(const PersonEntry& entry) {
  const FieldTexts& texts = entry.texts;
  std::string text;
  for (const std::string* part : {&texts.name, &texts.birthSurname, &texts.place, &entry.note}) {
    // Each part ends with a line break even when it is empty, so every part keeps its own line.
    text += FoldedForSearch(*part) + '\n';
  }
  return text;
}

}  // namespace numchart
