// Test copies of probing operations: the operation data with its tool, the settings, the
// toolpath and the NC text it produces, written beside the post processor so that a later run
// can compare its output with them. A copy written while posting holds what the post gives the
// operation: each result stored without a variable holds the one the post gives it, and the
// operation's position in the list, which numbers its labels, is stored for the replay.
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
// application's test_copy_failed. While a load of the registry is open (the operation
// manager's refresh), the copy waits in the operation until the load has handed out the
// results' variables (write_waiting_test_copy).
void write_test_copy_on_load(operation& op, const std::vector<char>& data);
// Writes the copy the operation's load left waiting, if any.
void write_waiting_test_copy(operation& op);

}  // namespace probing
