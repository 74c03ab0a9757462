#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>

// After <cstdio>: jpeglib.h uses FILE without including anything.
#include <jpeglib.h>

#include "ChartFixture.h"

namespace numchart::bench {
namespace {

// libjpeg's own encoding of finished RGB888 rows into memory, at the chart's settings.
void EncodeRgb888(const QImage& rgb) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  benchmark::DoNotOptimize(buffer);
  std::free(buffer);
}

// The floor of any chart: nothing that writes the finished picture as JPEG is cheaper.
void BM_JpegFloor(benchmark::State& state) {
  const QImage rgb = FinishedChart().convertToFormat(QImage::Format_RGB888);
  for (auto _ : state) EncodeRgb888(rgb);
}
BENCHMARK(BM_JpegFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
