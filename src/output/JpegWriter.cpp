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
constexpr int kColourComponents = 3;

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
bool Compress(jpeg_compress_struct& cinfo, ErrorManager& errors, const QImage& rgb,
              unsigned char** buffer, unsigned long* size) {
  if (setjmp(errors.jump) != 0) return false;
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, buffer, size);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = kColourComponents;
  cinfo.in_color_space = JCS_RGB;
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
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  ErrorManager errors{};
  jpeg_compress_struct cinfo{};
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOutOfLibjpeg;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool compressed = Compress(cinfo, errors, rgb, &buffer, &size);
  jpeg_destroy_compress(&cinfo);
  const std::unique_ptr<unsigned char, FreeDeleter> owned(buffer);
  if (!compressed) throw JpegError(errors.message);
  return {buffer, buffer + size};
}

std::vector<unsigned char> EncodeJpegFor(const QImage& image, const std::filesystem::path& target) {
  try {
    return EncodeJpeg(image);
  } catch (const JpegError& error) {
    throw FileError(FileErrorText(target, "zapisat", error.what()));
  }
}

void SaveJpegFile(const QImage& image, const std::filesystem::path& target,
                  const WholeFileOptions& options) {
  const std::vector<unsigned char> bytes = EncodeJpegFor(image, target);
  WriteWholeFile(target, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, options);
}

}  // namespace numchart
