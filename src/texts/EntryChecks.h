#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texts/TextEntry.h"

namespace numchart {

// The limits of an entry, in Unicode code points.
inline constexpr std::size_t kMaxValueLength = 100;
inline constexpr std::size_t kMaxTitleLength = 100;
inline constexpr std::size_t kMaxTextLength = 4000;
inline constexpr std::size_t kMaxHeaderLineLength = 100;

// The text with each CR LF read as one line feed, as an entry keeps it.
std::string WithLineFeeds(std::string_view text);

// What is wrong with an entry, one Slovak message a fault ("Neznamy kluc vykladu: xyz!"),
// none for a good one: a key texts are not written for, a value, title or text that is not
// UTF-8 or too long, a control character (the text may hold line feeds and tabs).
std::vector<std::string> EntryProblems(const TextEntry& entry);

// What is wrong with a line of the practitioner's header on the report (a name, a contact),
// one Slovak message a fault: not UTF-8, too long, a control character.
std::vector<std::string> HeaderLineProblems(std::string_view line);

}  // namespace numchart
