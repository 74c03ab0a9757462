#pragma once

#include <QImage>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace numchart {

// libjpeg refused the picture (empty, or too large for a JPEG frame). The text is libjpeg's
// own reason.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The picture as a baseline JPEG, quality 90, three colour components. Throws JpegError.
std::vector<unsigned char> EncodeJpeg(const QImage& image);

// Writes the picture as a JPEG file. The file appears whole or not at all: it is written
// beside the target under a hidden name and then renamed over it, so a failure leaves an
// existing target as it was. The new file gets the permissions a plainly created file would.
// Throws FileError (declared in records/RecordFiles.h) naming the target.
void SaveJpegFile(const QImage& image, const std::filesystem::path& target);

}  // namespace numchart
