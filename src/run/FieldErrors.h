#pragma once

#include <stdexcept>

namespace numchart {

// A date field holds more than digits: the front end asked for a chart it cannot describe
// (the command line's usage error, a refused batch row or web request).
class MalformedField : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The texts cannot go to a run at all (a character windows-1250 cannot hold).
class RefusedInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace numchart
