#pragma once

#include <QFont>
#include <QString>

namespace numchart {

// The faces of the client report. Each is named outright, so that fontconfig cannot put a face
// without the Slovak letters in its place: Liberation Serif for the texts, Liberation Sans for
// the rest. Sizes in points, so that the printer and the PDF show them alike.
enum class ReportFace {
  kSection,  // "Vyklad"
  kHeading,  // "<caption>: <value>"
  kTitle,    // an entry's title
  kText,     // an entry's text
  kSmall,    // the practitioner's header, the page numbers
};

QFont ReportFont(ReportFace face);

// The mark that stands for a character the report's fonts cannot draw.
inline constexpr char16_t kMissingGlyphMark = u'\u25A1';

// The text as the font can draw it: every character it has no glyph for (an emoji, a
// right-to-left mark, a script the face does not cover) replaced by kMissingGlyphMark, so
// nothing is left out unseen. Blanks, tabs and line breaks are kept.
QString Drawable(const QString& text, const QFont& font);

}  // namespace numchart
