#pragma once

#include <array>

class QFileDialog;
class QWidget;

namespace numchart {

// The kinds of file the chart is saved as, in the order the dialog offers them.
inline constexpr std::array<const char*, 1> kSaveFilters{
    "JPEG Image File (*.jpg)",
};

// The dialog behind "Uloz": Qt's own save dialog (a desktop's native one has no room for the
// preview) with a picture preview beside the file list, the filters above and no question
// before a file is replaced. Under a Slovak locale its cancel button says so too.
QFileDialog* MakeSavePictureDialog(QWidget* parent);

}  // namespace numchart
