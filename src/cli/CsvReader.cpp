/*
 * Splits CSV text into records with one scanner that moves a single position through the text.
 * Records reads record after record, and Record collects fields until a line break. Field reads a
 * plain field up to the next comma or line break, or hands over to QuotedField at an opening
 * quote; QuotedField calls Field again for any text after the closing quote.
 */
#include "cli/CsvReader.h"

#include <cstddef>

#include "cli/CsvWriter.h"

namespace numchart {
namespace {

class CsvScanner {
 public:
  explicit CsvScanner(std::string_view text) : text_(text) {}

  std::vector<CsvRecord> Records() {
    while (position_ < text_.size()) {
      CsvRecord record = Record();
      // A blank line reads as one empty field and is dropped. A line holding only "," reads as two
      // empty fields and is kept.
      const bool emptyLine = record.size() == 1 && record.front().empty();
      if (!emptyLine) records_.push_back(std::move(record));
    }
    return std::move(records_);
  }

 private:
  // One record, with the line break that ends it.
  CsvRecord Record() {
    CsvRecord record;
    for (;;) {
      record.push_back(Field());
      // Text that ends without a line break still ends its last record here.
      if (position_ >= text_.size()) return record;
      const char separator = text_[position_++];
      if (separator == ',') continue;
      // CR LF is consumed as one break; a lone CR or a lone LF also ends the record.
      if (separator == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
      return record;
    }
  }

  std::string Field() {
    if (position_ < text_.size() && text_[position_] == '"') return QuotedField();
    const std::size_t end = text_.find_first_of(",\r\n", position_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    std::string field(text_.substr(position_, stop - position_));
    position_ = stop;
    return field;
  }

  // Text after the closing quote, up to the next separator, is kept as it stands.
  std::string QuotedField() {
    const std::size_t opening = position_++;
    std::string field;
    for (;;) {
      const std::size_t quote = text_.find('"', position_);
      if (quote == std::string_view::npos) throw CsvError(UnterminatedMessage(opening));
      field.append(text_.substr(position_, quote - position_));
      position_ = quote + 1;
      // A doubled quote adds one quote and scanning goes on inside the quoted field.
      if (position_ < text_.size() && text_[position_] == '"') {
        field += '"';
        ++position_;
        continue;
      }
      // Text after the closing quote is read as a plain field and joined on, so "ab"cd becomes
      // abcd.
      return field + Field();
    }
  }

  // Lines are counted by LF only, starting from 1, up to the opening quote.
  std::string UnterminatedMessage(std::size_t opening) const {
    std::size_t line = 1;
    for (std::size_t i = 0; i < opening; ++i) line += text_[i] == '\n' ? 1 : 0;
    return "Uvodzovky otvorene na riadku " + std::to_string(line) + " sa nikde nezatvaraju!";
  }

  std::string_view text_;
  std::size_t position_ = 0;
  std::vector<CsvRecord> records_;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  return CsvScanner(text).Records();
}

}  // namespace numchart
