// numchart-cli's client report as a user asks for it: the worked example with the shipped
// texts, the practitioner's header, a registered person, the batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BatchProcess.h"
#include "CliProcess.h"
#include "support/FileTestSupport.h"
#include "support/PdfText.h"

namespace numchart::testing {
namespace {

const std::vector<std::string> kReportExample{"--day",           "7",    "--month", "3",
                                              "--year",          "1968", "--name",  "jan novak",
                                              "--birth-surname", "kral", "--today", "2025-03-07"};

// The worked example's texts: its heading, and the key and value of the shipped entry.
struct ExpectedText {
  const char* heading;
  const char* key;
  const char* value;
};

const ExpectedText kWorkedExampleTexts[] = {
    {"Osobnostne cislo: 7-Skusenost", "personal_number", "7"},
    {"Tarot duse: 7", "soul_tarot", "7"},
    {"2. mriezka, cislo 1: 111", "grid2_1", "111"},
    {"2. mriezka, cislo 2: (prazdne)", "grid2_2", ""},
    {"2. mriezka, cislo 3: 33", "grid2_3", "33"},
    {"2. mriezka, cislo 4: 4", "grid2_4", "4"},
    {"2. mriezka, cislo 5: (prazdne)", "grid2_5", ""},
    {"2. mriezka, cislo 6: 66", "grid2_6", "66"},
    {"2. mriezka, cislo 7: 77", "grid2_7", "77"},
    {"2. mriezka, cislo 8: 8", "grid2_8", "8"},
    {"2. mriezka, cislo 9: 9", "grid2_9", "9"},
    {"Prognoza - rocna vibracia (2025): 1", "forecast_yearly_vibration", "1"},
    {"Prognoza - rocna vibracia (2026): 2", "forecast_yearly_vibration", "2"},
    {"Prognoza - rocna vibracia (2027): 3", "forecast_yearly_vibration", "3"},
    {"Prognoza - rocna vibracia (2028): 4", "forecast_yearly_vibration", "4"},
    {"Prognoza - rocna vibracia (2029): 5", "forecast_yearly_vibration", "5"},
    {"Prognoza - rocna vibracia (2030): 6", "forecast_yearly_vibration", "6"},
    {"Prognoza - rocna vibracia (2031): 7", "forecast_yearly_vibration", "7"},
    {"Prognoza - rocna vibracia (2032): 8", "forecast_yearly_vibration", "8"},
    {"Prognoza - rocna vibracia (2033): 9", "forecast_yearly_vibration", "9"},
};

// The text of the pages after the chart's, without their numbers, in one line.
std::string TextsPart(const std::vector<std::string>& pages) {
  std::string all;
  for (std::size_t i = 1; i < pages.size(); ++i) {
    std::string page = pages[i];
    const std::string number =
        "strana " + std::to_string(i + 1) + " z " + std::to_string(pages.size());
    const std::size_t at = page.find(number);
    if (at != std::string::npos) page.erase(at, number.size());
    all += page + "\n";
  }
  return Flattened(all);
}

std::vector<std::string> ReportPages(const std::vector<std::string>& arguments,
                                     const std::string& report) {
  const CliOutcome outcome = RunCliProcess(With(arguments, {"--report", report}));
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return PdfPages(report);
}

// The worked example's report holds the texts of its values, each under its heading with its
// title, in the chart's order, the forecast's year by year, and no other text of the set.
TEST(CliReportTest, TheWorkedExampleCarriesItsTextsInOrderAndNoOthers) {
  const std::vector<std::string> pages = ReportPages(kReportExample, "report.pdf");
  ASSERT_GE(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_NE(
        pages[i].find("strana " + std::to_string(i + 1) + " z " + std::to_string(pages.size())),
        std::string::npos)
        << i;
  }
  EXPECT_NE(pages[0].find("7.3.1968 - JAN NOVAK (KRAL)"), std::string::npos);
  EXPECT_NE(pages[0].find("Uskalia: 4,1,3,3"), std::string::npos);
  const std::string texts = TextsPart(pages);
  ASSERT_TRUE(texts.starts_with("Vyklad ")) << texts;

  const auto shipped = nlohmann::json::parse(
      ReadWholeFile(std::string(NUMCHART_SOURCE_DIR) + "/data/texts/sk.json"));
  std::set<const nlohmann::json*> used;
  std::size_t at = std::string_view("Vyklad").size();
  for (const ExpectedText& expected : kWorkedExampleTexts) {
    SCOPED_TRACE(expected.heading);
    const nlohmann::json* entry = nullptr;
    for (const auto& candidate : shipped["entries"]) {
      if (candidate["key"] == expected.key && candidate["value"] == expected.value) {
        entry = &candidate;
      }
    }
    ASSERT_NE(entry, nullptr);
    used.insert(entry);
    const std::string part = std::string(expected.heading) + " " +
                             (*entry)["title"].get<std::string>() + " " +
                             Flattened((*entry)["text"].get<std::string>());
    const std::size_t found = texts.find(part, at);
    ASSERT_NE(found, std::string::npos) << texts.substr(at, 400);
    EXPECT_EQ(found, at + 1) << "something before it: " << texts.substr(at, found - at);
    at = found + part.size();
  }
  EXPECT_EQ(at, texts.size()) << "after the last text: " << texts.substr(at);
  for (const auto& entry : shipped["entries"]) {
    if (used.contains(&entry)) continue;
    EXPECT_EQ(texts.find(Flattened(entry["text"].get<std::string>())), std::string::npos)
        << entry["key"] << " " << entry["value"];
  }
}

// Up to three --practitioner lines head the first page; a fourth is a usage error.
TEST(CliReportTest, ThePractitionersLinesHeadTheReport) {
  const std::vector<std::string> header{"--practitioner", "Mgr. Ľubica Šťastná",
                                        "--practitioner", "Hlavná 5, Nitra",
                                        "--practitioner", "tel. 0900 123 456"};
  const std::vector<std::string> pages = ReportPages(With(kReportExample, header), "header.pdf");
  ASSERT_GE(pages.size(), 3u);
  EXPECT_TRUE(Flattened(pages[0]).starts_with(
      "Mgr. Ľubica Šťastná Hlavná 5, Nitra tel. 0900 123 456 7.3.1968 - JAN NOVAK (KRAL)"))
      << pages[0];

  const CliOutcome fourth = RunCliProcess(
      With(kReportExample, With(header, {"--practitioner", "navyse", "--report", "fourth.pdf"})));
  EXPECT_EQ(fourth.status, 2);
  EXPECT_NE(fourth.err.find("--practitioner sa da zadat najviac 3-krat"), std::string::npos)
      << fourth.err;
  EXPECT_FALSE(std::filesystem::exists("fourth.pdf"));
}

// A registered person's report is the report of the same birth data given as options.
TEST(CliReportTest, APersonInTheRegisterGetsTheSameReport) {
  const std::string registerPath = (FreshTestDirectory() / "kartoteka.sqlite").string();
  ASSERT_EQ(
      RunCliProcess(With({"--register", registerPath, "--add-person", "--day", "7", "--month", "3",
                          "--year", "1968", "--name", "jan novak", "--birth-surname", "kral"},
                         {}))
          .status,
      0);
  const std::vector<std::string> byId = ReportPages(
      {"--register", registerPath, "--person", "1", "--today", "2025-03-07"}, "person.pdf");
  EXPECT_GE(byId.size(), 3u);
  EXPECT_EQ(byId, ReportPages(kReportExample, "fields.pdf"));
}

// --format report writes one report a row, each with its own chart and texts.
TEST(CliReportTest, TheBatchWritesAReportARow) {
  const auto directory = BatchDirectory(
      "report-batch", {{"7", "3", "1968", "jan novak", "kral", "", ""},
                       {"15", "11", "1975", "Ľubomír Šťastný", "Čížová", "6", "Žilina"}});
  const CliOutcome outcome =
      RunBatch(directory, {"--format", "report", "--practitioner", "Poradňa Slnko"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::set<std::string> files = FilesIn(directory / "out");
  ASSERT_EQ(files.size(), 2u);
  const char* titles[] = {"7.3.1968 - JAN NOVAK (KRAL)", "15.11.1975 - ĽUBOMÍR ŠŤASTNÝ"};
  std::size_t row = 0;
  for (const std::string& file : files) {
    const std::vector<std::string> pages = PdfPages(directory / "out" / file);
    ASSERT_GE(pages.size(), 2u) << file;
    EXPECT_TRUE(file.ends_with(".pdf")) << file;
    EXPECT_TRUE(pages[0].starts_with("Poradňa Slnko")) << pages[0];
    EXPECT_NE(pages[0].find(titles[row++]), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("Vyklad"), std::string::npos);
  }
}

}  // namespace
}  // namespace numchart::testing
