#include "window/PicturePreview.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace numchart {

PicturePreview::PicturePreview(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("PicturePreview"));
  setFixedSize(kSize);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setAlignment(Qt::AlignCenter);
}

void PicturePreview::ShowFile(const QString& path) {
  const QImage picture = ReadPreviewPicture(path, contentsRect().size());
  if (picture.isNull()) {
    clear();
  } else {
    setPixmap(QPixmap::fromImage(picture));
  }
}

QImage ReadPreviewPicture(const QString& path, QSize box) {
  // Reading a pipe or a device would hang the dialog.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
  QImageReader reader(path);
  reader.setAutoTransform(true);
  // A JPEG decodes straight to the small size, which keeps large photographs quick.
  const QSize size = reader.size();
  const bool larger = size.width() > box.width() || size.height() > box.height();
  if (size.isValid() && larger) {
    reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  }
  const QImage picture = reader.read();
  if (picture.width() <= box.width() && picture.height() <= box.height()) return picture;
  return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace numchart
