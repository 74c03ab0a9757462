#pragma once

#include <string>
#include <utility>
#include <vector>

namespace numchart {

// One HTTP answer as the site makes it; the server adds the headers every answer carries.
struct Answer {
  int status = 200;
  std::string mediaType = "text/html; charset=utf-8";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace numchart
