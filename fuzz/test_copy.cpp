// A test copy replayed by ProbingTest_TestOperationJson, as torvane-host test-operation hands
// it over: an empty host document whose user folder is the session's.
#include "commands/test_entry.h"
#include "support/session.h"
#include "utility/files.h"

#include <torvane/document.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const auto copy = fuzz::folder() / "copy.json";
    fuzz::write_file(copy, data, size);
    std::filesystem::create_directories(fuzz::folder() / "user");
    host::reset_document();
    host::settings().user_folder = utility::path_text(fuzz::folder() / "user") + L"/";
    unsigned char flags[3] = {0, 0, 0};
    ProbingTest_TestOperationJson(copy.string().c_str(), flags);
    return 0;
}
