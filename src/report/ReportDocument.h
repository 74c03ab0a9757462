#pragma once

#include <QSizeF>
#include <QTextDocument>
#include <memory>
#include <span>

#include "texts/TextMatching.h"

class QPaintDevice;

namespace numchart {

// The report's part after the chart: the heading "Vyklad", then for each interpretation in
// order its heading, its title when it has one and its text, paragraph by paragraph, all as
// plain text (never markup). Laid out by Qt's text layout for the device on pages of
// pageSize device pixels: lines wrap at word boundaries (anywhere in a word wider than the
// page), left to right whatever the text's first letter, and a heading that would stand at a
// page's foot without the first lines of its text starts the next page.
std::unique_ptr<QTextDocument> InterpretationsDocument(
    std::span<const Interpretation> interpretations, QPaintDevice& device, const QSizeF& pageSize);

}  // namespace numchart
