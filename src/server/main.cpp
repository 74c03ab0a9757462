#include "server/ServerRun.h"

// The process exits with whatever RunServer returns.
int main(int argc, char** argv) { return numchart::RunServer(argc, argv); }
