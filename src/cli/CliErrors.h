#pragma once

#include <stdexcept>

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

// The texts cannot go to a run at all (a character windows-1250 cannot hold).
class RefusedInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace numchart
