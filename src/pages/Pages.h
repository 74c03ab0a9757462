#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/FieldTexts.h"

namespace numchart {

// The form with the fields of the field table and their labels, filled in with the texts,
// then the second person's fields under "Partner", filled in with the partner's texts, the
// messages (UTF-8) above it. Posts to /chart. Under it, when the site offers it, the link to
// the offline page (/offline).
std::string FormPage(const FieldTexts& texts, const std::optional<FieldTexts>& partner,
                     const std::vector<std::string>& messages, bool linksOfflinePage);

// A short page for an answer without a chart: a title and one sentence.
std::string MessagePage(std::string_view title, std::string_view text);

}  // namespace numchart
