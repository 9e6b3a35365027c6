// The operation data text of the chunk records: stored under the probing operation of the
// Heidenhain example, loaded, its toolpath and NC text made, saved and loaded again. What the
// second save stores must equal what the first stored.
#include "cam/cam_operation.h"
#include "cam/probing_operation.h"
#include "cam/test_copy.h"
#include "probing/output/toolpath.h"
#include "support/session.h"

namespace {

// Loads the operation from its records, makes its toolpath and NC text and saves it; the
// stored bytes after the save, empty when the load or the save failed.
std::vector<char> load_and_save(int id)
{
    probing::operation op(id);
    if (!op.Load())
        return {};
    toolpath path;
    op.build_toolpath(path);
    probing::cycles_nc_text(op);
    op.modified = true;
    if (!op.Save())
        return {};
    return probing::cam::ReadStoredChunks(id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const int id = fuzz::example_probing_operation();
    probing::cam::cam_operation record(id);
    std::vector<char> bytes(data, data + size);
    if (!record.probing::cam::cam_operation::SaveOperationData(bytes))
        return 0;
    const std::vector<char> first = load_and_save(id);
    if (first.empty())
        return 0;
    fuzz::check(load_and_save(id) == first, "the saved operation data does not load as it was saved");
    return 0;
}
