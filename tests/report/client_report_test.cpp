#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "offscreen/OffscreenFrontEnd.h"
#include "painting/Background.h"
#include "records/ShortLivedDirectory.h"
#include "report/ClientReport.h"
#include "report/ReportDocument.h"
#include "report/ReportFonts.h"
#include "support/FileTestSupport.h"
#include "support/PdfText.h"
#include "support/RecordingFrontEnd.h"
#include "support/WorkedExampleRun.h"

namespace numchart {
namespace {

constexpr char kChallenges[] = "Uskalia: 4,1,3,3";
constexpr char kMark[] = "\u25A1";

Interpretation OwnText(std::string value, std::string title, std::string text) {
  return {"personal_number", value,       value, std::move(title), std::move(text),
          TextSource::kOwn,  std::nullopt};
}

std::string Word(const std::string& prefix, int number) {
  return prefix + QString::number(number).rightJustified(4, u'0').toStdString();
}

// Words of the prefix numbered from 1, blank-separated: "dom0001 dom0002 ...".
std::string Words(const std::string& prefix, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? " " : "") + Word(prefix, i);
  return text;
}

std::string Flat(const std::vector<std::string>& pages) {
  std::string all;
  for (const std::string& page : pages) all += page + "\n";
  return testing::Flattened(all);
}

// The worked example's chart, run once; each test writes its report with texts of its own.
class ClientReportTest : public testing::WorkedExampleSuite {
 protected:
  // The text of the report's pages.
  static std::vector<std::string> ReportPages(std::span<const Interpretation> texts,
                                              const ReportHeader& header = {}) {
    const QByteArray pdf =
        ClientReportPdf({frontEnd_->Calls(), kChallenges, result_->forecast, texts, header});
    EXPECT_FALSE(pdf.isEmpty());
    testing::WriteTestFile("report.pdf", pdf.toStdString());
    return testing::PdfPages("report.pdf");
  }
};

void ExpectNumberedPages(const std::vector<std::string>& pages) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string number =
        "strana " + std::to_string(i + 1) + " z " + std::to_string(pages.size());
    EXPECT_NE(pages[i].find(number), std::string::npos) << pages[i];
  }
}

// A chart without a text (no own texts, no shipped ones) still gets its page, whole.
TEST_F(ClientReportTest, WithoutTextsTheChartPageStandsAlone) {
  const ChartDrawing chart{frontEnd_->image(), frontEnd_->Calls(), kChallenges, result_->forecast};
  const QByteArray pdf =
      ClientReportPdf(chart, ValuesOfChart(frontEnd_->Calls(), result_->label), TextLibrary{}, {});
  testing::WriteTestFile("report.pdf", pdf.toStdString());
  const std::vector<std::string> pages = testing::PdfPages("report.pdf");
  ASSERT_EQ(pages.size(), 1u);
  for (const char* shown : {"7.3.1968 - JAN NOVAK (KRAL)", "Úskalia: 4,1,3,3", "Prognóza",
                            "Ročná vibrácia", "2033", "strana 1 z 1"}) {
    EXPECT_NE(pages[0].find(shown), std::string::npos) << shown;
  }
  EXPECT_EQ(pages[0].find("Výklad"), std::string::npos);
}

// The header's lines, Slovak letters and all, stand in order above the chart's title line.
TEST_F(ClientReportTest, TheHeaderLinesHeadTheFirstPage) {
  const ReportHeader header{{"Mgr. Ľubica Šťastná", "tel. 0900 123 456", "ľubica@example.sk"}};
  const std::vector<std::string> pages = ReportPages({}, header);
  ASSERT_EQ(pages.size(), 1u);
  const std::string flat = testing::Flattened(pages[0]);
  EXPECT_TRUE(
      flat.starts_with("Mgr. Ľubica Šťastná tel. 0900 123 456 ľubica@example.sk "
                       "7.3.1968 - JAN NOVAK (KRAL)"))
      << flat;
}

// Two texts of 4,000 characters: the second breaks across pages, every word of both comes
// once, in order, none lost at a page's foot nor repeated at the next page's head.
TEST_F(ClientReportTest, ALongTextBreaksAcrossPagesWordByWord) {
  // "čas0001 " is 8 characters: 500 words less the last blank, and a full stop.
  const std::vector<Interpretation> texts{OwnText("1", "Prvý", Words("čas", 500) + "."),
                                          OwnText("2", "Druhý", Words("dom", 500) + ".")};
  ASSERT_EQ(QString::fromStdString(texts[1].text).toUcs4().size(), 4000);
  const std::vector<std::string> pages = ReportPages(texts);
  ASSERT_GE(pages.size(), 3u);
  ExpectNumberedPages(pages);
  const auto pageOf = [&](const std::string& word) {
    return std::ranges::find_if(
               pages,
               [&](const std::string& page) { return page.find(word) != std::string::npos; }) -
           pages.begin();
  };
  EXPECT_LT(pageOf("dom0001 "), pageOf("dom0500."));
  const std::string flat = Flat(pages);
  for (const std::string prefix : {"čas", "dom"}) {
    std::size_t at = 0;
    for (int i = 1; i <= 500; ++i) {
      const std::string word = " " + Word(prefix, i);
      const std::size_t found = flat.find(word, at);
      ASSERT_NE(found, std::string::npos) << word;
      EXPECT_EQ(flat.find(word, found + 1), std::string::npos) << word;
      at = found + 1;
    }
  }
}

// Whatever comes before it, a heading stands on the page of its title and of the first two
// lines of its text: a filler text grows line by line and moves the headings over the pages'
// feet.
TEST_F(ClientReportTest, AHeadingNeverEndsAPage) {
  std::vector<Interpretation> texts;
  for (int i = 1; i <= 16; ++i) {
    const std::string value = std::to_string(i);
    texts.push_back(OwnText(value, "Názov " + value, Words("riadok" + value + "x", 36)));
  }
  int headingsOnTop = 0;
  for (int fillerLines = 0; fillerLines <= 10; ++fillerLines) {
    SCOPED_TRACE(fillerLines);
    std::vector<Interpretation> filled{OwnText("0", "", Words("výplň", 1 + 13 * fillerLines))};
    filled.insert(filled.end(), texts.begin(), texts.end());
    const std::vector<std::string> pages = ReportPages(filled);
    for (std::size_t p = 1; p < pages.size(); ++p) {
      const std::vector<std::string> lines = testing::NonEmptyLines(pages[p]);
      for (std::size_t l = 0; l < lines.size(); ++l) {
        if (!lines[l].starts_with("Osobnostné číslo: ")) continue;
        headingsOnTop += l == 0 ? 1 : 0;
        // The title, two lines of text, the page number.
        EXPECT_LT(l + 4, lines.size()) << pages[p];
      }
    }
  }
  EXPECT_GT(headingsOnTop, 0) << "no heading was moved to a page's head";
}

// Markup, quotes, ampersands, right-to-left marks and emoji are text: shown as typed, or as
// the visible mark where the font has no letter, and the report stays whole.
TEST_F(ClientReportTest, HostileTextsStayPlainText) {
  const std::vector<Interpretation> texts{
      OwnText("<i>7</i>", "<script>alert(\"x\")</script>",
              "Ty & ja \"v úvodzovkách\" <b>tučne</b> a\u200Fb \U0001F600 koniec.\n\n"
              "\u202Eobrátene</p>")};
  const std::vector<std::string> pages = ReportPages(texts);
  ASSERT_EQ(pages.size(), 2u);
  ExpectNumberedPages(pages);
  const std::string flat = testing::Flattened(pages[1]);
  for (const std::string& shown :
       {std::string("Osobnostné číslo: <i>7</i>"), std::string("<script>alert(\"x\")</script>"),
        "Ty & ja \"v úvodzovkách\" <b>tučne</b> a" + std::string(kMark) + "b " + kMark + " koniec.",
        std::string(kMark) + "obrátene</p>"}) {
    EXPECT_NE(flat.find(shown), std::string::npos) << shown << "\n" << flat;
  }
}

TEST(ReportFontsTest, WhatTheFontCannotDrawGetsTheMark) {
  struct Case {
    const char* text;
    const char* drawable;
  };
  const Case cases[] = {
      {"Šťastná ľúbosť, ôsmy", "Šťastná ľúbosť, ôsmy"},
      {"tab\tline\u2028end", "tab\tline\u2028end"},
      {"a\u200Fb", "a\u25A1b"},
      {"\U0001F600!", "\u25A1!"},
      {"\u25A1", "\u25A1"},
  };
  for (const ReportFace face : {ReportFace::kText, ReportFace::kHeading, ReportFace::kSmall}) {
    for (const Case& c : cases) {
      EXPECT_EQ(Drawable(QString::fromUtf8(c.text), ReportFont(face)).toStdString(), c.drawable)
          << c.text;
    }
  }
}

// Every face goes into the document: a reader without Liberation sees the same letters.
TEST_F(ClientReportTest, TheFontsGoIntoTheDocument) {
  ReportPages(std::vector<Interpretation>{OwnText("1", "Názov", "Text.")}, {{"Hlavička"}});
  ASSERT_EQ(std::system("pdffonts report.pdf >fonts.txt"), 0);
  const std::vector<std::string> lines =
      testing::NonEmptyLines(testing::ReadWholeFile("fonts.txt"));
  ASSERT_GE(lines.size(), 3u);
  const std::size_t embedded = lines[0].find("emb");
  std::vector<std::string> faces;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(embedded, 3), "yes") << lines[i];
    faces.push_back(lines[i].substr(0, lines[i].find(' ')));
  }
  std::ranges::sort(faces);
  const std::vector<std::string> expected{"LiberationMono-Bold", "LiberationSans",
                                          "LiberationSans-Bold", "LiberationSans-Italic",
                                          "LiberationSerif"};
  EXPECT_EQ(faces, expected);
}

}  // namespace
}  // namespace numchart
