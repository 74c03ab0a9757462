#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/FileTestSupport.h"

namespace numchart::testing {

// The text of each page of a PDF as a reader's copy and paste gets it: pdftotext (poppler)
// in reading order, UTF-8. Nothing when pdftotext cannot read the file.
inline std::vector<std::string> PdfPages(const std::filesystem::path& pdf) {
  const std::filesystem::path text = pdf.string() + ".txt";
  const std::string command = "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::string> pages;
  std::string all = ReadWholeFile(text);
  for (std::size_t start = 0, end; (end = all.find('\f', start)) != std::string::npos;
       start = end + 1) {
    pages.push_back(all.substr(start, end - start));
  }
  return pages;
}

// The text with every run of blanks and line breaks made one blank, so that a paragraph can
// be found whatever the lines it was wrapped into.
inline std::string Flattened(std::string_view text) {
  std::string flat;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (!blank) {
      flat += c;
    } else if (!flat.empty() && flat.back() != ' ') {
      flat += ' ';
    }
  }
  if (!flat.empty() && flat.back() == ' ') flat.pop_back();
  return flat;
}

// The lines of a page's text without the empty ones.
inline std::vector<std::string> NonEmptyLines(const std::string& page) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= page.size()) {
    std::size_t end = page.find('\n', start);
    if (end == std::string::npos) end = page.size();
    if (end > start) lines.push_back(page.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace numchart::testing
