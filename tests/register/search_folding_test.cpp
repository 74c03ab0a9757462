#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "register/SearchFolding.h"

namespace numchart {
namespace {

TEST(SearchFolding, FoldsCaseAndTheDiacriticsOfWindows1250) {
  const std::pair<const char*, const char*> cases[] = {
      {"Novák", "novak"},
      {"Šťastná", "stastna"},
      {"ĽUDOVÍT ŽĎÁR", "ludovit zdar"},
      {"Łódź Đurđević", "lodz durdevic"},
      {"Straße", "strasse"},
      {"Ôöüőű Äěň", "oouou aen"},
      {"14:30 #2", "14:30 #2"},
  };
  for (const auto& [text, folded] : cases) EXPECT_EQ(FoldedForSearch(text), folded) << text;
}

TEST(SearchFolding, SplitsTheSearchTextIntoFoldedWords) {
  EXPECT_EQ(SearchWords("  Ján\tNOVÁK\n "), (std::vector<std::string>{"jan", "novak"}));
  EXPECT_TRUE(SearchWords(" \t ").empty());
}

}  // namespace
}  // namespace numchart
