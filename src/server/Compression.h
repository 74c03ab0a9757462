#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Answer.h"

namespace numchart {

// Whether an Accept-Encoding header takes gzip: named ("gzip" or "x-gzip") or covered by "*",
// with a quality above zero. A header left out asks for the body as it is.
bool AcceptsGzip(std::optional<std::string_view> acceptEncoding);

// The bytes in the gzip format (RFC 1952).
std::string Gzipped(std::string_view bytes);

// The answer as the client takes it: a page, style sheet, SVG or JSON compressed with gzip
// when the client accepts it, and marked as varying with Accept-Encoding either way. Pictures
// and PDF are compressed already and go as they are.
Answer ForClient(Answer answer, std::optional<std::string_view> acceptEncoding);

}  // namespace numchart
