// The command file of mill-turn posting (Probing.PrbCmd): 8-bit text, lines ended by CR LF
// or LF alone.
#pragma once

#include <string>
#include <vector>

namespace probing {

// Reads "Mode = ", "OP_Id = " and "Misc = " wherever they stand in a line (the first
// occurrence counts; the id and misc lines are skipped while the mode read so far is 6)
// and appends the integers of every line made only of digits and white space to
// `operations`. A missing file changes nothing and answers true; a value that fails its
// check stops the reading and answers false.
bool read_post_command_file(const std::wstring& path, int& mode, int& operation_id, int& misc,
                            std::vector<int>& operations);

}  // namespace probing
