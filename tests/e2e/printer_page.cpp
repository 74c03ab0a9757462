// Writes what QPrinter reports for the default printer when the window prints on it: the
// resolution in dpi and the printable area in device pixels, relative to the paper, as
// "RESOLUTION LEFT TOP WIDTH HEIGHT".
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QRect>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QPrinter printer(QPrinter::HighResolution);
  if (printer.outputFormat() != QPrinter::NativeFormat) {
    std::fputs("printer_page: there is no default printer\n", stderr);
    return 1;
  }
  printer.setPageOrientation(QPageLayout::Portrait);
  const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  std::printf("%d %d %d %d %d\n", printer.resolution(), page.left(), page.top(), page.width(),
              page.height());
  return 0;
}
