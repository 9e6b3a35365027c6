// Test copies of probing operations: the operation data with its tool, the settings, the
// toolpath and the NC text it produces, written beside the post processor so that a later run
// can compare its output with them.
#pragma once

#include <string>
#include <vector>

namespace probing {

class operation;

// The text without any of the characters <>:"/\|?* and without control characters (U+0000 to
// U+001F, U+007F to U+009F: a line break, a tab).
std::wstring sanitize_file_name(const std::wstring& text);

// PostProcPrefix, the operation's sanitized NC file name, "_" and the id, "_" and the
// sanitized comment, ".json": always inside the post folder. Empty without a post prefix.
std::wstring test_copy_path(int operation_id, const std::wstring& comment);

// The NC text of the operation's cycles, by ascending cut number, through a writer of the
// probing intermediate file of its own (record mode, so that file is rewritten too); UTF-8.
// A cycle with an output refusal writes none.
std::string cycles_nc_text(operation& op);

// Called by the operation's save with its data bytes: writes the test copy whenever
// "generate_test_files" is on.
void write_test_copy_on_save(operation& op, const std::vector<char>& data);

// Called by the operation's load after its cycles are prepared: writes the test copy only with
// "generate_test_files" on, during the rebuild before posting, for a selected host record;
// the registry is renumbered and the label pool reset first. A copy not written marks the
// application's test_copy_failed.
void write_test_copy_on_load(operation& op, const std::vector<char>& data);

}  // namespace probing
