#pragma once

namespace numchart {

// Exit statuses of numchart-cli.
enum CliStatus : int {
  kStatusDone = 0,
  kStatusIoError = 1,
  kStatusUsage = 2,
  kStatusRefused = 3,
  kStatusInputMessages = 4,
};

int RunCli(int argc, char** argv);

}  // namespace numchart
