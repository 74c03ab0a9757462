#pragma once

namespace numchart {

// numchart-server: serves charts until SIGINT or SIGTERM. Exit statuses as numchart-cli's:
// 0 stopped on request, 1 an input/output error (cannot listen, no directory for the
// short-lived files), 2 a usage error.
int RunServer(int argc, char** argv);

}  // namespace numchart
