/*
 * Builds each report face from a table row and rewrites text so that every character the font has
 * no glyph for shows as the missing-glyph mark.
 */
#include "report/ReportFonts.h"

#include <QRawFont>
#include <array>

namespace numchart {
namespace {

struct FaceRow {
  const char* family;
  double points;
  bool bold;
  bool italic;
};

// Rows follow the order of ReportFace, since ReportFont indexes this array by the enumerator's
// value: a new or reordered face needs its row here.
constexpr std::array<FaceRow, 5> kFaces{{
    {"Liberation Sans", 16, true, false},
    {"Liberation Sans", 12, true, false},
    {"Liberation Sans", 11, false, true},
    {"Liberation Serif", 11, false, false},
    {"Liberation Sans", 9, false, false},
}};

// Characters that need no glyph of their own: the layout spaces or breaks the text there.
bool IsLayoutCharacter(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\u2028' || c == U'\u2029';
}

}  // namespace

QFont ReportFont(ReportFace face) {
  const FaceRow& spec = kFaces[static_cast<std::size_t>(face)];
  QFont font(QString::fromLatin1(spec.family));
  font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  return font;
}

QString Drawable(const QString& text, const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  QString drawable;
  drawable.reserve(text.size());
  // Walks code points, not UTF-16 units, so an emoji's surrogate pair is tested and replaced as
  // one character.
  for (const char32_t c : text.toUcs4()) {
    if (IsLayoutCharacter(c) || raw.supportsCharacter(c)) {
      drawable += QStringView(QChar::fromUcs4(c));
    } else {
      drawable += QChar(kMissingGlyphMark);
    }
  }
  return drawable;
}

}  // namespace numchart
