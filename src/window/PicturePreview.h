#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>

namespace numchart {

// A small picture of the file a person is about to save over or pick: any picture Qt can
// read, scaled to fit; empty for folders and for files that are no picture.
class PicturePreview : public QLabel {
  Q_OBJECT

 public:
  static constexpr QSize kSize{200, 150};  // the chart's proportions

  explicit PicturePreview(QWidget* parent = nullptr);

 public slots:
  void ShowFile(const QString& path);
};

// The picture in the file, scaled down to fit the box; a null image when the path is no
// regular file or holds no picture.
QImage ReadPreviewPicture(const QString& path, QSize box);

}  // namespace numchart
