#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/FileTestSupport.h"

namespace numchart::testing {

struct CliOutcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the numchart-cli of this build tree, never one found on the PATH.
inline CliOutcome RunCliProcess(const std::vector<std::string>& arguments,
                                const std::string& environment = "") {
  std::string command = environment + " " + ShellQuoted(NUMCHART_CLI_PATH);
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  command += " >cli.out 2>cli.err";
  CliOutcome outcome;
  const int raw = std::system(command.c_str());
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  outcome.out = ReadWholeFile("cli.out");
  outcome.err = ReadWholeFile("cli.err");
  return outcome;
}

}  // namespace numchart::testing
