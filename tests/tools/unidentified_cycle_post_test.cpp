// torvane-host post on scratch copies of bundled examples whose stored cycle names an id no
// cycle of the machine bears: the control's own cycle of an unknown id, an extension's cycle of
// an unknown id, a cycle of an extension the control does not have. Each is refused by name, it
// writes no NC (no positioning, no call), the post fails, and the program is the one the
// document gives without that cycle.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace unidentified_cycle_post_test {

namespace fs = std::filesystem;

class UnidentifiedCyclePost : public host_run::folder_test {
protected:
    // The example with the first cycle of its first probing operation changed by `change`, posted.
    host_run::host_output post_changed(const std::string& example, const std::function<void(Json::Value&)>& change)
    {
        Json::Value document = document_edits::scratch_example(example, folder);
        const auto [id, text] = *stored_operations::texts(document).begin();
        Json::Value data = stored_operations::parsed(text);
        change(data);
        stored_operations::replace(document, id, stored_operations::written(data) + "\n");
        document_edits::save(document, folder / example);
        return host_run::post_document(folder / example, "", folder);
    }
};

TEST_F(UnidentifiedCyclePost, ACycleOfAnIdNoCycleOfTheMachineBearsIsRefusedByName)
{
    struct row {
        const char* example;
        const char* operation;
        std::function<void(Json::Value& cycle)> change;
        const char* name;
        const char* reason;
    };
    const row rows[] = {
        {"siemens_hole.json", "Work offset: Hole", [](Json::Value& cycle) { cycle["id"] = "bogus_cycle"; },
         "bogus_cycle", "the control 'Siemens' has no cycle 'bogus_cycle'"},
        {"blum_fanuc.json", "Alignment: Angle measurement", [](Json::Value& cycle) { cycle["id"] = "bogus_cycle"; },
         "bogus_cycle", "the extension 'Fanuc Blum' has no cycle 'bogus_cycle'"},
        {"blum_fanuc.json", "Alignment: Angle measurement",
         [](Json::Value& cycle) { cycle["extension"] = "DMG_Mori"; }, "blum_angle_alignment",
         "the control 'Fanuc' has no extension 'DMG_Mori'"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.reason);
        const host_run::host_output without =
            post_changed(r.example, [](Json::Value& data) { data.removeMember("1"); });
        ASSERT_EQ(without.exit_code, 0) << without.err;
        const host_run::host_output refused = post_changed(r.example, [&](Json::Value& data) { r.change(data["1"]); });
        EXPECT_EQ(refused.exit_code, 1);
        EXPECT_EQ(refused.err, std::string("Torvane Probing: The cycle '") + r.name + "' of the operation '" +
                                   r.operation + "' writes no NC: " + r.reason +
                                   "\ntorvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n");
        EXPECT_EQ(refused.out, without.out);
    }
}

}  // namespace unidentified_cycle_post_test
