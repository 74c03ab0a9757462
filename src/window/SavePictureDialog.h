#pragma once

#include <QString>
#include <array>

#include "output/ChartFileWriter.h"

class QFileDialog;
class QWidget;

namespace numchart {

struct SaveFilter {
  const char* text;
  ChartFormat format;
};

// The kinds of file the chart is saved as, in the order the dialog offers them; the first
// is the one offered on opening.
inline constexpr std::array<SaveFilter, 3> kSaveFilters{{
    {"JPEG Image File (*.jpg)", ChartFormat::kJpeg},
    {"PDF (*.pdf)", ChartFormat::kPdf},
    {"SVG (*.svg)", ChartFormat::kSvg},
}};

// The format behind a filter of the dialog; the first filter's for any other text.
ChartFormat SaveFormatOfFilter(const QString& filter);
// The dialog's filter for a format it offers.
QString SaveFilterOf(ChartFormat format);

// The dialog behind "Uloz": Qt's own save dialog (a desktop's native one has no room for the
// preview) with a picture preview beside the file list, the filters above and no question
// before a file is replaced. Under a Slovak locale its cancel button says so too.
QFileDialog* MakeSavePictureDialog(QWidget* parent);

// The dialog behind "Sprava": the same without the preview, for PDF files alone.
QFileDialog* MakeSaveReportDialog(QWidget* parent);

}  // namespace numchart
