#include "app/JpegWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <utility>

// After <cstdio>: jpeglib.h uses FILE without including anything.
#include <jpeglib.h>

#include "records/RecordFiles.h"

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
bool Compress(jpeg_compress_struct& cinfo, ErrorManager& errors, const QImage& rgb,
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

[[noreturn]] void ThrowFileError(const std::filesystem::path& target, const char* what,
                                 const std::string& reason) {
  throw FileError("Subor " + target.string() + " sa neda " + what + ": " + reason + "!");
}

[[noreturn]] void ThrowSystemError(const std::filesystem::path& target, const char* what,
                                   int error) {
  ThrowFileError(target, what, std::strerror(error));
}

std::vector<unsigned char> EncodeForFile(const QImage& image, const std::filesystem::path& target) {
  try {
    return EncodeJpeg(image);
  } catch (const JpegError& error) {
    ThrowFileError(target, "zapisat", error.what());
  }
}

std::string RandomSuffix(std::random_device& random) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string suffix;
  for (auto bits = random(); suffix.size() < 8; bits >>= 4) suffix += kDigits[bits & 0xfu];
  return suffix;
}

// The new content under a hidden name beside the target, so that the final rename stays
// within one file system. Removed again unless it has been renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) : target_(target) { Create(); }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(std::span<const unsigned char> bytes);
  void SyncAndClose();
  void RenameOverTarget();

 private:
  void Create();

  std::filesystem::path target_;
  std::filesystem::path path_;
  int fd_ = -1;
};

void TemporaryFile::Create() {
  constexpr int kAttempts = 100;
  const std::string prefix = "." + target_.filename().string() + ".";
  std::random_device random;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path candidate = target_.parent_path() / (prefix + RandomSuffix(random));
    // Mode 0666 lets the kernel apply the umask and any default ACL, as for a plain new file.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      path_ = std::move(candidate);
      return;
    }
    if (errno != EEXIST) ThrowSystemError(target_, "vytvorit", errno);
  }
  ThrowSystemError(target_, "vytvorit", EEXIST);
}

void TemporaryFile::Write(std::span<const unsigned char> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ThrowSystemError(target_, "zapisat", n < 0 ? errno : ENOSPC);
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
}

void TemporaryFile::SyncAndClose() {
  if (::fsync(fd_) != 0) ThrowSystemError(target_, "zapisat", errno);
  // Some file systems report a failed write only here.
  if (::close(std::exchange(fd_, -1)) != 0) ThrowSystemError(target_, "zapisat", errno);
}

void TemporaryFile::RenameOverTarget() {
  if (::rename(path_.c_str(), target_.c_str()) != 0) ThrowSystemError(target_, "zapisat", errno);
  path_.clear();
}

// Makes the rename itself survive a crash. The new file is in place already, so a failure
// here only weakens that and is not reported.
void SyncDirectoryOf(const std::filesystem::path& target) {
  const std::filesystem::path directory =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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
  const bool compressed = Compress(cinfo, errors, rgb, direct ? kRgb32 : kRgb888, &buffer, &size);
  jpeg_destroy_compress(&cinfo);
  const std::unique_ptr<unsigned char, FreeDeleter> owned(buffer);
  if (!compressed) throw JpegError(errors.message);
  return {buffer, buffer + size};
}

void SaveJpegFile(const QImage& image, const std::filesystem::path& target) {
  const std::vector<unsigned char> bytes = EncodeForFile(image, target);
  TemporaryFile file(target);
  file.Write(bytes);
  file.SyncAndClose();
  file.RenameOverTarget();
  SyncDirectoryOf(target);
}

}  // namespace numchart
