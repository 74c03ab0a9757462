#include "output/PngWriter.h"

#include <png.h>

#include <QBuffer>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <optional>
#include <vector>

namespace numchart {
namespace {

// zlib's level 3 makes a chart 8 KB in about a third of the time its default level 6 takes
// for 7 KB; filters only cost time on a palette picture.
constexpr int kCompressionLevel = 3;
constexpr std::size_t kMaxPaletteSize = 256;

using Palette = std::vector<QRgb>;

// The colours of an RGB32 picture in the order they first come; nothing when it has too
// many for a palette. Most pixels repeat the one before, which costs one comparison.
std::optional<Palette> PaletteOf(const QImage& rgb) {
  Palette palette{rgb.pixel(0, 0)};
  QRgb last = palette.front();
  const int width = rgb.width();
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (row[x] == last) continue;
      last = row[x];
      if (std::find(palette.begin(), palette.end(), last) != palette.end()) continue;
      if (palette.size() == kMaxPaletteSize) return std::nullopt;
      palette.push_back(last);
    }
  }
  return palette;
}

int BitsPerPixel(const Palette& palette) {
  for (const int bits : {1, 2, 4}) {
    if (palette.size() <= (std::size_t{1} << bits)) return bits;
  }
  return 8;
}

struct PaletteRows {
  const QImage& rgb;
  const Palette& palette;
  int bits;
};

// One row as palette indices, packed from the highest bits of each byte down. Everything
// the loop reads is local: a store through a byte pointer would make the compiler read again
// whatever it cannot prove untouched.
void PackRow(const PaletteRows& rows, int y, std::vector<png_byte>& packed) {
  const auto* row = reinterpret_cast<const QRgb*>(rows.rgb.constScanLine(y));
  const QRgb* const colours = rows.palette.data();
  const QRgb* const coloursEnd = colours + rows.palette.size();
  const int bits = rows.bits;
  const int width = rows.rgb.width();
  QRgb last = *colours;
  unsigned index = 0;
  unsigned byte = 0;
  int filled = 0;
  png_byte* out = packed.data();
  for (int x = 0; x < width; ++x) {
    if (row[x] != last) {
      last = row[x];
      index = static_cast<unsigned>(std::find(colours, coloursEnd, last) - colours);
    }
    byte = byte << bits | index;
    filled += bits;
    if (filled == 8) {
      *out++ = static_cast<png_byte>(byte);
      byte = 0;
      filled = 0;
    }
  }
  if (filled != 0) *out = static_cast<png_byte>(byte << (8 - filled));
}

void Append(png_structp png, png_bytep data, png_size_t size) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A libpng error longjmps back into this function, so nothing here may need a destructor.
bool CompressPng(png_structp png, png_infop info, const PaletteRows& rows,
                 const std::array<png_color, kMaxPaletteSize>& colours,
                 std::vector<png_byte>& packed) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(rows.rgb.width()),
               static_cast<png_uint_32>(rows.rgb.height()), rows.bits, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours.data(), static_cast<int>(rows.palette.size()));
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  // Every index comes from the palette itself; libpng's check of each costs a sixth of the
  // writing.
  png_set_check_for_invalid_index(png, 0);
  png_write_info(png, info);
  for (int y = 0; y < rows.rgb.height(); ++y) {
    PackRow(rows, y, packed);
    png_write_row(png, packed.data());
  }
  png_write_end(png, info);
  return true;
}

QByteArray PalettePng(const QImage& rgb, const Palette& palette) {
  const PaletteRows rows{rgb, palette, BitsPerPixel(palette)};
  std::array<png_color, kMaxPaletteSize> colours{};
  std::transform(palette.begin(), palette.end(), colours.begin(), [](QRgb colour) {
    return png_color{static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                     static_cast<png_byte>(qBlue(colour))};
  });
  std::vector<png_byte> packed(static_cast<std::size_t>((rgb.width() * rows.bits + 7) / 8));
  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &bytes, &Append, nullptr);
    written = CompressPng(png, info, rows, colours, packed);
  }
  png_destroy_write_struct(&png, &info);
  return written ? bytes : QByteArray();
}

QByteArray TrueColourPng(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

QByteArray EncodePng(const QImage& picture) {
  if (picture.format() != QImage::Format_RGB32 || picture.isNull()) return TrueColourPng(picture);
  const std::optional<Palette> palette = PaletteOf(picture);
  return palette ? PalettePng(picture, *palette) : TrueColourPng(picture);
}

}  // namespace numchart
