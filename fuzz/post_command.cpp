// The mill-turn post's command file, Probing.PrbCmd.
#include "probing/output/post_command_file.h"
#include "support/session.h"
#include "utility/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const auto file = fuzz::folder() / "Probing.PrbCmd";
    fuzz::write_file(file, data, size);
    // The four outputs are not looked at afterwards: whatever the bytes, reading only has to
    // return, and a crash or sanitizer report is the failure.
    int mode = 0, operation_id = 0, misc = 0;
    std::vector<int> operations;
    probing::read_post_command_file(utility::path_text(file), mode, operation_id, misc, operations);
    return 0;
}
