#pragma once

#include <span>
#include <string>
#include <string_view>

namespace numchart {

// The UTF-8 byte-order mark: in front of a CSV file it makes spreadsheet programs read the
// text as UTF-8; ReadCsv drops it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A record as RFC 4180 writes it: the fields joined by commas, ended by CR LF; a field
// holding a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvLine(std::span<const std::string> fields);

}  // namespace numchart
