// Old operations in a Heidenhain TNC640 document load through the operation into working
// cycles; failures leave the old records as they were; a save stores the current form.
#include "app/app_fixture.h"
#include "doubles/legacy_records.h"
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/cycle/parameter.h"
#include "probing/measurement_result.h"
#include "probing/probe_cycle.h"
#include "support/test_paths.h"

#include <torvane/addin_registry.h>
#include <torvane/document.h>
#include <torvane/entities.h>
#include <torvane/op_list.h>

#include <algorithm>
#include <cstring>

namespace legacy_operation_load_test {

using namespace probing::testing;

const char* const old_421 = R"({
  "CycleHeader": {"AppType": 0, "CycleStrategy": 13, "ControlName": "Heidenhain", "CycleID": "TCH PROBE 421",
                  "ControlSubname": "TNC640", "ControlVersion": "2018"},
  "GeometryObjects": {"PlaneID": 1},
  "CycleParameters": [{"Value": 50.5}, {"Value": 30.0}, {"Value": 20.0}, null, {"Value": 90.0}],
  "CycleResults": [{"Name": "Aktuell: Durchmesser", "Variable": "Q1600"}, {"Name": "Scrap", "Variable": "Q1601"}],
  "FunctionObjects": {"ValidateScrapType": 1}
})";

class LegacyOperationLoad : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        host::load_document(std::filesystem::path(torvane_test::source_dir()) / "examples" / "heidenhain_datum.json");
        ASSERT_TRUE(acquire_application(false));
        probing_app()->operation_manager.refresh(true);
        for (const int listed : probing_app()->operation_manager.operation_ids())
            if (probing_app()->operation_manager.find_probing(listed))
                id = listed;
        ASSERT_GT(id, 0);
        remove_stored_records(id);
        set_legacy_header(id, "2.1\n321\n");
        win32::clear_message_boxes();
    }

    static ::operation& live(int id) { return *Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id); }
    // The operation's associated records, data bytes.
    static std::vector<std::string> stored(int id)
    {
        ent scratch;
        std::vector<std::string> records;
        for (const ent_tp& record : GetAllTpEntities(id, &scratch, true))
            records.emplace_back(reinterpret_cast<const char*>(record.data), sizeof record.data);
        return records;
    }

    int id = -1;
};

TEST_F(LegacyOperationLoad, AnOldCycleBecomesAWorkingCycleWithItsValuesAndResultVariable)
{
    store_legacy_blob(id, 4, legacy_data_file(old_421));
    probing::operation op(id);
    ASSERT_TRUE(op.Load());
    const auto cycle = op.cycle_at(1);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->id, L"TCH_PROBE_421");
    EXPECT_EQ(cycle->find_parameter(L"Q273")->value.to_double(), 50.5);
    EXPECT_EQ(cycle->find_parameter(L"Q262")->value.to_double(), 20.0);
    bool found = false;
    for (const auto& result : cycle->measurement_results)
        if (result->key == L"diameter_actual") {
            found = true;
            EXPECT_TRUE(result->enabled);
            EXPECT_EQ(result->value.to_wstring(), L"Q1600");
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(cycle->validation.entries[0].action, 1) << "Scrap: Stop";
    EXPECT_TRUE(win32::message_boxes().empty());
    // Loading converts but stores nothing: the old form stays until the operation is saved.
    EXPECT_EQ(live(id).legacy_header[0], '2');
    op.modified = true;
    ASSERT_TRUE(op.Save());
    EXPECT_TRUE(std::all_of(std::begin(live(id).legacy_header), std::end(live(id).legacy_header),
                            [](unsigned char b) { return b == 0; }));
    probing::operation reloaded(id);
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.cycle_at(1)->find_parameter(L"Q273")->value.to_double(), 50.5);
}

TEST_F(LegacyOperationLoad, AFailedLoadShowsTheMessageAndLeavesTheRecordsUntouched)
{
    const std::wstring named = L"Could not load cycle data of the operation 'TCH PROBE 412 DATUM INSIDE CIRCLE': the old "
                               L"data file 2 holds the cycle ";
    const std::pair<std::string, std::wstring> cases[] = {
        {R"({"CycleHeader": {"ControlName": "Heidenhain", "CycleID": "TCH PROBE 406"}})",
         named + L"'TCH PROBE 406' of the old control 'Heidenhain', which converts to no current cycle"},
        {R"({"CycleHeader": {"ControlName": "Toshiba"}})",
         named + L"'' of the old control 'Toshiba', which converts to no current cycle"},
        {R"({"CycleHeader": {"ControlName": "Heidenhain", "CycleID": []}})", L"Could not load cycle data"},
        {"{\"CycleHeader\": ", L"Could not load cycle data"},
    };
    for (const auto& [second, box] : cases) {
        remove_stored_records(id);
        store_legacy_blob(id, 1, legacy_data_file(old_421));
        store_legacy_blob(id, 2, legacy_data_file(second));
        const std::vector<std::string> records = stored(id);
        const std::vector<unsigned char> before(reinterpret_cast<unsigned char*>(&live(id)),
                                                reinterpret_cast<unsigned char*>(&live(id)) + sizeof(::operation));
        win32::clear_message_boxes();
        probing::operation op(id);
        EXPECT_FALSE(op.Load()) << second;
        ASSERT_EQ(win32::message_boxes().size(), 1u) << second;
        EXPECT_EQ(win32::message_boxes()[0].text, box);
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
        EXPECT_EQ(stored(id), records) << second;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), reinterpret_cast<unsigned char*>(&live(id)))) << second;
        EXPECT_FALSE(op.Save()) << "a failed load is never saved over";
        EXPECT_EQ(stored(id), records) << second;
    }
}

}  // namespace legacy_operation_load_test
