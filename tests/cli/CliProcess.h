#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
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

// The arguments followed by more of them.
inline std::vector<std::string> With(std::vector<std::string> arguments,
                                     const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The lines of an output, without their line feeds.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// Runs numchart-cli with the arguments and kills it `afterMs` milliseconds after the file (a
// register's write-ahead log) has grown past 4 KB, as a power cut in the middle of a write
// would, unless it has ended by then; the child's wait status.
inline int KillCliOnceFileGrows(const std::vector<std::string>& arguments,
                                const std::filesystem::path& file, int afterMs) {
  std::vector<char*> argv{const_cast<char*>("numchart-cli")};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execv(NUMCHART_CLI_PATH, argv.data());
    ::_exit(127);
  }
  using Clock = std::chrono::steady_clock;
  std::optional<Clock::time_point> killAt;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    std::error_code error;
    if (!killAt && std::filesystem::file_size(file, error) > 4096) {
      killAt = Clock::now() + std::chrono::milliseconds(afterMs);
    }
    if (killAt && Clock::now() >= *killAt) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return status;
}

}  // namespace numchart::testing
