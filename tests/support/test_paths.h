#pragma once

// Where the tests find the source tree and the built binaries. Defined in one file, so that
// no other test source carries an absolute path on its command line (the compiler cache then
// serves a fresh clone in another folder).
namespace torvane_test {
const char* source_dir();
const char* bin_dir();
}  // namespace torvane_test
