/*
 * Checks that ReadCsv splits text into records of fields, and that CsvLine's output reads back
 * unchanged. An unclosed quote must raise CsvError naming the line where the quote opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/CsvReader.h"
#include "cli/CsvWriter.h"

namespace numchart {
namespace {

using Records = std::vector<CsvRecord>;

// A lone CR also ends a record, and blank lines give no record. A byte-order mark is dropped only
// at the very start. A quote inside an unquoted field stays as it is, and text after a closing
// quote is appended to the field.
TEST(CsvReaderTest, SplitsRecordsAndFields) {
  const struct {
    const char* what;
    std::string_view text;
    Records records;
  } cases[] = {
      {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"LF, no break at the end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"lone CR", "a\rb", {{"a"}, {"b"}}},
      {"empty fields", ",,\n,x,\n", {{"", "", ""}, {"", "x", ""}}},
      {"empty lines passed over", "a\n\r\n\nb\n\n", {{"a"}, {"b"}}},
      {"comma and line breaks in quotes",
       "\"Bratislava, SK\",\"one\r\ntwo\nthree\"\r\nx,y\r\n",
       {{"Bratislava, SK", "one\r\ntwo\nthree"}, {"x", "y"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\",\"\"\n", {{"say \"hi\"", "\"", ""}}},
      {"quote inside an unquoted field kept", "ab\"c,d\n", {{"ab\"c", "d"}}},
      {"text after a closing quote kept", "\"ab\"c,d\n", {{"abc", "d"}}},
      {"byte-order mark dropped",
       "\xEF\xBB\xBF"
       "day,month\n1,2\n",
       {{"day", "month"}, {"1", "2"}}},
      {"byte-order mark only in front",
       "a,\xEF\xBB\xBF"
       "b\n",
       {{"a",
         "\xEF\xBB\xBF"
         "b"}}},
      {"UTF-8 unchanged",
       "\xC4\xBD"
       "ubo,\xC5\xA0\n",
       {{"\xC4\xBD"
         "ubo",
         "\xC5\xA0"}}},
      {"nothing", "", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadCsv(c.text), c.records) << c.what;
  }
}

// What the writer quotes, the reader takes back unchanged; a plain field stays unquoted.
TEST(CsvReaderTest, ReadsBackWhatTheWriterWrote) {
  // A field with a comma, a quote, CR or LF gets quoted, and each line ends in CRLF.
  const CsvRecord record{"plain", "Bratislava, SK", "say \"hi\"", "one\r\ntwo\nthree\r", "", "x"};
  const std::string line = CsvLine(record);
  EXPECT_EQ(line, "plain,\"Bratislava, SK\",\"say \"\"hi\"\"\",\"one\r\ntwo\nthree\r\",,x\r\n");
  // The leading byte-order mark is dropped, so two written lines read back as exactly two records.
  EXPECT_EQ(ReadCsv(std::string(kUtf8ByteOrderMark) + line + CsvLine(record)),
            Records({record, record}));
}

TEST(CsvReaderTest, AnUnclosedQuoteIsAnErrorNamingItsLine) {
  const struct {
    std::string_view text;
    const char* line;
  } cases[] = {
      {"a,\"b\n", "riadku 1 "},
      {"day\n1\n\"2,3\r\n4\n", "riadku 3 "},
      {"\"ok\"\n\"a\"\"\n", "riadku 2 "},
  };
  for (const auto& c : cases) {
    try {
      ReadCsv(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const CsvError& error) {
      EXPECT_NE(std::string(error.what()).find(c.line), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace numchart
