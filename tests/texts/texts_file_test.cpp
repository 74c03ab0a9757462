/*
 * Tests reading, checking and writing interpretation texts files. ReadTextsFile parses JSON that
 * must have the format "numchart-texts", version 1, an optional language and an entries list, and
 * returns a TextsFileReading of the entries and the problem messages. The cases show that a
 * file-level problem is reported alone, while entry problems are collected for every entry,
 * prefixed with its 1-based position. EntryProblems and HeaderLineProblems check length in code
 * points, control characters and UTF-8. TextsFileJson writes entries in a fixed order that reads
 * back to the same entries and rewrites to the same bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "texts/EntryChecks.h"
#include "texts/TextsFile.h"

namespace numchart {
namespace {

using Problems = std::vector<std::string>;

// Used with two-byte letters so that limits are tested in characters, not bytes: Repeated("á",
// 101) is 202 bytes but 101 characters.
std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A file of the given entries, each one JSON object's text.
std::string FileOf(const std::vector<std::string>& entries) {
  // Entries are joined with ", " and no comma before the first.
  std::string file = R"({"format": "numchart-texts", "version": 1, "entries": [)";
  for (std::size_t i = 0; i < entries.size(); ++i) file += (i ? ", " : "") + entries[i];
  return file + "]}";
}

// The strings are pasted between quotes without escaping, so callers write JSON escapes such as
// "\\n" themselves. An empty title is still written as a property.
std::string EntryJson(const std::string& key, const std::string& value, const std::string& text,
                      const std::string& title = "") {
  return R"({"key": ")" + key + R"(", "value": ")" + value + R"(", "title": ")" + title +
         R"(", "text": ")" + text + R"("})";
}

// A file's bytes and the full list of problems it should produce; the list is compared whole, so
// order and count both matter.
struct Refusal {
  const char* what;
  std::string file;
  Problems problems;
};

TEST(TextsFile, RefusesWhatDoesNotFollowTheFormatNamingEveryBadEntry) {
  const std::string good = EntryJson("personal_number", "7", "Text.");
  // Worked results from the cases: all blanks count as empty, but blanks one byte over
  // kMaxTextsFileBytes report the size instead. The JSON error position is 1-based: "{\"format\":
  // " is 11 bytes and the error is at byte 12. Before the bad byte 0xE1 there are 12 bytes; it is
  // byte 13, and the quote that breaks its sequence is byte 14. A version written as "1" is
  // refused like version 2. A key with a control character is not repeated in its message. A
  // duplicate key and value is reported at the later entry, naming the earlier one.
  const Refusal refusals[] = {
      {"nothing", "", {"Subor vykladu je prazdny!"}},
      {"blanks", " \r\n\t", {"Subor vykladu je prazdny!"}},
      {"too large",
       std::string(kMaxTextsFileBytes + 1, ' '),
       {"Subor vykladu je vacsi ako 10 MB!"}},
      {"not JSON", "{\"format\": ", {"Subor vykladu nie je platny JSON (bajt 12)!"}},
      {"not UTF-8", "{\"format\": \"\xE1\"}", {"Subor vykladu nie je platny JSON (bajt 14)!"}},
      {"an array", "[]", {"Subor vykladu nie je objekt JSON!"}},
      {"no format",
       R"({"version": 1, "entries": []})",
       {"Subor vykladu nema format numchart-texts!"}},
      {"another format",
       R"({"format": "texts", "version": 1, "entries": []})",
       {"Subor vykladu nema format numchart-texts!"}},
      {"another version",
       R"({"format": "numchart-texts", "version": 2, "entries": []})",
       {"Nepodporovana verzia suboru vykladu!"}},
      {"a version as text",
       R"({"format": "numchart-texts", "version": "1", "entries": []})",
       {"Nepodporovana verzia suboru vykladu!"}},
      {"a language that is no tag",
       R"({"format": "numchart-texts", "version": 1, "language": "slovensky jazyk", "entries": []})",
       {"Jazyk suboru vykladu nie je platny!"}},
      {"no entries",
       R"({"format": "numchart-texts", "version": 1})",
       {"Subor vykladu nema zoznam poloziek entries!"}},
      {"entries not a list",
       R"({"format": "numchart-texts", "version": 1, "entries": {}})",
       {"Subor vykladu nema zoznam poloziek entries!"}},
      {"a property more",
       R"({"format": "numchart-texts", "version": 1, "entries": [], "author": "x"})",
       {"Neznama vlastnost suboru vykladu: author!"}},
      {"an entry not an object", FileOf({good, "7"}), {"polozka 2: Polozka nie je objekt!"}},
      {"an entry without its text",
       FileOf({R"({"key": "karma", "value": "34"})"}),
       {"polozka 1: Chyba vlastnost text!"}},
      {"a value that is a number",
       FileOf({R"({"key": "karma", "value": 34, "text": "x"})"}),
       {"polozka 1: Vlastnost value nie je text!"}},
      {"an entry's property more",
       FileOf({R"({"key": "karma", "value": "34", "text": "x", "note": ""})"}),
       {"polozka 1: Neznama vlastnost polozky: note!"}},
      {"an unknown key",
       FileOf({good, EntryJson("xyz", "7", "x")}),
       {"polozka 2: Neznamy kluc vykladu: xyz!"}},
      {"a key no message should repeat",
       FileOf({EntryJson("a\\nb", "7", "x")}),
       {"polozka 1: Neznamy kluc vykladu!"}},
      {"a comparison's key of a grid cell, which no comparison pairs",
       FileOf({EntryJson("pair_grid2_1", "1-1", "x")}),
       {"polozka 1: Neznamy kluc vykladu: pair_grid2_1!"}},
      {"a value of 101 characters",
       FileOf({EntryJson("karma", Repeated("á", 101), "x")}),
       {"polozka 1: Hodnota je dlhsia ako 100 znakov!"}},
      {"a title of 101 characters",
       FileOf({EntryJson("karma", "34", "x", Repeated("ž", 101))}),
       {"polozka 1: Nadpis je dlhsi ako 100 znakov!"}},
      {"a text of 4,001 characters",
       FileOf({EntryJson("karma", "34", Repeated("ľ", 4001))}),
       {"polozka 1: Text je dlhsi ako 4000 znakov!"}},
      {"a bell in a text",
       FileOf({EntryJson("karma", "34", "a\\u0007b")}),
       {"polozka 1: Text obsahuje riadiaci znak!"}},
      {"a lone CR in a text",
       FileOf({EntryJson("karma", "34", "a\\rb")}),
       {"polozka 1: Text obsahuje riadiaci znak!"}},
      {"a C1 control in a text",
       FileOf({EntryJson("karma", "34", "a\\u0085b")}),
       {"polozka 1: Text obsahuje riadiaci znak!"}},
      {"a tab in a title",
       FileOf({EntryJson("karma", "34", "x", "a\\tb")}),
       {"polozka 1: Nadpis obsahuje riadiaci znak!"}},
      {"a line feed in a value",
       FileOf({EntryJson("karma", "3\\n4", "x")}),
       {"polozka 1: Hodnota obsahuje riadiaci znak!"}},
      {"every fault of an entry",
       FileOf({EntryJson("xyz", Repeated("7", 101), "\\u0000")}),
       {"polozka 1: Neznamy kluc vykladu: xyz!", "polozka 1: Hodnota je dlhsia ako 100 znakov!",
        "polozka 1: Text obsahuje riadiaci znak!"}},
      {"the same key and value twice, named at the later",
       FileOf({good, EntryJson("karma", "34", "x"), EntryJson("personal_number", "7", "Iny.")}),
       {"polozka 3: Rovnaky kluc a hodnota ako polozka 1!"}},
      {"every bad entry in order",
       FileOf({EntryJson("xyz", "1", "x"), good, EntryJson("karma", "34", "\\u001b"), good}),
       {"polozka 1: Neznamy kluc vykladu: xyz!", "polozka 3: Text obsahuje riadiaci znak!",
        "polozka 4: Rovnaky kluc a hodnota ako polozka 2!"}},
  };
  for (const Refusal& refusal : refusals) {
    // Only the problems are compared; the parsed entries of a refused file are not checked.
    EXPECT_EQ(ReadTextsFile(refusal.file).problems, refusal.problems) << refusal.what;
  }
}

TEST(TextsFile, TakesEntriesAtTheirLimits) {
  // Exactly 100 value characters, 4000 text characters and 100 title characters are accepted. The
  // second entry has no title at all, and its text holds CR LF and a tab.
  const std::string file =
      FileOf({EntryJson("karma", Repeated("á", 100), Repeated("ľ", 4000), Repeated("ž", 100)),
              R"({"key": "grid2_5", "value": "", "text": "Prvy odsek.\r\n\r\n\tDruhy odsek."})"});
  const TextsFileReading reading = ReadTextsFile(file);
  EXPECT_EQ(reading.problems, Problems{});
  ASSERT_EQ(reading.file.entries.size(), 2u);
  EXPECT_EQ(reading.file.entries[0].text, Repeated("ľ", 4000));
  // The title may be left out; CR LF is read as a line feed.
  EXPECT_EQ(reading.file.entries[1],
            (TextEntry{"grid2_5", "", "", "Prvy odsek.\n\n\tDruhy odsek."}));
  // A file without a language reads it as an empty string.
  EXPECT_EQ(reading.file.language, "");
}

// The sample of a practitioner's file the schema test validates too.
TEST(TextsFile, ReadsAnOwnFile) {
  // Opened in binary mode so the file's bytes, CR LF included, reach ReadTextsFile unchanged.
  std::ifstream file(NUMCHART_TEST_DATA_DIR "/own-texts.json", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const TextsFileReading reading = ReadTextsFile(bytes);
  EXPECT_EQ(reading.problems, Problems{});
  ASSERT_EQ(reading.file.entries.size(), 4u);
  // Markup such as "<script>" is kept as plain text, and a tab inside a text is allowed.
  EXPECT_TRUE(reading.file.entries[0].text.starts_with("Prvý odsek.\n\nDruhý odsek\tso <script>"));
  EXPECT_EQ(reading.file.entries[1], (TextEntry{"grid2_5", "", "", "Prázdne pole päťky."}));
}

// Entries made by a program rather than read from JSON may carry bytes that are not UTF-8.
TEST(EntryChecks, RefusesWhatIsNotUtf8) {
  // EntryProblems names the field whose bytes are not UTF-8: value, title or text.
  EXPECT_EQ(EntryProblems({"karma", "3\xFF", "", "x"}),
            Problems{"Hodnota nie je v kodovani UTF-8!"});
  EXPECT_EQ(EntryProblems({"karma", "34", "\xC3", "x"}),
            Problems{"Nadpis nie je v kodovani UTF-8!"});
  EXPECT_EQ(EntryProblems({"karma", "34", "", "\xED\xA0\x80"}),
            Problems{"Text nie je v kodovani UTF-8!"});
  // A line feed and a tab are allowed in a text, while the same tab in a header line is a control
  // character below.
  EXPECT_EQ(EntryProblems({"karma", "34", "Nadpis", "Ok\n\tdalej"}), Problems{});
}

// A line is measured in code points whatever their bytes, a byte-order mark at its start not
// counted; Unicode's control characters are C0, DEL and C1, nothing else.
TEST(EntryChecks, CountsCodePointsAndFindsControlCharacters) {
  // The three messages a header line can get.
  const Problems tooLong{"Riadok hlavicky je dlhsi ako 100 znakov!"};
  const Problems control{"Riadok hlavicky obsahuje riadiaci znak!"};
  const Problems notUtf8{"Riadok hlavicky nie je v kodovani UTF-8!"};
  const std::string byteOrderMark = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string line;
    Problems problems;
  } cases[] = {
      {"100 letters of two bytes", Repeated("ľ", 100), {}},
      {"101 letters of two bytes", Repeated("ľ", 101), tooLong},
      {"100 characters of four bytes", Repeated("🙂", 100), {}},
      {"a byte-order mark before 100 letters", byteOrderMark + Repeated("a", 100), {}},
      {"a byte-order mark inside 100 letters", "a" + byteOrderMark + Repeated("a", 99), tooLong},
      {"DEL", "a\x7F", control},
      {"a C1 control", "a\xC2\x85", control},
      {"a tab", "a\tb", control},
      {"no-break space and a noncharacter", "a\xC2\xA0\xEF\xBF\xBE", {}},
      {"a sequence cut off by the end", Repeated("a", 200) + "\xE2\x82", notUtf8},
      {"an overlong slash", "\xC0\xAF", notUtf8},
  };
  for (const auto& c : cases) EXPECT_EQ(HeaderLineProblems(c.line), c.problems) << c.what;
}

TEST(TextsFile, WritesWhatItReadsInTheKeysOrderAndReadsWhatItWrites) {
  // Given out of order on purpose. Writing sorts them by key in the text keys' order, then by
  // value as a number: 2, 7-Skusenost, 10.
  const std::vector<TextEntry> entries{
      {"forecast_yearly_vibration", "1", "", "Rok začiatkov."},
      {"personal_number", "10", "Desať", "Desiatka."},
      {"soul_tarot", "7", "Voz", "<script>alert(\"&\")</script>"},
      {"personal_number", "7-Skusenost", "", "Riadok\n\n\tďalší \u200F שלום 🙂"},
      {"personal_number", "2", "Dva", "Dvojka."},
      {"grid2_5", "", "", "Prázdne pole."},
  };
  const std::string written = TextsFileJson(entries, "sk");
  EXPECT_TRUE(written.ends_with("}\n"));
  EXPECT_NE(written.find("\"title\": \"Desať\""), std::string::npos) << "UTF-8, not escapes";
  const TextsFileReading reading = ReadTextsFile(written);
  EXPECT_EQ(reading.problems, Problems{});
  EXPECT_EQ(reading.file.language, "sk");
  const std::vector<TextEntry> inOrder{entries[4], entries[3], entries[1],
                                       entries[2], entries[5], entries[0]};
  EXPECT_EQ(reading.file.entries, inOrder);
  // Writing what was read gives the same bytes, so the written form is stable across a round trip.
  EXPECT_EQ(TextsFileJson(reading.file.entries, "sk"), written);
  // An empty entry list with an empty language still writes a file that reads without problems.
  EXPECT_EQ(ReadTextsFile(TextsFileJson({}, "")).problems, Problems{});
}

}  // namespace
}  // namespace numchart
