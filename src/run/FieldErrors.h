#pragma once

#include <stdexcept>

namespace numchart {

// The fields cannot make a chart; the message says which field and why. Front ends that
// show every refusal alike catch this.
class FieldRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A date field holds more than digits: the front end asked for a chart it cannot describe
// (the command line's usage error, a refused batch row or web request).
class MalformedField : public FieldRefusal {
 public:
  using FieldRefusal::FieldRefusal;
};

// The texts cannot go to a run at all (a character windows-1250 cannot hold).
class RefusedInput : public FieldRefusal {
 public:
  using FieldRefusal::FieldRefusal;
};

}  // namespace numchart
