#include "svg/ChartSvg.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "chart/BackgroundVectors.h"
#include "chart/ChartLayout.h"
#include "chart/TextCell.h"
#include "chart/VisibleCalls.h"
#include "records/MarkupText.h"
#include "records/Windows1250.h"
#include "svg/SvgPath.h"

namespace numchart {
namespace {

// Liberation Mono first: the font the picture is drawn in; Courier New is its metric twin on
// machines without it.
constexpr std::string_view kTextStyle =
    "font-family=\"Liberation Mono,Courier New,monospace\" font-weight=\"bold\" "
    "font-size=\"12\"";

// Through the centres of the end pixels.
std::vector<PathStep> LineSteps(const std::vector<PixelLine>& lines) {
  std::vector<PathStep> steps;
  for (const PixelLine& line : lines) {
    steps.push_back({true, line.from.x + 0.5, line.from.y + 0.5});
    steps.push_back({false, line.to.x + 0.5, line.to.y + 0.5});
  }
  return steps;
}

std::vector<PathStep> OutlineSteps(const std::vector<std::vector<Outline>>& shapes) {
  std::vector<PathStep> steps;
  for (const std::vector<Outline>& shape : shapes) {
    for (const Outline& outline : shape) {
      steps.push_back({true, double(outline.front().x), double(outline.front().y)});
      for (std::size_t i = 1; i < outline.size(); ++i) {
        steps.push_back({false, double(outline[i].x), double(outline[i].y)});
      }
      steps.push_back({false, double(outline.front().x), double(outline.front().y)});
    }
  }
  return steps;
}

std::string Background() {
  const BackgroundVectors& background = VectorBackground();
  // Square ends cover both end pixels of a line, as on the picture.
  return "<path fill=\"none\" stroke=\"#000\" stroke-linecap=\"square\" d=\"" +
         SvgPathData(LineSteps(background.lines)) + "\"/>\n<path fill-rule=\"evenodd\" d=\"" +
         SvgPathData(OutlineSteps(background.shapes)) + "\"/>\n";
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
  const int width = kTextCell.width * static_cast<int>(call.text.size());
  std::string glyphs;
  const std::string baseline = std::to_string(call.y + kTextCell.ascent);
  for (std::size_t i = 0; i < call.text.size(); ++i) {
    // A blank, or a control character, is its white cell alone.
    if (static_cast<unsigned char>(call.text[i]) <= ' ') continue;
    glyphs += "<text x=\"" + std::to_string(call.x + static_cast<int>(i) * kTextCell.width) +
              "\" y=\"" + baseline + "\">" +
              XmlCharacterData(Windows1250ToUtf8(std::string_view(call.text).substr(i, 1))) +
              "</text>";
  }
  if (!glyphs.empty() && call.color != kBlack) {
    glyphs = "<g fill=\"" + HexColor(call.color) + "\">" + glyphs + "</g>";
  }
  return Rect(call.x, call.y, width, kTextCell.height, kWhite) + glyphs + "\n";
}

std::string Drawing(ChartCalls calls) {
  std::string svg = "<g " + std::string(kTextStyle) + ">\n";
  for (const RecordingCanvas::Call& call : VisibleCalls(calls, kTextCell.width, kTextCell.height)) {
    if (call.isText) {
      svg += Text(call);
    } else if (call.right > call.x && call.bottom > call.y) {
      svg += Rect(call.x, call.y, call.right - call.x, call.bottom - call.y, call.color);
    }
  }
  return svg + "</g>\n";
}

}  // namespace

std::string ChartSvg(ChartCalls calls) {
  const std::string width = std::to_string(kChartWidth);
  const std::string height = std::to_string(kChartHeight);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n" +
         "<title>" + XmlCharacterData(ChartTitleLine(calls)) + "</title>\n<rect width=\"" + width +
         "\" height=\"" + height + "\" fill=\"#fff\"/>\n" + Background() + Drawing(calls) +
         "</svg>\n";
}

}  // namespace numchart
