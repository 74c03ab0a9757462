/*
 * Checks the two value outputs of a batch against known results. With --format json, each charted
 * row must get the file a single run writes with --json. --values writes one CSV sheet with a line
 * for each charted row. The local Fields and Lines parse that sheet so each row becomes a map from
 * column name to text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/BatchProcess.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const Person kNoBlank{"1", "1", "2000", "jan", "", "", ""};
// Month 13 still gives a chart, with messages, so row 3 keeps its files.
const Person kLuboMonth13{"07",
                          "13",
                          "1968",
                          "\xC4\xBD"
                          "ubo \xC5\xA0\xC5\xA4"
                          "astn\xC3\xBD",
                          "",
                          "10:30",
                          "Bratislava, SK"};

// One line of RFC 4180 fields.
std::vector<std::string> Fields(const std::string& line) {
  // Parsing starts with one empty field, so an empty line gives one field. A doubled quote inside
  // quotes adds a single quote, so "a ""b""",c gives a "b" and c.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    // Splits only on CRLF, so a bare LF stays inside a line; the trailing CRLF ends the last line
    // without adding an empty one.
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

TEST(BatchValuesTest, JsonIsTheSingleRunsDocument) {
  const fs::path directory = BatchDirectory("json", {kJan, kNoBlank, kLuboMonth13});
  EXPECT_EQ(RunBatch(directory, {"--format", "json"}).status, 3);
  ASSERT_EQ(FilesIn(directory / "out"),
            (std::set<std::string>{"0001-jan-novak.json", "0003-lubo-stastny.json"}));
  std::vector<std::string> single = SingleRunArguments(kLuboMonth13, "unused.png");
  // Drops the last two arguments, --output and its path, to ask for --json instead; month 13 makes
  // this run exit 4.
  single.resize(single.size() - 2);
  single.insert(single.end(), {"--json", "single.json"});
  ASSERT_EQ(RunCliProcess(single).status, 4);
  EXPECT_EQ(ReadWholeFile(directory / "out" / "0003-lubo-stastny.json"),
            ReadWholeFile("single.json"));
}

// One line a row that gave a chart, its values in named columns.
TEST(BatchValuesTest, TheSpreadsheetOfValues) {
  const fs::path directory = BatchDirectory("values", {kJan, kNoBlank, kLuboMonth13});
  EXPECT_EQ(RunBatch(directory, {"--values", (directory / "values.csv").string()}).status, 3);
  const std::string sheet = ReadWholeFile(directory / "values.csv");
  // The sheet starts with the same three bytes as the input CSV, then its header.
  ASSERT_TRUE(sheet.starts_with("\xEF\xBB\xBFrow,file,title,date_stamp,personal_number,"));
  ASSERT_TRUE(sheet.ends_with("\r\n"));
  // Skipping those three bytes leaves the header and the lines for rows 1 and 3; refused row 2 has
  // no line.
  const std::vector<std::string> lines = Lines(sheet.substr(3));
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> header = Fields(lines[0]);
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = Fields(lines[i]);
    // Equal counts show that cells holding commas, such as 9,1 or 4,1,3,3, stayed quoted as one
    // field.
    ASSERT_EQ(cells.size(), header.size()) << lines[i];
    auto& row = rows.emplace_back();
    for (std::size_t c = 0; c < cells.size(); ++c) row[header[c]] = cells[c];
  }
  const std::map<std::string, std::string> jan{
      {"row", "1"},
      {"file", "0001-jan-novak.jpg"},
      {"yearly_vibration", "9,1"},
      {"intimate_number_birth_surname", "2"},
      {"life_cycles_4", "4. od r.2024 - 56r.: 9(27)"},
      {"pinnacles_2", "4"},
      {"year_base", "6(24)"},
      {"challenges", "4,1,3,3"},
      {"grid1_1", "1"},
      {"grid2_1", "111"},
      {"grid2_red_1", "2"},
      {"grid1_column_sums_3", "6(24)"},
      {"grid2_diagonal_sums_2", "2(20)"},
      {"grid4_title", "3. za slobodna"},
      {"grid4_9", "9"},
      {"forecast_1_year", "2025"},
      {"forecast_9_age", "65"},
      {"forecast_9_pinnacle", "9(27)"},
  };
  // operator[] gives an empty text for a column the sheet lacks, so a wrong column name shows up
  // as a mismatch.
  for (const auto& [column, text] : jan) EXPECT_EQ(rows[0][column], text) << column;
  // Without a birth surname its values and its grid are empty cells.
  for (const char* column : {"intimate_number_birth_surname", "grid4_title", "grid4_1"}) {
    EXPECT_EQ(rows[1][column], "") << column;
  }
  // The row column keeps the number from the batch file, not the line's place in the sheet. The
  // title keeps month 13 and drops the day's leading zero.
  EXPECT_EQ(rows[1]["row"], "3");
  EXPECT_EQ(rows[1]["title"],
            "7.13.1968 - \xC4\xBDUBO \xC5\xA0\xC5\xA4"
            "ASTN\xC3\x9D  M.n.: BRATISLAVA, SK");
}

}  // namespace
}  // namespace numchart
