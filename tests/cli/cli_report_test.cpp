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
    {"Doplnujuci profil: 1(1)", "complementary_profile", "1"},
    {"Karmicky sucet: 7(34)", "karmic_sum", "7"},
    {"Karma: 34", "karma", "34"},
    {"Vonkajsi tarot: 7 - r.1978", "outer_tarot", "7"},
    {"Tarot duse: 7", "soul_tarot", "7"},
    {"Saturnov kriz: 20,8,6", "saturns_cross", "2"},
    {"Saturnov kriz: 20,8,6", "saturns_cross", "8"},
    {"Saturnov kriz: 20,8,6", "saturns_cross", "6"},
    {"Cislo sebarealizacie: 8(7)", "self_realisation", "8"},
    {"Intimne cislo: 8", "intimate_number", "8"},
    {"Kompenzujuce cislo: 7(25)", "compensating_number", "7"},
    {"Cislo sebarealizacie sl.: 2(7)", "self_realisation_birth_surname", "2"},
    {"Intimne cislo sl.: 2", "intimate_number_birth_surname", "2"},
    {"Kompenzujuce cislo sl.: 22(22)", "compensating_number_birth_surname", "22"},
    {"Den narodenia: 5-stvrtok-Jupiter", "weekday", "5-stvrtok-Jupiter"},
    {"Zvieratnik: 7-Ryby(Zajac)-Neptun", "zodiac", "7-Ryby(Zajac)-Neptun"},
    {"Nemenny zivel: voda(-),drevo(-)", "zodiac_element", "voda(-),drevo(-)"},
    {"Cinsky zvieratnik: 9-Opica,zem(+)", "chinese_year", "9-Opica,zem(+)"},
    {"Nemenny zivel: kov(+)", "chinese_year_element", "kov(+)"},
    {"Hodina: nezadana", "hour", "nezadana"},
    {"Nemenny zivel: nezadany", "hour_element", "nezadany"},
    {"Vas strom: Lipa", "tree", "Lipa"},
    {"Vasa raslina: Skorocel", "plant", "Skorocel"},
    {"Detstvo: 3", "childhood", "3"},
    {"Dospievanie: 7", "youth", "7"},
    {"Rozkvet: 6(24)", "maturity", "6"},
    {"Rok premeny: r.1997, 29r.", "year_of_change", "29"},
    {"Rocna vibracia: 9,1", "yearly_vibration", "9,1"},
    {"Tarot rastu: 9,10", "growth_tarot", "9,10"},
    {"1. zivotny cyklus: 1. od r.1997 - 29r.: 1(10)", "life_cycles_1", "1"},
    {"2. zivotny cyklus: 2. od r.2006 - 38r.: 4(31)", "life_cycles_2", "4"},
    {"3. zivotny cyklus: 3. od r.2015 - 47r.: 5", "life_cycles_3", "5"},
    {"4. zivotny cyklus: 4. od r.2024 - 56r.: 9(27)", "life_cycles_4", "9"},
    {"Zaklad mesiaca: 3", "month_base", "3"},
    {"Zaklad dna: 7", "day_base", "7"},
    {"Zaklad roka: 6(24)", "year_base", "6"},
    {"1. vrchol: 1", "pinnacles_1", "1"},
    {"2. vrchol: 4", "pinnacles_2", "4"},
    {"3. vrchol: 5", "pinnacles_3", "5"},
    {"4. vrchol: 9", "pinnacles_4", "9"},
    {"Uskalia: 4,1,3,3", "challenges", "4,1,3,3"},
    {"1. mriezka, cislo 1: 1", "grid1_1", "1"},
    {"1. mriezka, cislo 2: (prazdne)", "grid1_2", ""},
    {"1. mriezka, cislo 3: 3", "grid1_3", "3"},
    {"1. mriezka, cislo 4: (prazdne)", "grid1_4", ""},
    {"1. mriezka, cislo 5: (prazdne)", "grid1_5", ""},
    {"1. mriezka, cislo 6: 6", "grid1_6", "6"},
    {"1. mriezka, cislo 7: 7", "grid1_7", "7"},
    {"1. mriezka, cislo 8: 8", "grid1_8", "8"},
    {"1. mriezka, cislo 9: 9", "grid1_9", "9"},
    {"2. mriezka, cislo 1: 111", "grid2_1", "111"},
    {"2. mriezka, cislo 2: (prazdne)", "grid2_2", ""},
    {"2. mriezka, cislo 3: 33", "grid2_3", "33"},
    {"2. mriezka, cislo 4: 4", "grid2_4", "4"},
    {"2. mriezka, cislo 5: (prazdne)", "grid2_5", ""},
    {"2. mriezka, cislo 6: 66", "grid2_6", "66"},
    {"2. mriezka, cislo 7: 77", "grid2_7", "77"},
    {"2. mriezka, cislo 8: 8", "grid2_8", "8"},
    {"2. mriezka, cislo 9: 9", "grid2_9", "9"},
    {"3. mriezka, cislo 1: 111", "grid3_1", "111"},
    {"3. mriezka, cislo 2: 2", "grid3_2", "2"},
    {"3. mriezka, cislo 3: (prazdne)", "grid3_3", ""},
    {"3. mriezka, cislo 4: 4", "grid3_4", "4"},
    {"3. mriezka, cislo 5: 55", "grid3_5", "55"},
    {"3. mriezka, cislo 6: 6", "grid3_6", "6"},
    {"3. mriezka, cislo 7: (prazdne)", "grid3_7", ""},
    {"3. mriezka, cislo 8: (prazdne)", "grid3_8", ""},
    {"3. mriezka, cislo 9: (prazdne)", "grid3_9", ""},
    {"3. za slobodna, cislo 1: 111", "grid4_1", "111"},
    {"3. za slobodna, cislo 2: 2", "grid4_2", "2"},
    {"3. za slobodna, cislo 3: 3", "grid4_3", "3"},
    {"3. za slobodna, cislo 4: (prazdne)", "grid4_4", ""},
    {"3. za slobodna, cislo 5: 5", "grid4_5", "5"},
    {"3. za slobodna, cislo 6: (prazdne)", "grid4_6", ""},
    {"3. za slobodna, cislo 7: (prazdne)", "grid4_7", ""},
    {"3. za slobodna, cislo 8: (prazdne)", "grid4_8", ""},
    {"3. za slobodna, cislo 9: 9", "grid4_9", "9"},
    {"Prognoza - rocna vibracia (2025): 1", "forecast_yearly_vibration", "1"},
    {"Prognoza - tarot rastu (2025): 10", "forecast_growth_tarot", "10"},
    {"Prognoza - vrchol (2025): 9(27)", "forecast_pinnacle", "9"},
    {"Prognoza - rocna vibracia (2026): 2", "forecast_yearly_vibration", "2"},
    {"Prognoza - tarot rastu (2026): 11", "forecast_growth_tarot", "11"},
    {"Prognoza - vrchol (2026): 9(27)", "forecast_pinnacle", "9"},
    {"Prognoza - rocna vibracia (2027): 3", "forecast_yearly_vibration", "3"},
    {"Prognoza - tarot rastu (2027): 12", "forecast_growth_tarot", "12"},
    {"Prognoza - vrchol (2027): 9(27)", "forecast_pinnacle", "9"},
    {"Prognoza - rocna vibracia (2028): 4", "forecast_yearly_vibration", "4"},
    {"Prognoza - tarot rastu (2028): 13", "forecast_growth_tarot", "13"},
    {"Prognoza - vrchol (2028): 9(27)", "forecast_pinnacle", "9"},
    {"Prognoza - rocna vibracia (2029): 5", "forecast_yearly_vibration", "5"},
    {"Prognoza - tarot rastu (2029): 14", "forecast_growth_tarot", "14"},
    {"Prognoza - vrchol (2029): 9(27)", "forecast_pinnacle", "9"},
    {"Prognoza - rocna vibracia (2030): 6", "forecast_yearly_vibration", "6"},
    {"Prognoza - tarot rastu (2030): 6", "forecast_growth_tarot", "6"},
    {"Prognoza - vrchol (2030): 9(27)", "forecast_pinnacle", "9"},
    {"Prognoza - rocna vibracia (2031): 7", "forecast_yearly_vibration", "7"},
    {"Prognoza - tarot rastu (2031): 7", "forecast_growth_tarot", "7"},
    {"Prognoza - vrchol (2031): 9(27)", "forecast_pinnacle", "9"},
    {"Prognoza - rocna vibracia (2032): 8", "forecast_yearly_vibration", "8"},
    {"Prognoza - tarot rastu (2032): 8", "forecast_growth_tarot", "8"},
    {"Prognoza - vrchol (2032): 9(27)", "forecast_pinnacle", "9"},
    {"Prognoza - rocna vibracia (2033): 9", "forecast_yearly_vibration", "9"},
    {"Prognoza - tarot rastu (2033): 9", "forecast_growth_tarot", "9"},
    {"Prognoza - vrchol (2033): 9(27)", "forecast_pinnacle", "9"},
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
