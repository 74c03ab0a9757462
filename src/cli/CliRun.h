#pragma once

namespace numchart {

// The whole command line; returns the exit status (CliStatus).
int RunCli(int argc, char** argv);

}  // namespace numchart
