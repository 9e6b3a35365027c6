// The operation data text of the chunk records: stored in place of the data of the probing
// operation of the Heidenhain example, loaded, its toolpath and NC text made, saved and loaded
// again. What the second save stores must equal what the first stored. Before the first
// input, the example's own data must load and give NC text, or the target could find nothing.
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"
#include "operations/test_copy.h"
#include "probing/output/toolpath.h"
#include "support/session.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Loads the operation from its records, makes its toolpath and NC text and saves it; the
// stored bytes after the save, empty when the load or the save failed.
std::vector<char> load_and_save(int id, std::string* nc_text = nullptr)
{
    probing::operation op(id);
    if (!op.Load())
        return {};
    toolpath path;
    op.build_toolpath(path);
    const std::string text = probing::cycles_nc_text(op);
    if (nc_text)
        *nc_text = text;
    op.modified = true;
    if (!op.Save())
        return {};
    return probing::cam::ReadStoredChunks(id);
}

// The operation's record as it was loaded once: what replaces its chunks for each input.
probing::cam::cam_operation& operation_record(int id)
{
    static probing::cam::cam_operation record = [id] {
        probing::cam::cam_operation loaded(id);
        loaded.Load();
        return loaded;
    }();
    return record;
}

void check_the_example_loads_and_posts(int id)
{
    static const bool checked = [id] {
        const std::vector<char> stored = probing::cam::ReadStoredChunks(id);
        fuzz::check(!stored.empty(), "the example operation has no stored data");
        std::string nc_text;
        fuzz::check(load_and_save(id, &nc_text) == stored, "the example's own data does not load and save as stored");
        fuzz::check(nc_text.find("TCH PROBE") != std::string::npos, "the example's own data gives no NC text");
        return true;
    }();
    (void)checked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const int id = fuzz::example_probing_operation();
    check_the_example_loads_and_posts(id);
    std::vector<char> bytes(data, data + size);
    if (!operation_record(id).ReplaceOperationData(bytes))
        return 0;
    const std::vector<char> first = load_and_save(id);
    if (first.empty()) {
        fuzz::next_input();
        return 0;
    }
    const std::vector<char> second = load_and_save(id);
    if (second != first) {
        const auto at = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin();
        const auto from = at > 80 ? at - 80 : 0;
        std::fprintf(stderr, "first save:  ...%.160s\nsecond save: ...%.160s\n",
                     std::string(first.begin() + from, first.end()).c_str(),
                     std::string(second.begin() + std::min<std::ptrdiff_t>(from, second.size()), second.end()).c_str());
    }
    fuzz::check(second == first, "the saved operation data does not load as it was saved");
    // What the input left in the stand-ins goes with it, so that libFuzzer sees its memory freed.
    fuzz::next_input();
    return 0;
}
