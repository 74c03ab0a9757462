#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace numchart {

using CsvRecord = std::vector<std::string>;

// The text is not CSV: a quoted field runs to the end of the file.
class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The records of an RFC 4180 text: fields split at commas, records at CR LF, LF or CR,
// a field in double quotes may hold commas, line breaks and doubled quotes. A UTF-8
// byte-order mark in front is dropped and empty lines are passed over. Bytes are kept as
// they are. Throws CsvError.
std::vector<CsvRecord> ReadCsv(std::string_view text);

}  // namespace numchart
