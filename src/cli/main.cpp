/*
 * Program entry point: passes the arguments to RunCli and returns its status.
 */
#include "cli/CliRun.h"

int main(int argc, char** argv) { return numchart::RunCli(argc, argv); }
