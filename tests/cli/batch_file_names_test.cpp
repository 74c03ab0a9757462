/*
 * Checks the chart file names of a batch. ChartFileName joins the zero-padded row number, a dash
 * and NamePart's text, then the extension. The cases expect separators, dots and letters with no
 * plain ASCII form to be dropped, and accented letters to lose their marks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/BatchFileNames.h"

namespace numchart {
namespace {

const std::string kVeryLongName = [] {
  std::string name;
  // Forty copies of a six-letter word and a space make 280 characters, so the name part must be
  // cut; the expected part is 60 characters and ends mid-word.
  for (int i = 0; i < 40; ++i) name += "Ondrej ";
  return name;
}();

TEST(BatchFileNamesTest, NamesAreSafeAndReadable) {
  const struct {
    std::string name;
    const char* file;
  } cases[] = {
      {"jan novak", "0001-jan-novak.jpg"},
      {"../../etc", "0001-etc.jpg"},
      {"../../etc/passwd x", "0001-etc-passwd-x.jpg"},
      {".hidden", "0001-hidden.jpg"},
      {"\xC4\xBD"
       "ubo \xC5\xA0\xC5\xA5"
       "astn\xC3\xBD",
       "0001-lubo-stastny.jpg"},  // Ľubo Šťastný
      {"\xC5\x81"
       "ucja Stra\xC3\x9F"
       "e",
       "0001-lucja-strasse.jpg"},  // Łucja Straße
      {"", "0001.jpg"},
      {" / \\ : * ? ", "0001.jpg"},
      {"jan \xE4\xB8\xAD", "0001-jan.jpg"},  // 中 has no letters to give
      {"C:\\Users\\jan", "0001-c-users-jan.jpg"},
      {kVeryLongName, "0001-ondrej-ondrej-ondrej-ondrej-ondrej-ondrej-ondrej-ondrej-ondr.jpg"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChartFileName(1, 4, c.name, "jpg"), c.file) << c.name;
  }
}

TEST(BatchFileNamesTest, NamePartsStayInsideTheDirectory) {
  const std::string names[] = {"../..", "..", ".", "/", "a/../../b", "~root", "-x-", kVeryLongName};
  const std::filesystem::path directory = "/out";
  for (const std::string& name : names) {
    const std::string part = NamePart(name);
    EXPECT_LE(part.size(), kMaximumNamePart) << name;
    EXPECT_EQ(part.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos)
        << part;
    EXPECT_FALSE(part.starts_with('-') || part.ends_with('-')) << part;
    const std::filesystem::path file = directory / ChartFileName(7, 4, name, "pdf");
    // Normalising the joined path must leave it directly under /out, so no name can climb out of
    // the directory or reach a subdirectory.
    EXPECT_EQ(file.lexically_normal().parent_path(), directory) << file;
  }
}

TEST(BatchFileNamesTest, RowNumbersTakeAsManyDigitsAsAsked) {
  // The width is a minimum: 12 at width 4 gives 0012, and 12345 fills width 5 exactly.
  EXPECT_EQ(ChartFileName(12, 4, "a b", "png"), "0012-a-b.png");
  EXPECT_EQ(ChartFileName(12345, 5, "a b", "png"), "12345-a-b.png");
  EXPECT_EQ(ChartFileName(7, 5, "a b", "png"), "00007-a-b.png");
}

}  // namespace
}  // namespace numchart
