// The post file as start-up reads it: the control definition text, the probing section and
// its settings.
#include "app/settings.h"
#include "support/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const auto post = fuzz::folder() / "MILL_A.pst";
    fuzz::write_file(post, data, size);
    fuzz::use_machine_with_post(post);
    ProbingAppSettings settings;
    settings.load_from_post();
    return 0;
}
