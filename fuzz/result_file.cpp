// A machine result file: the input written as a ".txt" file and read on the Heidenhain example
// document with its probing and tool-setting operations; the set's styled text must read back
// as the same set.
#include "report/result_file.h"
#include "report/result_sets.h"
#include "support/session.h"
#include "utility/json.h"
#include "utility/files.h"

#include <json/value.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::example_result_operations();
    const std::filesystem::path file = fuzz::folder() / "results.txt";
    fuzz::write_file(file, data, size);
    const auto loaded = probing::measurement_results::read_result_file(utility::path_text(file), L"txt");
    fuzz::check(loaded.has_value(), "a written result file does not read");
    Json::Value back;
    fuzz::check(utility::parse_json(probing::measurement_results::styled_text(loaded->set), back) &&
                    back == loaded->set,
                "the result set does not read back from its styled text");
    return 0;
}
