#pragma once

#include <QImage>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "output/WholeFileWriter.h"

namespace numchart {

// libjpeg refused the picture (empty, or too large for a JPEG frame). The text is libjpeg's
// own reason.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The picture as a baseline JPEG, quality 90, three colour components. Throws JpegError.
std::vector<unsigned char> EncodeJpeg(const QImage& image);

// Writes the picture as a JPEG file through the whole-file writer. Throws FileError naming
// the target, with libjpeg's reason when libjpeg refuses the picture.
void SaveJpegFile(const QImage& image, const std::filesystem::path& target,
                  const WholeFileOptions& options = {});

}  // namespace numchart
