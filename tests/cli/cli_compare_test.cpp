/*
 * Runs the command-line program as a child process against one shared person register to check
 * comparisons of two persons: the JSON comparison document, refused compare options, how either
 * person's chart message is passed on, and the drawn outputs in every format. SetUpTestSuite makes
 * a fresh folder and register and adds three persons in loop order; the tests address them as 1, 2
 * and 3. Cli puts that register in front of every call. JsonOf also pins the day and forecast year
 * and reads JSON from standard output, so documents from separate runs compare equal field by
 * field.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliProcess.h"
#include "support/FileTestSupport.h"
#include "support/PdfText.h"

namespace numchart::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// First person, with a birth surname and a whole hour; passing these fields with --partner 2 must
// give the same document as comparing register numbers 1 and 2.
const std::vector<std::string> kNovakAt14{
    "--day",           "7",    "--month", "3",  "--year",  "1968", "--name", "Ján Novák",
    "--birth-surname", "Kráľ", "--hour",  "14", "--place", "Nitra"};
// Second person, whose hour carries minutes; her typed fields with --partner 2 compare her with
// her own register entry.
const std::vector<std::string> kKovacova{"--day",  "22",   "--month", "11",
                                         "--year", "1972", "--name",  "Mária Kováčová",
                                         "--hour", "6:15", "--place", "Košice"};
// A person the register takes whose hour the chart does not: a chart message, no refusal.
const std::vector<std::string> kBadHour{"--day",  "1",     "--month", "2",
                                        "--year", "1990",  "--name",  "Eva Mala",
                                        "--hour", "25:70", "--place", "Zilina"};
// Pins the day the chart is made as of and the forecast year, so documents from separate runs, and
// their forecast lists, match exactly.
const std::vector<std::string> kSameDay{"--today", "2025-03-07", "--forecast-year", "2025"};

// The sum and the difference as the comparison shows them: the digit sum repeated down to one
// digit, the whole number after it in brackets when they differ.
std::string ShownAsGridSum(int value) {
  // Worked example: 34 gives 3+4 = 7, returned as "7(34)"; 99 gives 18 and then 9, returned as
  // "9(99)"; for 0 to 9 the loop never runs and the number stands alone.
  int reduced = value;
  while (reduced > 9) {
    int digits = 0;
    // One pass of digit addition; the outer loop repeats it until a single digit is left.
    for (int rest = reduced; rest > 0; rest /= 10) digits += rest % 10;
    reduced = digits;
  }
  return reduced == value ? std::to_string(value)
                          : std::to_string(reduced) + "(" + std::to_string(value) + ")";
}

// std::stoi reads the digits at the start and stops at the first other character, so "7(34)" gives
// 7; it throws if the text does not begin with a number.
int LeadingNumber(const std::string& value) { return std::stoi(value); }

class CliCompareTest : public ::testing::Test {
 protected:
  // Runs once for each suite built on this fixture, the derived refusal suite too, so each suite
  // gets its own folder named after it. The earlier folder is removed first, so a register left by
  // a previous run cannot shift the persons' numbers. ASSERT_EQ returns from this function at the
  // first refused person, and the persons after it are then never added.
  static void SetUpTestSuite() {
    // One register for the suite, below the test program's private working folder.
    folder_ = new fs::path(fs::current_path() /
                           ::testing::UnitTest::GetInstance()->current_test_suite()->name());
    fs::remove_all(*folder_);
    fs::create_directories(*folder_);
    // Must be set before the loop below, because Cli reads it for the --register option.
    register_ = new std::string((*folder_ / "kartoteka.sqlite").string());
    for (const auto& person : {kNovakAt14, kKovacova, kBadHour}) {
      ASSERT_EQ(Cli(With({"--add-person"}, person)).status, 0);
    }
  }
  // Frees only the two heap values; the folder and register stay on disk.
  static void TearDownTestSuite() {
    delete register_;
    delete folder_;
  }

  // Takes the arguments by value, so the register option can be put at the front without changing
  // the caller's vector.
  static CliOutcome Cli(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--register", *register_});
    return RunCliProcess(arguments);
  }

  static Json JsonOf(const std::vector<std::string>& arguments) {
    // "--json -" sends the document to standard output. EXPECT is used rather than ASSERT because
    // this helper returns a value; if the output is not JSON, Json::parse throws and the test
    // fails there.
    const CliOutcome outcome = Cli(With(With(arguments, kSameDay), {"--json", "-"}));
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return Json::parse(outcome.out);
  }

  // Held as pointers so they can be built in SetUpTestSuite, after gtest knows the suite's name,
  // and kept across every test of the suite.
  static inline fs::path* folder_ = nullptr;
  static inline std::string* register_ = nullptr;
};

TEST_F(CliCompareTest, JsonHoldsBothOwnDocumentsAndWhatTheyGiveSideBySide) {
  // Each person's own single-chart document; the comparison must embed both of them unchanged.
  const std::array<Json, 2> own{JsonOf({"--person", "1"}), JsonOf({"--person", "2"})};
  const Json document = JsonOf({"--compare", "1", "2"});
  ASSERT_EQ(document.at("persons").size(), 2u);
  EXPECT_EQ(document["persons"][0], own[0]);
  EXPECT_EQ(document["persons"][1], own[1]);
  // Typing the first person's fields instead of naming register number 1 must give the identical
  // document.
  EXPECT_EQ(JsonOf(With(kNovakAt14, {"--partner", "2"})), document);

  const Json& comparison = document.at("comparison");
  for (const Json& row : comparison.at("rows")) {
    const std::string key = row.at("key");
    // Only rows that mirror a plain value of the first person are checked here.
    if (!own[0]["values"].contains(key)) continue;  // the nested values are checked in core
    // A value the chart does not show (no birth surname) is "" in the comparison.
    const std::string a = own[0]["values"].value(key, "");
    const std::string b = own[1]["values"].value(key, "");
    EXPECT_EQ(row["values"], Json::array({a, b})) << key;
    EXPECT_EQ(row["same"], a == b) << key;
  }
  // For these four keys the row also carries the sum and the absolute difference of the leading
  // numbers. For example, 7 and 9 give a sum of "7(16)" and a difference of "2".
  for (const std::string key : {"personal_number", "karmic_sum", "karma", "soul_tarot"}) {
    const int a = LeadingNumber(own[0]["values"][key]);
    const int b = LeadingNumber(own[1]["values"][key]);
    // The rows form an array, so a row is found by its "key" field; a missing row stops this test.
    const auto row = std::find_if(comparison["rows"].begin(), comparison["rows"].end(),
                                  [&](const Json& r) { return r["key"] == key; });
    ASSERT_NE(row, comparison["rows"].end()) << key;
    EXPECT_EQ((*row)["sum"], ShownAsGridSum(a + b)) << key;
    EXPECT_EQ((*row)["difference"], ShownAsGridSum(std::abs(a - b))) << key;
  }
  // The combined grid: each digit's copies of both full grids, then both persons' zero marks.
  for (int digit = 1; digit <= 9; ++digit) {
    const std::string d = std::to_string(digit);
    std::vector<std::string> copies, zeros;
    for (const Json& person : own) {
      // grids[1] is the second grid of each person. A "0" mark goes after every copy, so cells
      // ["1","1"] and ["1","0"] combine into ["1","1","1","0"].
      for (const std::string mark : person["values"]["grids"][1]["cells"][d]) {
        (mark == "0" ? zeros : copies).push_back(mark);
      }
    }
    copies.insert(copies.end(), zeros.begin(), zeros.end());
    EXPECT_EQ(comparison["combined_grid"]["cells"][d], Json(copies)) << digit;
  }
  // The comparison covers the same years as the first person's forecast; each year holds one entry
  // per person, in the order of the persons.
  ASSERT_EQ(comparison["forecast"].size(), own[0]["forecast"].size());
  for (std::size_t year = 0; year < comparison["forecast"].size(); ++year) {
    const Json& both = comparison["forecast"][year];
    EXPECT_EQ(both["year"], own[0]["forecast"][year]["year"]);
    for (std::size_t person = 0; person < 2; ++person) {
      EXPECT_EQ(both["ages"][person], own[person]["forecast"][year]["age"]);
      EXPECT_EQ(both["yearly_vibrations"][person],
                own[person]["forecast"][year]["yearly_vibration"]);
      EXPECT_EQ(both["growth_tarots"][person], own[person]["forecast"][year]["growth_tarot"]);
    }
  }
  // Only checks that some interpretation text is present; its content is not checked.
  EXPECT_FALSE(comparison["interpretations"].empty());
}

// Comparing a person with herself gives equal values in every row, and ShownAsGridSum(0) is "0";
// rows that have no difference carry null.
TEST_F(CliCompareTest, APersonComparedWithHerselfIsTheSameEverywhere) {
  const Json document = JsonOf(With(kKovacova, {"--partner", "2"}));
  for (const Json& row : document["comparison"]["rows"]) {
    EXPECT_TRUE(row["same"]) << row["key"];
    if (!row["difference"].is_null()) {
      EXPECT_EQ(row["difference"], "0") << row["key"];
    }
  }
}

// One refused command line: its name labels the test and its JSON target, status is the expected
// exit code, and message must appear in standard error.
struct RefusedCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  const char* message;
};

class CliCompareRefusalTest : public CliCompareTest,
                              public ::testing::WithParamInterface<RefusedCase> {};

// The JSON target lies in the suite's folder and must never appear, which shows the refusal comes
// before any output is written.
TEST_P(CliCompareRefusalTest, SaysWhyAndWritesNothing) {
  const RefusedCase& refused = GetParam();
  const fs::path json = *folder_ / (std::string(refused.name) + ".json");
  const CliOutcome outcome = Cli(With(refused.arguments, {"--json", json.string()}));
  EXPECT_EQ(outcome.status, refused.status) << outcome.err;
  EXPECT_NE(outcome.err.find(refused.message), std::string::npos) << outcome.err;
  EXPECT_FALSE(fs::exists(json));
}

// Exit status 2 is expected for misused options and 3 for well-formed options that name a person
// not in the register or typed fields that are refused. The numbers "2" and "02" count as the same
// person.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliCompareRefusalTest,
    ::testing::Values(
        RefusedCase{"same_id", {"--compare", "2", "02"}, 2, "Porovnat treba dve rozne osoby"},
        RefusedCase{"person_twice",
                    {"--person", "1", "--partner", "1"},
                    2,
                    "Porovnat treba dve rozne osoby"},
        RefusedCase{"unknown_id", {"--compare", "1", "9"}, 3, "Osoba 9 v kartoteke nie je!"},
        RefusedCase{"one_id", {"--compare", "1"}, 2, "Volba --compare berie dve cisla osob!"},
        RefusedCase{"an_option_for_an_id",
                    {"--compare", "1", "--today", "2025-03-07"},
                    2,
                    "Volba --compare berie dve cisla osob!"},
        RefusedCase{"not_an_id", {"--compare", "1", "x"}, 2, "Volba --compare berie cislo osoby!"},
        RefusedCase{"fields_beside_compare",
                    {"--compare", "1", "2", "--day", "3"},
                    2,
                    "Volba --compare sa neda pouzit s volbou --day!"},
        RefusedCase{"one_chart_option",
                    {"--compare", "1", "2", "--records", "r.txt"},
                    2,
                    "Volba --records sa pri porovnani neda pouzit!"},
        RefusedCase{"both_ways",
                    {"--compare", "1", "2", "--partner", "3"},
                    2,
                    "Volby --compare a --partner sa nedaju pouzit spolu!"},
        RefusedCase{"first_person_refused",
                    {"--day", "7", "--month", "13", "--year", "1968", "--partner", "2"},
                    3,
                    "Zadane vstupne udaje su chybne!"}),
    [](const ::testing::TestParamInfo<RefusedCase>& tested) { return tested.param.name; });

// A chart message is not a refusal: the run ends with status 4, as it does for one chart alone.
TEST_F(CliCompareTest, AChartMessageOfEitherPersonIsShownAsForOneChart) {
  const CliOutcome one = Cli(With({"--person", "3"}, kSameDay));
  ASSERT_EQ(one.status, 4) << one.err;
  const CliOutcome asPartner = Cli(With({"--compare", "1", "3"}, kSameDay));
  EXPECT_EQ(asPartner.status, 4);
  // This takes the first line of the single-chart message (all of it if it has no newline), which
  // must appear after "Partner: ".
  EXPECT_NE(asPartner.err.find("Partner: " + one.err.substr(0, one.err.find('\n'))),
            std::string::npos)
      << asPartner.err;
  // With the faulty person first, standard error must equal the single chart's output exactly,
  // with no prefix.
  const CliOutcome asFirst = Cli(With({"--compare", "3", "1"}, kSameDay));
  EXPECT_EQ(asFirst.status, 4);
  EXPECT_EQ(asFirst.err, one.err);
}

TEST_F(CliCompareTest, DrawsTheComparisonAsTextInEveryFormat) {
  const fs::path pdf = *folder_ / "dvaja.pdf", svg = *folder_ / "dvaja.svg",
                 png = *folder_ / "dvaja.png", report = *folder_ / "sprava.pdf";
  // The format follows the file extension; each run must succeed before its file is read.
  for (const fs::path& output : {pdf, svg, png}) {
    const CliOutcome outcome =
        Cli(With({"--compare", "1", "2", "--output", output.string()}, kSameDay));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
  }
  ASSERT_EQ(Cli(With({"--compare", "1", "2", "--report", report.string(), "--practitioner",
                      "Anna Vzorova, tel. 0900 000 000"},
                     kSameDay))
                .status,
            0);
  // The PDF has two sheets: the first with both title lines and the comparison table, the second
  // with the grids and the forecast.
  const std::vector<std::string> sheets = PdfPages(pdf);
  ASSERT_EQ(sheets.size(), 2u);
  for (const char* text : {"7.3.1968 - JÁN NOVÁK", "22.11.1972 - MÁRIA KOVÁČOVÁ"}) {
    EXPECT_NE(sheets[0].find(text), std::string::npos) << text;
    EXPECT_NE(ReadWholeFile(svg).find(text), std::string::npos) << text;
  }
  for (const char* heading :
       {"Mriežky", "Mriežka 1. osoby", "Spoločná mriežka", "Prognóza", "Ročná vibrácia 1."}) {
    EXPECT_NE(sheets[1].find(heading), std::string::npos) << heading;
    // The ">" requires the heading to start the text content of an SVG element, not merely to
    // appear inside an attribute.
    EXPECT_NE(ReadWholeFile(svg).find(std::string(">") + heading), std::string::npos) << heading;
  }
  for (const char* heading : {"Porovnanie", "Súčet", "Osobnostné číslo", "Tarot duše"}) {
    EXPECT_NE(sheets[0].find(heading), std::string::npos) << heading;
  }
  // A PNG file begins with one byte followed by the letters "PNG", so bytes 1 to 3 identify the
  // format.
  EXPECT_EQ(ReadWholeFile(png).substr(1, 3), "PNG");

  const std::vector<std::string> reportPages = PdfPages(report);
  // The report needs more than two pages: the practitioner line on the first page, and the
  // interpretation heading on the third.
  ASSERT_GT(reportPages.size(), 2u);
  EXPECT_NE(reportPages[0].find("Anna Vzorova, tel. 0900 000 000"), std::string::npos);
  EXPECT_NE(Flattened(reportPages[2]).find("Výklad"), std::string::npos);
}

}  // namespace
}  // namespace numchart::testing
