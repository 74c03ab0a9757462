#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "CliProcess.h"

namespace numchart {
namespace {

using testing::ReadWholeFile;
using testing::RunCliProcess;
using testing::ShellQuoted;

constexpr int kChartWidth = 640;
constexpr int kCellWidth = 7;
constexpr int kCellHeight = 14;

struct Input {
  const char* what;
  std::vector<std::string> arguments;
  const char* title;  // the chart's title line, UTF-8
};

const std::vector<Input> kInputs{
    {"worked example",
     {"--day", "7", "--month", "3", "--year", "1968", "--name", "JAN NOVAK", "--birth-surname",
      "KRAL"},
     "7.3.1968 - JAN NOVAK (KRAL)"},
    {"long names",
     {"--day", "29", "--month", "2", "--year", "1988", "--name",
      "MAXIMILIAN WOLFGANGSTEINBERGEROVICH", "--birth-surname", "HOHENZOLLERNOVA", "--hour",
      "23:59", "--place", "BANSKA BYSTRICA PRI HRONE"},
     "29.2.1988 - MAXIMILIAN WOLFGANGSTEINBERGEROVICH (HOHENZOLLERNOVA)  M.n.: BANSKA BYSTRICA "
     "PRI HRONE"},
    {"empty birth surname",
     {"--day", "7", "--month", "3", "--year", "1968", "--name", "JAN NOVAK"},
     "7.3.1968 - JAN NOVAK"},
    {"accented names",
     {"--day", "15", "--month", "11", "--year", "1975", "--name",
      "\xC4\xBD"
      "ubom\xC3\xADr \xC5\xA0\xC5\xA5"
      "astn\xC3\xBD",
      "--birth-surname",
      "\xC4\x8C\xC3\xAD\xC5\xBE"
      "ov\xC3\xA1",
      "--hour", "6", "--place",
      "\xC5\xBD"
      "ilina"},
     "15.11.1975 - \xC4\xBD"
     "UBOM\xC3\x8DR \xC5\xA0\xC5\xA4"
     "ASTN\xC3\x9D (\xC4\x8C\xC3\x8D\xC5\xBD"
     "OV\xC3\x81)  M.n.: \xC5\xBD"
     "ILINA"},
    {"markup in the place",
     {"--day", "7", "--month", "3", "--year", "1968", "--name", "JAN NOVAK", "--birth-surname",
      "KRAL", "--place", "Kosice & <Presov> \"x\""},
     "7.3.1968 - JAN NOVAK (KRAL)  M.n.: KOSICE & <PRESOV> \"X\""},
    {"bad month",
     {"--day", "7", "--month", "13", "--year", "1968", "--name", "JAN NOVAK", "--birth-surname",
      "KRAL"},
     "7.13.1968 - JAN NOVAK (KRAL)"},
};

std::vector<std::string> Arguments(const Input& input, const std::vector<std::string>& more) {
  std::vector<std::string> arguments = input.arguments;
  arguments.insert(arguments.end(), {"--today", "2025-03-07"});
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

void MakeChart(const Input& input, const std::vector<std::string>& more) {
  const auto outcome = RunCliProcess(Arguments(input, more));
  ASSERT_TRUE(outcome.status == 0 || outcome.status == 4) << outcome.err;
}

bool Dark(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 128; }

// The share of the dark pixels of one picture that have a dark pixel of the other within one
// pixel (the eight neighbours and the pixel itself).
double DarkCovered(const QImage& from, const QImage& by) {
  int dark = 0;
  int covered = 0;
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) {
      if (!Dark(from.pixel(x, y))) continue;
      ++dark;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          near = by.valid(x + dx, y + dy) && Dark(by.pixel(x + dx, y + dy));
        }
      }
      covered += near ? 1 : 0;
    }
  }
  return dark == 0 ? 0.0 : static_cast<double>(covered) / dark;
}

std::string Shell(const std::string& command) {
  const int status = std::system((command + " >shell.out 2>&1").c_str());
  EXPECT_EQ(status, 0) << command << "\n" << ReadWholeFile("shell.out");
  return ReadWholeFile("shell.out");
}

// The text of the SVG's title, or the parser's complaint when the file is not well-formed XML.
std::string SvgTitle(const std::string& svg) {
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  std::string title;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement &&
        reader.name() == QStringLiteral("title")) {
      title = reader.readElementText().toStdString();
    }
  }
  if (reader.hasError()) return "not XML: " + reader.errorString().toStdString();
  return title;
}

// The SVG, rasterised at the picture's size, puts its ink where the picture has it.
TEST(CliVectorTest, TheSvgHasThePicturesLayout) {
  for (const Input& input : kInputs) {
    SCOPED_TRACE(input.what);
    MakeChart(input, {"--output", "chart.png"});
    MakeChart(input, {"--output", "chart.svg"});
    Shell("rsvg-convert -w 640 -h 480 -b white -o svg.png chart.svg");
    const QImage picture("chart.png");
    const QImage drawing("svg.png");
    ASSERT_EQ(drawing.size(), picture.size());
    EXPECT_GE(DarkCovered(picture, drawing), 0.9);
    EXPECT_GE(DarkCovered(drawing, picture), 0.9);
    const std::string svg = ReadWholeFile("chart.svg");
    EXPECT_EQ(SvgTitle(svg), input.title);
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "a picture inside the SVG";
  }
}

// A field may carry control characters, which XML cannot hold: the SVG leaves them out.
TEST(CliVectorTest, TheSvgStaysXmlWithControlCharactersInAField) {
  const Input control{
      "control characters",
      {"--day", "7", "--month", "3", "--year", "1968", "--name", "JAN NOVAK", "--place",
       "A\x01"
       "B\x1F"
       "C"},
      ""};
  MakeChart(control, {"--output", "chart.svg"});
  EXPECT_EQ(SvgTitle(ReadWholeFile("chart.svg")), "7.3.1968 - JAN NOVAK  M.n.: ABC");
}

// The captions and the yin-yang are merged outlines, the texts placed character by character
// with no more than the place and the colour: a page can carry the chart inline.
TEST(CliVectorTest, TheSvgIsSmall) {
  const Input accented{"accented worked example",
                       {"--day", "7", "--month", "3", "--year", "1968", "--name",
                        "J\xC3\xA1n Nov\xC3\xA1k", "--birth-surname", "Kr\xC3\xA1\xC4\xBE"},
                       ""};
  MakeChart(accented, {"--output", "chart.svg"});
  EXPECT_LE(ReadWholeFile("chart.svg").size(), 60u * 1024);
}

// A field of pdfinfo's answer, without the blanks that align it.
std::string InfoField(const std::string& info, const std::string& name) {
  const std::size_t start = ("\n" + info).find("\n" + name + ":");
  if (start == std::string::npos) return "";
  const std::size_t value = info.find_first_not_of(' ', start + name.size() + 2);
  return info.substr(value, info.find('\n', value) - value);
}

// pdftotext's layout spaces words by its own measure: runs of blanks become one.
std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (const char c : text) {
    if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
  }
  return squeezed;
}

struct DrawnText {
  QRect cells;
  std::string text;  // as far as it is in sight, without blanks around it
};

// The texts of a draw list that stay in sight: the blanking of the birth-surname areas
// covers the values under "sl." when there is no birth surname.
std::vector<std::string> VisibleTexts(const std::string& drawList) {
  std::vector<DrawnText> texts;
  std::istringstream lines(drawList);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string kind;
    int x = 0, y = 0;
    fields >> kind >> x >> y;
    if (kind == "rect") {
      int right = 0, bottom = 0;
      fields >> right >> bottom;
      const QRect blank(QPoint(x, y), QPoint(right - 1, bottom - 1));
      std::erase_if(texts, [&](const DrawnText& text) { return blank.contains(text.cells); });
      continue;
    }
    const QString text = QString::fromStdString(line.substr(line.rfind('\t') + 1));
    // The chart ends at its right edge, where a long title line is cut off.
    const QString inside = text.left((kChartWidth - x) / kCellWidth);
    texts.push_back({QRect(x, y, kCellWidth * static_cast<int>(text.size()), kCellHeight),
                     inside.trimmed().toStdString()});
  }
  std::vector<std::string> visible;
  for (const DrawnText& text : texts) {
    if (!text.text.empty()) visible.push_back(text.text);
  }
  return visible;
}

TEST(CliVectorTest, ThePdfIsVectorsAndTextOnAnA4Page) {
  for (const Input& input : kInputs) {
    SCOPED_TRACE(input.what);
    MakeChart(input,
              {"--output", "chart.pdf", "--draw-list", "draw-list.tsv", "--label", "label.txt"});
    // The header of the list and nothing under it.
    const std::string images = Shell("pdfimages -list chart.pdf");
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
    const std::string info = Shell("pdfinfo chart.pdf");
    EXPECT_EQ(InfoField(info, "Title"), input.title);
    EXPECT_EQ(InfoField(info, "Creator"), "numchart");
    EXPECT_EQ(InfoField(info, "Pages"), "1");
    EXPECT_EQ(InfoField(info, "Page size"), "595 x 842 pts (A4)");
    const std::string text = Squeezed(Shell("pdftotext -layout chart.pdf -"));
    std::string label = ReadWholeFile("label.txt");
    label.pop_back();
    EXPECT_NE(text.find(label), std::string::npos) << text;
    for (const std::string& drawn : VisibleTexts(ReadWholeFile("draw-list.tsv"))) {
      EXPECT_NE(text.find(Squeezed(drawn)), std::string::npos) << drawn << "\n" << text;
    }
  }
}

TEST(CliVectorTest, OutputNamesTheFormatsItTakes) {
  const auto outcome = RunCliProcess(Arguments(kInputs[0], {"--output", "chart.eps"}));
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.err.find("Volba --output berie subor .jpg, .jpeg, .png, .pdf alebo .svg!"),
            std::string::npos)
      << outcome.err;
}

}  // namespace
}  // namespace numchart
