/*
 * Hands out the two folder paths the build supplies as macros.
 */
#include "support/test_paths.h"

namespace torvane_test {
const char* source_dir() { return TORVANE_SOURCE_DIR; }
const char* bin_dir() { return TORVANE_BIN_DIR; }
}  // namespace torvane_test
