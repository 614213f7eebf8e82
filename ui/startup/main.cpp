/*
 * Hands the process arguments to ZemlokMain and exits with its result.
 */
#include "Startup.h"

int main(int argc, char** argv) { return ZemlokMain(argc, argv); }
