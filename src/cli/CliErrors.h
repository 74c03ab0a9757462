#pragma once

#include <stdexcept>

#include "run/FieldErrors.h"

namespace numchart {

// Exit statuses of numchart-cli.
enum CliStatus : int {
  kStatusDone = 0,
  kStatusIoError = 1,
  kStatusUsage = 2,
  kStatusRefused = 3,
  kStatusInputMessages = 4,
};

// The command line itself is wrong: the message is followed by the usage text.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace numchart
