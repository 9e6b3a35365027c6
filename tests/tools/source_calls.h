// The add-in's own source files that call a function: the reader and writer sweeps take their
// members from them.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

namespace source_calls {

// Each .cpp file of the program's rooms (the benchmarks, fuzzing entries and tests left out),
// relative to the source folder, other than `excluded`, with a line that, before any comment,
// calls one of `calls` (each given as "name(").
std::set<std::string> files_calling(std::initializer_list<const char*> calls, const std::set<std::string>& excluded);
// The same files, each once for each line of it that calls one of `calls`: a file with two
// calls is there twice.
std::multiset<std::string> calls_in_files(std::initializer_list<const char*> calls,
                                          const std::set<std::string>& excluded);
// The files outside the one writer itself that call one of its entries.
std::set<std::string> writer_callers();

}  // namespace source_calls
