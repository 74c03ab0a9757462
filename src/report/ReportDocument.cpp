#include "report/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/InterpretationHeading.h"
#include "report/ReportFonts.h"
#include "texts/TextKeys.h"

namespace numchart {
namespace {

constexpr char kSectionTitle[] = "Výklad";
// Lines of a text that must share the page with its heading.
constexpr int kLinesKeptWithHeading = 2;

// Space around the blocks, in the lines of their own font.
constexpr double kHeadingSpaceAbove = 1.0;
constexpr double kParagraphSpaceBelow = 0.5;

// The blocks of one interpretation that must start on one page.
struct KeptTogether {
  int heading;    // block number of the heading
  int firstText;  // block number of the text's first paragraph (or the last block before it)
};

// The text's paragraphs, split at empty lines; a single line break stays one inside its
// paragraph.
std::vector<QString> Paragraphs(const std::string& text) {
  std::vector<QString> paragraphs;
  const QStringList parts = QString::fromStdString(text).split(QStringLiteral("\n\n"));
  for (QString part : parts) {
    while (part.startsWith(u'\n')) part.remove(0, 1);
    if (part.trimmed().isEmpty()) continue;
    paragraphs.push_back(part.replace(u'\n', QChar::LineSeparator));
  }
  return paragraphs;
}

// In the units of the document's lengths: the layout scales them from the screen's
// resolution to the device's, as it does the fonts' sizes.
double LineHeight(ReportFace face) { return QFontMetricsF(ReportFont(face)).lineSpacing(); }

// Appends a block of the face's font holding the text as plain characters.
void AddBlock(QTextCursor& cursor, ReportFace face, const QString& text, double spaceAbove,
              double spaceBelow, bool first = false) {
  QTextBlockFormat block;
  block.setLayoutDirection(Qt::LeftToRight);
  block.setTopMargin(spaceAbove);
  block.setBottomMargin(spaceBelow);
  QTextCharFormat characters;
  characters.setFont(ReportFont(face));
  if (first) {
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(characters);
  } else {
    cursor.insertBlock(block, characters);
  }
  cursor.insertText(Drawable(text, characters.font()), characters);
}

KeptTogether AddInterpretation(QTextCursor& cursor, const Interpretation& interpretation) {
  const double headingLine = LineHeight(ReportFace::kHeading);
  const double textLine = LineHeight(ReportFace::kText);
  KeptTogether kept{};
  AddBlock(cursor, ReportFace::kHeading,
           QString::fromStdString(InterpretationHeading(interpretation, Wording::kDocument)),
           kHeadingSpaceAbove * headingLine, 0);
  kept.heading = cursor.block().blockNumber();
  if (!interpretation.title.empty()) {
    AddBlock(cursor, ReportFace::kTitle, QString::fromStdString(interpretation.title), 0, 0);
  }
  const int beforeText = cursor.block().blockNumber();
  for (const QString& paragraph : Paragraphs(interpretation.text)) {
    AddBlock(cursor, ReportFace::kText, paragraph, 0, kParagraphSpaceBelow * textLine);
  }
  kept.firstText = std::min(beforeText + 1, cursor.block().blockNumber());
  return kept;
}

// The bottom of the block's n-th line (or its last), in the document's coordinates.
double LineBottom(const QTextBlock& block, int n) {
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) return layout->position().y();
  const QTextLine line = layout->lineAt(std::min(n, layout->lineCount()) - 1);
  return layout->position().y() + line.y() + line.height();
}

// Moves every heading that the layout leaves at a page's foot apart from the first lines of
// its text to the next page. Forward, one heading after another: a page break moves only
// what comes after it, and the layout is renewed before the next heading is measured.
void KeepHeadingsWithTheirTexts(QTextDocument& document, std::span<const KeptTogether> groups) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const double pageHeight = document.pageSize().height();
  const auto pageOf = [&](double y) { return std::floor(y / pageHeight); };
  for (const KeptTogether& group : groups) {
    const QTextBlock heading = document.findBlockByNumber(group.heading);
    const QTextBlock text = document.findBlockByNumber(group.firstText);
    layout->blockBoundingRect(text);  // lays the document out up to the text
    const double top = heading.layout()->position().y();
    const double bottom = LineBottom(text, kLinesKeptWithHeading);
    // A group taller than a page can only start on a page of its own.
    if (pageOf(top) == pageOf(bottom - 1) || bottom - top >= pageHeight) continue;
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(heading).mergeBlockFormat(pageBreak);
  }
}

}  // namespace

std::unique_ptr<QTextDocument> InterpretationsDocument(
    std::span<const Interpretation> interpretations, QPaintDevice& device, const QSizeF& pageSize) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(&device);
  document->setPageSize(pageSize);
  document->setDocumentMargin(0);
  document->setUndoRedoEnabled(false);
  QTextOption wrapping;
  wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  wrapping.setTextDirection(Qt::LeftToRight);
  document->setDefaultTextOption(wrapping);

  QTextCursor cursor(document.get());
  // One layout of the whole text, not one after each block.
  cursor.beginEditBlock();
  AddBlock(cursor, ReportFace::kSection, QString::fromUtf8(kSectionTitle), 0, 0, true);
  std::vector<KeptTogether> groups;
  groups.reserve(interpretations.size());
  for (const Interpretation& interpretation : interpretations) {
    groups.push_back(AddInterpretation(cursor, interpretation));
  }
  // The layout is drawn right after it is made: keeping its shaping saves doing it again.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    block.layout()->setCacheEnabled(true);
  }
  cursor.endEditBlock();
  KeepHeadingsWithTheirTexts(*document, groups);
  return document;
}

}  // namespace numchart
