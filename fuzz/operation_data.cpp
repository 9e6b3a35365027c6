// The operation data text of the chunk records: stored under the probing operation of the
// Heidenhain example, loaded, its toolpath and NC text made, saved and loaded again. What the
// second save stores must equal what the first stored.
#include "app/application.h"
#include "app/exports.h"
#include "cam/cam_operation.h"
#include "cam/probing_operation.h"
#include "cam/test_copy.h"
#include "probing/output/toolpath.h"
#include "support/session.h"

#include <torvane/addin_registry.h>
#include <torvane/document.h>

namespace {

// The example document with its post, loaded once; the id of its probing operation.
int probing_operation_id()
{
    static const int id = [] {
        host::register_addin(L"TorvaneProbing.dll", [](const std::string& name) -> host::addin_entry {
            return name == "m_regen" ? &m_regen : nullptr;
        });
        host::load_document(std::filesystem::path(TORVANE_SOURCE_DIR) / "examples" / "heidenhain_rotation.json");
        host::settings().user_folder = (fuzz::folder() / "user").wstring() + L"/";
        std::filesystem::create_directories(fuzz::folder() / "user" / "Mill" / "NCI");
        fuzz::check(acquire_application(false), "the example document does not start the add-in");
        ProbingApplication& app = *probing_app();
        app.operation_manager.refresh(true);
        for (const int listed : app.operation_manager.operation_ids())
            if (app.operation_manager.find_probing(listed))
                return listed;
        fuzz::check(false, "the example document has no probing operation");
        return 0;
    }();
    return id;
}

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
    const int id = probing_operation_id();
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
