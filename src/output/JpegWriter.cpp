#include "output/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// After <cstdio>: jpeglib.h uses FILE without including anything.
#include <jpeglib.h>

#include "output/WholeFileWriter.h"

namespace numchart {
namespace {

constexpr int kQuality = 90;

// How the rows of a picture reach libjpeg.
struct PixelLayout {
  J_COLOR_SPACE colourSpace;
  int components;
};

constexpr PixelLayout kRgb888{JCS_RGB, 3};
// QImage::Format_RGB32 holds 0xffRRGGBB in each 32-bit word: in memory B, G, R, unused on a
// little-endian machine. libjpeg-turbo reads such rows itself, with the same conversion to
// YCbCr as from RGB, so the file is the same without a copy of the picture in RGB888.
constexpr PixelLayout kRgb32{Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB, 4};

struct ErrorManager {
  jpeg_error_mgr base;  // first, so the pointer libjpeg hands back leads here
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOutOfLibjpeg(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  cinfo->err->format_message(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

struct FreeDeleter {
  void operator()(unsigned char* memory) const { std::free(memory); }
};

// A libjpeg error longjmps back into this function, so nothing here may need a destructor.
bool CompressJpeg(jpeg_compress_struct& cinfo, ErrorManager& errors, const QImage& rgb,
                  PixelLayout layout, unsigned char** buffer, unsigned long* size) {
  if (setjmp(errors.jump) != 0) return false;
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, buffer, size);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = layout.components;
  cinfo.in_color_space = layout.colourSpace;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, kQuality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Rows are fed one by one because QImage pads them; libjpeg only reads them.
    auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  return true;
}

}  // namespace

std::vector<unsigned char> EncodeJpeg(const QImage& image) {
  const bool direct = image.format() == QImage::Format_RGB32;
  const QImage rgb = direct ? image : image.convertToFormat(QImage::Format_RGB888);
  ErrorManager errors{};
  jpeg_compress_struct cinfo{};
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOutOfLibjpeg;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool compressed =
      CompressJpeg(cinfo, errors, rgb, direct ? kRgb32 : kRgb888, &buffer, &size);
  jpeg_destroy_compress(&cinfo);
  const std::unique_ptr<unsigned char, FreeDeleter> owned(buffer);
  if (!compressed) throw JpegError(errors.message);
  return {buffer, buffer + size};
}

void SaveJpegFile(const QImage& image, const std::filesystem::path& target,
                  const WholeFileOptions& options) {
  std::vector<unsigned char> bytes;
  try {
    bytes = EncodeJpeg(image);
  } catch (const JpegError& error) {
    throw FileError(FileErrorText(target, "zapisat", error.what()));
  }
  WriteWholeFile(target, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, options);
}

}  // namespace numchart
