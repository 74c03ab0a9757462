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

// The worked example's birth data with --today fixed, so the report's forecast years, 2025 to 2033
// in the table below, stay the same on every run.
const std::vector<std::string> kReportExample{"--day",           "7",    "--month", "3",
                                              "--year",          "1968", "--name",  "jan novak",
                                              "--birth-surname", "kral", "--today", "2025-03-07"};

// The worked example's texts: its heading, and the key and value of the shipped entry.
struct ExpectedText {
  // Matched against the key and value strings of the entries in data/texts/sk.json; an empty value
  // stands for an empty grid cell, whose heading reads (prázdne).
  const char* heading;
  const char* key;
  const char* value;
};

// Listed in the order the texts must appear. A key may come several times with different values,
// as the three Saturn's cross numbers and the forecast years do. The same key and value may also
// repeat, as forecast_pinnacle 9 does each year, and each repeat must find the entry's text again
// at its own place.
const ExpectedText kWorkedExampleTexts[] = {
    {"Osobnostné číslo: 7-Skusenost", "personal_number", "7"},
    {"Doplňujúci profil: 1(1)", "complementary_profile", "1"},
    {"Karmický súčet: 7(34)", "karmic_sum", "7"},
    {"Karma: 34", "karma", "34"},
    {"Vonkajší tarot: 7 - r.1978", "outer_tarot", "7"},
    {"Tarot duše: 7", "soul_tarot", "7"},
    {"Saturnov kríž: 20,8,6 – číslo 2", "saturns_cross", "2"},
    {"Saturnov kríž: 20,8,6 – číslo 8", "saturns_cross", "8"},
    {"Saturnov kríž: 20,8,6 – číslo 6", "saturns_cross", "6"},
    {"Číslo sebarealizácie: 8(7)", "self_realisation", "8"},
    {"Intímne číslo: 8", "intimate_number", "8"},
    {"Kompenzujúce číslo: 7(25)", "compensating_number", "7"},
    {"Číslo sebarealizácie za slobodna: 2(7)", "self_realisation_birth_surname", "2"},
    {"Intímne číslo za slobodna: 2", "intimate_number_birth_surname", "2"},
    {"Kompenzujúce číslo za slobodna: 22(22)", "compensating_number_birth_surname", "22"},
    {"Deň narodenia: 5-stvrtok-Jupiter", "weekday", "5-stvrtok-Jupiter"},
    {"Zvieratník: 7-Ryby(Zajac)-Neptun", "zodiac", "7-Ryby(Zajac)-Neptun"},
    {"Nemenný živel zvieratníka: voda(-),drevo(-)", "zodiac_element", "voda(-),drevo(-)"},
    {"Čínsky zvieratník: 9-Opica,zem(+)", "chinese_year", "9-Opica,zem(+)"},
    {"Nemenný živel čínskeho roka: kov(+)", "chinese_year_element", "kov(+)"},
    {"Hodina: nezadana", "hour", "nezadana"},
    {"Nemenný živel hodiny: nezadany", "hour_element", "nezadany"},
    {"Váš strom: Lipa", "tree", "Lipa"},
    {"Vaša rastlina: Skorocel", "plant", "Skorocel"},
    {"Detstvo: 3", "childhood", "3"},
    {"Dospievanie: 7", "youth", "7"},
    {"Rozkvet: 6(24)", "maturity", "6"},
    {"Rok premeny: r.1997, 29r.", "year_of_change", "29"},
    {"Ročná vibrácia: 9,1", "yearly_vibration", "9,1"},
    {"Tarot rastu: 9,10", "growth_tarot", "9,10"},
    {"1. životný cyklus: 1. od r.1997 - 29r.: 1(10)", "life_cycles_1", "1"},
    {"2. životný cyklus: 2. od r.2006 - 38r.: 4(31)", "life_cycles_2", "4"},
    {"3. životný cyklus: 3. od r.2015 - 47r.: 5", "life_cycles_3", "5"},
    {"4. životný cyklus: 4. od r.2024 - 56r.: 9(27)", "life_cycles_4", "9"},
    {"Základ mesiaca: 3", "month_base", "3"},
    {"Základ dňa: 7", "day_base", "7"},
    {"Základ roka: 6(24)", "year_base", "6"},
    {"1. vrchol: 1", "pinnacles_1", "1"},
    {"2. vrchol: 4", "pinnacles_2", "4"},
    {"3. vrchol: 5", "pinnacles_3", "5"},
    {"4. vrchol: 9", "pinnacles_4", "9"},
    {"Úskalia: 4,1,3,3", "challenges", "4,1,3,3"},
    {"1. mriežka, číslo 1: 1", "grid1_1", "1"},
    {"1. mriežka, číslo 2: (prázdne)", "grid1_2", ""},
    {"1. mriežka, číslo 3: 3", "grid1_3", "3"},
    {"1. mriežka, číslo 4: (prázdne)", "grid1_4", ""},
    {"1. mriežka, číslo 5: (prázdne)", "grid1_5", ""},
    {"1. mriežka, číslo 6: 6", "grid1_6", "6"},
    {"1. mriežka, číslo 7: 7", "grid1_7", "7"},
    {"1. mriežka, číslo 8: 8", "grid1_8", "8"},
    {"1. mriežka, číslo 9: 9", "grid1_9", "9"},
    {"2. mriežka, číslo 1: 111", "grid2_1", "111"},
    {"2. mriežka, číslo 2: (prázdne)", "grid2_2", ""},
    {"2. mriežka, číslo 3: 33", "grid2_3", "33"},
    {"2. mriežka, číslo 4: 4", "grid2_4", "4"},
    {"2. mriežka, číslo 5: (prázdne)", "grid2_5", ""},
    {"2. mriežka, číslo 6: 66", "grid2_6", "66"},
    {"2. mriežka, číslo 7: 77", "grid2_7", "77"},
    {"2. mriežka, číslo 8: 8", "grid2_8", "8"},
    {"2. mriežka, číslo 9: 9", "grid2_9", "9"},
    {"3. mriežka, číslo 1: 111", "grid3_1", "111"},
    {"3. mriežka, číslo 2: 2", "grid3_2", "2"},
    {"3. mriežka, číslo 3: (prázdne)", "grid3_3", ""},
    {"3. mriežka, číslo 4: 4", "grid3_4", "4"},
    {"3. mriežka, číslo 5: 55", "grid3_5", "55"},
    {"3. mriežka, číslo 6: 6", "grid3_6", "6"},
    {"3. mriežka, číslo 7: (prázdne)", "grid3_7", ""},
    {"3. mriežka, číslo 8: (prázdne)", "grid3_8", ""},
    {"3. mriežka, číslo 9: (prázdne)", "grid3_9", ""},
    {"3. mriežka za slobodna, číslo 1: 111", "grid4_1", "111"},
    {"3. mriežka za slobodna, číslo 2: 2", "grid4_2", "2"},
    {"3. mriežka za slobodna, číslo 3: 3", "grid4_3", "3"},
    {"3. mriežka za slobodna, číslo 4: (prázdne)", "grid4_4", ""},
    {"3. mriežka za slobodna, číslo 5: 5", "grid4_5", "5"},
    {"3. mriežka za slobodna, číslo 6: (prázdne)", "grid4_6", ""},
    {"3. mriežka za slobodna, číslo 7: (prázdne)", "grid4_7", ""},
    {"3. mriežka za slobodna, číslo 8: (prázdne)", "grid4_8", ""},
    {"3. mriežka za slobodna, číslo 9: 9", "grid4_9", "9"},
    {"Prognóza – ročná vibrácia (2025): 1", "forecast_yearly_vibration", "1"},
    {"Prognóza – tarot rastu (2025): 10", "forecast_growth_tarot", "10"},
    {"Prognóza – vrchol (2025): 9(27)", "forecast_pinnacle", "9"},
    {"Prognóza – ročná vibrácia (2026): 2", "forecast_yearly_vibration", "2"},
    {"Prognóza – tarot rastu (2026): 11", "forecast_growth_tarot", "11"},
    {"Prognóza – vrchol (2026): 9(27)", "forecast_pinnacle", "9"},
    {"Prognóza – ročná vibrácia (2027): 3", "forecast_yearly_vibration", "3"},
    {"Prognóza – tarot rastu (2027): 12", "forecast_growth_tarot", "12"},
    {"Prognóza – vrchol (2027): 9(27)", "forecast_pinnacle", "9"},
    {"Prognóza – ročná vibrácia (2028): 4", "forecast_yearly_vibration", "4"},
    {"Prognóza – tarot rastu (2028): 13", "forecast_growth_tarot", "13"},
    {"Prognóza – vrchol (2028): 9(27)", "forecast_pinnacle", "9"},
    {"Prognóza – ročná vibrácia (2029): 5", "forecast_yearly_vibration", "5"},
    {"Prognóza – tarot rastu (2029): 14", "forecast_growth_tarot", "14"},
    {"Prognóza – vrchol (2029): 9(27)", "forecast_pinnacle", "9"},
    {"Prognóza – ročná vibrácia (2030): 6", "forecast_yearly_vibration", "6"},
    {"Prognóza – tarot rastu (2030): 6", "forecast_growth_tarot", "6"},
    {"Prognóza – vrchol (2030): 9(27)", "forecast_pinnacle", "9"},
    {"Prognóza – ročná vibrácia (2031): 7", "forecast_yearly_vibration", "7"},
    {"Prognóza – tarot rastu (2031): 7", "forecast_growth_tarot", "7"},
    {"Prognóza – vrchol (2031): 9(27)", "forecast_pinnacle", "9"},
    {"Prognóza – ročná vibrácia (2032): 8", "forecast_yearly_vibration", "8"},
    {"Prognóza – tarot rastu (2032): 8", "forecast_growth_tarot", "8"},
    {"Prognóza – vrchol (2032): 9(27)", "forecast_pinnacle", "9"},
    {"Prognóza – ročná vibrácia (2033): 9", "forecast_yearly_vibration", "9"},
    {"Prognóza – tarot rastu (2033): 9", "forecast_growth_tarot", "9"},
    {"Prognóza – vrchol (2033): 9(27)", "forecast_pinnacle", "9"},
};

// The text of the pages after the chart's, without their numbers, in one line.
std::string TextsPart(const std::vector<std::string>& pages) {
  // Starts at index 1 to skip the chart page. On each page, the first occurrence of its own number
  // is cut out, so on page index 1 of 4 that is strana 2 z 4, keeping the numbers from breaking
  // the run of texts. The pages are joined with newlines before Flattened makes one line of them.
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
  // Adds --report with the given path; a failed run is recorded with EXPECT, not ASSERT, and the
  // PDF is read anyway.
  const CliOutcome outcome = RunCliProcess(With(arguments, {"--report", report}));
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return PdfPages(report);
}

// The worked example's report holds the texts of its values, each under its heading with its
// title, in the chart's order, the forecast's year by year, and no other text of the set.
TEST(CliReportTest, TheWorkedExampleCarriesItsTextsInOrderAndNoOthers) {
  const std::vector<std::string> pages = ReportPages(kReportExample, "report.pdf");
  ASSERT_GE(pages.size(), 3u);
  // Every page carries its own number out of the page count.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_NE(
        pages[i].find("strana " + std::to_string(i + 1) + " z " + std::to_string(pages.size())),
        std::string::npos)
        << i;
  }
  // The first page holds the chart: its title line and one of its values.
  EXPECT_NE(pages[0].find("7.3.1968 - JAN NOVAK (KRAL)"), std::string::npos);
  EXPECT_NE(pages[0].find("Úskalia: 4,1,3,3"), std::string::npos);
  const std::string texts = TextsPart(pages);
  ASSERT_TRUE(texts.starts_with("Výklad ")) << texts;

  // The texts are read from the shipped data file itself, so the check follows whatever entries it
  // holds.
  const auto shipped = nlohmann::json::parse(
      ReadWholeFile(std::string(NUMCHART_SOURCE_DIR) + "/data/texts/sk.json"));
  // Entries are tracked by their address in the parsed document, so an entry used several times
  // counts once.
  std::set<const nlohmann::json*> used;
  // The search starts after the word Výklad. size() counts UTF-8 bytes, 7 here since ý takes two,
  // so the first part, after the space at byte 7, must start at at + 1 = 8.
  std::size_t at = std::string_view("Výklad").size();
  for (const ExpectedText& expected : kWorkedExampleTexts) {
    SCOPED_TRACE(expected.heading);
    const nlohmann::json* entry = nullptr;
    // The last entry with a matching key and value wins; if none matches, the case fails under its
    // heading's trace.
    for (const auto& candidate : shipped["entries"]) {
      if (candidate["key"] == expected.key && candidate["value"] == expected.value) {
        entry = &candidate;
      }
    }
    ASSERT_NE(entry, nullptr);
    used.insert(entry);
    // Each expected part joins the heading, the entry's title and its flattened text with single
    // spaces.
    const std::string part = std::string(expected.heading) + " " +
                             (*entry)["title"].get<std::string>() + " " +
                             Flattened((*entry)["text"].get<std::string>());
    const std::size_t found = texts.find(part, at);
    ASSERT_NE(found, std::string::npos) << texts.substr(at, 400);
    // Exactly one separator character may lie between the previous part and this one, so an extra
    // or misplaced text fails here; at then moves past the part.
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
  // The three lines must open the first page in the order given, flattened onto one line, with the
  // chart's title after them.
  const std::vector<std::string> header{"--practitioner", "Mgr. Ľubica Šťastná",
                                        "--practitioner", "Hlavná 5, Nitra",
                                        "--practitioner", "tel. 0900 123 456"};
  const std::vector<std::string> pages = ReportPages(With(kReportExample, header), "header.pdf");
  ASSERT_GE(pages.size(), 3u);
  EXPECT_TRUE(Flattened(pages[0]).starts_with(
      "Mgr. Ľubica Šťastná Hlavná 5, Nitra tel. 0900 123 456 7.3.1968 - JAN NOVAK (KRAL)"))
      << pages[0];

  // Appending a fourth --practitioner pair must stop the run with status 2 before any report file
  // is written.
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
  // The add passes no --today; both report runs below pass the same one, so only the source of the
  // birth data differs.
  ASSERT_EQ(
      RunCliProcess(With({"--register", registerPath, "--add-person", "--day", "7", "--month", "3",
                          "--year", "1968", "--name", "jan novak", "--birth-surname", "kral"},
                         {}))
          .status,
      0);
  const std::vector<std::string> byId = ReportPages(
      {"--register", registerPath, "--person", "1", "--today", "2025-03-07"}, "person.pdf");
  EXPECT_GE(byId.size(), 3u);
  // The page texts must match page by page, page numbers included.
  EXPECT_EQ(byId, ReportPages(kReportExample, "fields.pdf"));
}

// --format report writes one report a row, each with its own chart and texts.
TEST(CliReportTest, TheBatchWritesAReportARow) {
  // Two rows: the worked example without hour or place, and a second whose names carry accented
  // letters.
  const auto directory = BatchDirectory(
      "report-batch", {{"7", "3", "1968", "jan novak", "kral", "", ""},
                       {"15", "11", "1975", "Ľubomír Šťastný", "Čížová", "6", "Žilina"}});
  const CliOutcome outcome =
      RunBatch(directory, {"--format", "report", "--practitioner", "Poradňa Slnko"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // FilesIn returns a std::set, so the files come sorted by name; the titles array assumes the
  // first row's file sorts first.
  const std::set<std::string> files = FilesIn(directory / "out");
  ASSERT_EQ(files.size(), 2u);
  const char* titles[] = {"7.3.1968 - JAN NOVAK (KRAL)", "15.11.1975 - ĽUBOMÍR ŠŤASTNÝ"};
  std::size_t row = 0;
  for (const std::string& file : files) {
    const std::vector<std::string> pages = PdfPages(directory / "out" / file);
    ASSERT_GE(pages.size(), 2u) << file;
    EXPECT_TRUE(file.ends_with(".pdf")) << file;
    // Every report opens with the practitioner line and names its own row's person, and page two
    // starts the texts.
    EXPECT_TRUE(pages[0].starts_with("Poradňa Slnko")) << pages[0];
    EXPECT_NE(pages[0].find(titles[row++]), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("Výklad"), std::string::npos);
  }
}

}  // namespace
}  // namespace numchart::testing
