#include "output/ChartSvg.h"

#include <QPainterPath>
#include <QString>
#include <array>
#include <charconv>
#include <string>

#include "chart/VisibleCalls.h"
#include "painting/Background.h"
#include "painting/VectorCanvas.h"
#include "records/Windows1250.h"

namespace numchart {
namespace {

// Liberation Mono first: the font the picture is drawn in; Courier New is its metric twin on
// machines without it.
constexpr std::string_view kTextStyle =
    "font-family=\"Liberation Mono,Courier New,monospace\" font-weight=\"bold\" "
    "font-size=\"12\"";

// The shortest text that reads back as the same number: "23", "0.5".
std::string Number(double value) {
  std::array<char, 32> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

// The text as XML character data: markup escaped, and the control characters XML cannot hold
// (a field may carry them) left out.
std::string XmlText(QString text) {
  text.removeIf([](QChar c) { return c < QLatin1Char(' ') && c != QLatin1Char('\t'); });
  return text.toHtmlEscaped().toStdString();
}

// A path in the shortest commands SVG has for it: straight moves along an axis as h and v,
// everything relative to the point before, a return to the start of a figure as z.
std::string PathData(const QPainterPath& path) {
  std::string data;
  QPointF at;
  QPointF start;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    const QPointF to(element.x, element.y);
    const QPointF step = to - at;
    const bool figureEnds = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
    if (element.isMoveTo()) {
      data += "m" + Number(step.x()) + " " + Number(step.y());
      start = to;
    } else if (to == start && figureEnds) {
      data += "z";
    } else if (step.y() == 0) {
      data += "h" + Number(step.x());
    } else if (step.x() == 0) {
      data += "v" + Number(step.y());
    } else {
      data += "l" + Number(step.x()) + " " + Number(step.y());
    }
    at = to;
  }
  return data;
}

std::string Background() {
  QPainterPath lines;
  for (const QLineF& line : VectorBackground().lines) {
    lines.moveTo(line.p1());
    lines.lineTo(line.p2());
  }
  QPainterPath shapes;
  for (const QPainterPath& shape : VectorBackground().shapes) shapes.addPath(shape);
  // Square ends cover both end pixels of a line, as on the picture.
  return "<path fill=\"none\" stroke=\"#000\" stroke-linecap=\"square\" d=\"" + PathData(lines) +
         "\"/>\n<path fill-rule=\"evenodd\" d=\"" + PathData(shapes) + "\"/>\n";
}

std::string Rect(int left, int top, int width, int height, Color color) {
  return "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
         HexColor(color) + "\"/>\n";
}

// As the vector canvas draws a text: a white cell, then every character placed in its own
// cell at the picture's pitch (renderers that take one text with a list of places, one
// place a character, are too few), black unless the call says otherwise.
std::string Text(const RecordingCanvas::Call& call) {
  const QString characters = QString::fromStdString(Windows1250ToUtf8(call.text));
  const int width = VectorCanvas::kCellWidth * static_cast<int>(call.text.size());
  std::string glyphs;
  const std::string baseline = std::to_string(call.y + PictureTextCell().ascent);
  for (qsizetype i = 0; i < characters.size(); ++i) {
    // A blank, or a control character, is its white cell alone.
    if (characters[i] <= QLatin1Char(' ')) continue;
    glyphs += "<text x=\"" +
              std::to_string(call.x + static_cast<int>(i) * VectorCanvas::kCellWidth) + "\" y=\"" +
              baseline + "\">" + XmlText(QString(characters[i])) + "</text>";
  }
  if (!glyphs.empty() && call.color != kBlack) {
    glyphs = "<g fill=\"" + HexColor(call.color) + "\">" + glyphs + "</g>";
  }
  return Rect(call.x, call.y, width, PictureTextCell().height, kWhite) + glyphs + "\n";
}

std::string Drawing(ChartCalls calls) {
  std::string svg = "<g " + std::string(kTextStyle) + ">\n";
  for (const RecordingCanvas::Call& call :
       VisibleCalls(calls, VectorCanvas::kCellWidth, PictureTextCell().height)) {
    if (call.isText) {
      svg += Text(call);
    } else if (call.right > call.x && call.bottom > call.y) {
      svg += Rect(call.x, call.y, call.right - call.x, call.bottom - call.y, call.color);
    }
  }
  return svg + "</g>\n";
}

}  // namespace

QByteArray ChartSvg(ChartCalls calls) {
  const std::string width = std::to_string(kChartWidth);
  const std::string height = std::to_string(kChartHeight);
  const std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n" +
      "<title>" + XmlText(ChartTitleLine(calls)) + "</title>\n<rect width=\"" + width +
      "\" height=\"" + height + "\" fill=\"#fff\"/>\n" + Background() + Drawing(calls) + "</svg>\n";
  return QByteArray::fromStdString(svg);
}

}  // namespace numchart
