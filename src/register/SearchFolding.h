#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "register/Person.h"

namespace numchart {

// The text folded for search: lower case, diacritics dropped ("Šťastná" becomes "stastna").
std::string FoldedForSearch(std::string_view utf8);

// The folded words of a search text; none when it holds only blanks (everyone matches).
std::vector<std::string> SearchWords(std::string_view utf8);

// What a person is found by: the folded name, birth surname, place and note, one a line, so
// a word never matches across two of them. The name comes first, so the texts sort by it.
std::string SearchTextOf(const PersonEntry& entry);

}  // namespace numchart
