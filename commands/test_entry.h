// The test entry: replays a test copy of a probing operation and compares the toolpath and NC
// text made now with the ones the copy holds.
#pragma once

#include "commands/exports.h"

// Statuses: 0 ran (flags 1, toolpath equal, NC text equal), 1 file not opened, 2 settings not
// read, 3 no controller, 4 operation not read, 5 toolpath not built, 6 output file not
// created, 7 a null argument. Writes "<path>_output". The application object it installs
// stays installed; it is silent only for the call.
TORVANE_EXPORT int ProbingTest_TestOperationJson(const char* path, unsigned char* flags);
