// Whole flows of probing operations on stand-in documents: create, insert, pick, save,
// refresh, load back, edit, regenerate, delete; and abandoning a new operation.
#include "operations/operation_manager_fixture.h"

#include "app/preferences.h"
#include "app/translator.h"
#include "commands/commands.h"
#include "doubles/picked_geometry.h"
#include "probing/output/toolpath.h"

#include <torvane/entities.h>
#include <torvane/nci.h>
#include <torvane/script.h>

#include <cstring>

namespace operation_flow_test {

// Runs operations through the manager, the saved record and the host's regenerate entry together.
// Tests that change the list or a record outside the manager call refresh before they look an
// object up again.
class OperationFlow : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        tool = add_probe_tool();
        // Lets set_geometry choose a plane for the picked point by itself. The mill group flow
        // relies on this when it expects a plane id above 0 and no dialog.
        probing::preferences::automatic_plane_selection = true;
    }

    // A new operation with one picked point cycle and the probe tool, saved.
    std::shared_ptr<probing::operation> created_and_saved()
    {
        // Creation also makes the new operation the current one, which is how the next line gets
        // hold of it.
        EXPECT_TRUE(manager().create_operation(0));
        auto op = app().current_probing_operation();
        op->insert_cycle(probing::testing::double_control::make_cycle(L"double_point"));
        int plane_id = -1;
        int wcs_id = -1;
        // The cycle has to be inserted before the pick, as the picked geometry goes to the
        // operation's current cycle. Both ids start at -1, so no plane or work offset is given in
        // advance.
        op->set_geometry(probing::testing::picked_point(1, 2, 3), plane_id, wcs_id);
        op->SetTool(tool);
        EXPECT_TRUE(op->Save());
        return op;
    }

    // Move records (codes 0 to 3) of the operation's NCI.
    static int move_records(int id)
    {
        int count = 0;
        // Header records have codes from 999 upwards, so they do not count. Rapid, linear and both
        // arc codes do.
        for (const nci_bin& record : host::nci_records(id))
            count += record.code >= 0 && record.code <= 3 ? 1 : 0;
        return count;
    }

    static std::string link_text(int id)
    {
        const char* area = reinterpret_cast<const char*>(live(id)->link_json);
        // The length is bounded by the size of the area, since a full area need not contain a zero
        // byte.
        return std::string(area, strnlen(area, sizeof live(id)->link_json));
    }
    // The links are compared as text, so member order, missing spaces and the final line feed all
    // have to match what is stored.
    static std::string link_of(int companion_id, int probing_id)
    {
        return "{\"dummy_id\":" + std::to_string(companion_id) + ",\"probing_id\":" + std::to_string(probing_id) +
               "}\n";
    }
    // Records of the list, of the type given.
    static std::vector<int> records_of_type(int type)
    {
        std::vector<int> ids;
        for (int i = 0; i < host_list().GetSize(); ++i)
            if (host_list()[i].type == type)
                ids.push_back(host_list()[i].op_id);
        return ids;
    }
    // Stored toolpath points of the companion (association type 2).
    static int companion_points(int companion_id)
    {
        int count = 0;
        // The host keeps its entities in one linked list, so points of other operations are passed
        // over by their owner, and the companion's other entities by their association.
        for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next)
            count += entry->e.h.owner == companion_id && entry->e.h.association == 2 ? 1 : 0;
        return count;
    }

    probing_cam_tool tool;
};

TEST_F(OperationFlow, MillGroupCreateInsertPickSaveRefreshLoadEditRegenerateDelete)
{
    ASSERT_TRUE(manager().create_operation(0));
    const int id = manager().current_id;
    ASSERT_EQ(host_list().GetSize(), 1);
    // This reference is used only before the operation is edited and saved. Later checks call
    // live(id) again, because the record may have been replaced by then.
    const ::operation& record = *live(id);
    EXPECT_EQ(record.type, 16);
    EXPECT_EQ(host::get_text(record.addin_file), L"TorvaneProbing.dll");
    EXPECT_EQ(host::get_text(record.name), L"Torvane Probing");
    EXPECT_EQ(host::get_text(record.regenerate_entry), L"m_regen");
    EXPECT_EQ(host::get_text(record.parameter_entry), L"m_param");
    EXPECT_EQ(host::get_text(record.geometry_entry), L"m_geom");
    EXPECT_EQ(record.new_mark, 1);
    EXPECT_EQ(record.selected, 1);
    EXPECT_EQ(record.group_id, toolpath_group);
    EXPECT_EQ(manager().operation_ids(), std::vector<int>{id});

    auto op = app().current_probing_operation();
    auto cycle = probing::testing::double_control::make_cycle(L"double_point");
    // The translated name is taken before the insert, to show that the operation takes over the
    // name of the cycle inserted into it.
    const std::wstring full_name = probing::translate(cycle->full_name());
    op->insert_cycle(cycle);
    EXPECT_EQ(op->name, full_name);

    int plane_id = -1;
    int wcs_id = -1;
    op->set_geometry(probing::testing::picked_point(1, 2, 3), plane_id, wcs_id);
    EXPECT_TRUE(host::dialog_calls().empty());
    // The plane came from the automatic selection, without a question to the user.
    EXPECT_GT(cycle->plane_id_, 0);
    op->set_work_type(3);
    op->mill_turn.axis_offset = 1;
    op->SetTool(tool);
    ASSERT_TRUE(op->Save());
    EXPECT_EQ(live(id)->new_mark, 0);
    EXPECT_EQ(host::get_text(live(id)->name), full_name);
    toolpath built;
    // The toolpath is built a second time, apart from the save, to give the expected count: one
    // move record for each entity of the single section.
    ASSERT_TRUE(op->build_toolpath(built));
    ASSERT_EQ(built.sections.size(), 1u);
    EXPECT_EQ(move_records(id), static_cast<int>(built.sections[0].entities.size()));
    EXPECT_GT(host::nci_records(id).size(), built.sections[0].entities.size());  // and the header

    manager().refresh(false);  // the record changed while saving: a freshly loaded object
    const auto loaded = manager().find_probing(id);
    ASSERT_NE(loaded, nullptr);
    // op still holds the object from before the save, which keeps it alive for comparison with
    // what was read back from the record.
    EXPECT_NE(loaded, op);
    ASSERT_EQ(loaded->cycles.size(), 1u);
    EXPECT_EQ(loaded->cycles.begin()->first, op->cycles.begin()->first);
    EXPECT_EQ(loaded->current_cut, op->current_cut);
    EXPECT_EQ(loaded->next_cut, op->next_cut);
    EXPECT_EQ(loaded->get_mill_turn_values(), op->get_mill_turn_values());
    EXPECT_EQ(loaded->current_cycle()->id, L"double_point");

    // Edit, save and regenerate through the entry the host calls.
    manager().current_id = id;
    ASSERT_TRUE(loaded->set_parameter_value(L"clearance_height", 20.0));
    ASSERT_TRUE(loaded->Save());
    // The regenerate entry starts from cur_op, so it gets a copy of the record as saved just now;
    // an earlier copy would lack the new clearance height.
    cur_op = *live(id);
    EXPECT_TRUE(regenerate_current_operation());
    double highest = 0;
    for (const nci_bin& move : host::nci_records(id))
        if (move.code == 0)
            highest = std::max(highest, host::get_field<double>(&move, 56));
    // Offset 56 is the z of a rapid, 16 bytes after its x at 40. The picked point lies at z 3, so
    // a clearance of 20 puts the highest rapid at 23.
    EXPECT_NEAR(highest, 3 + 20, 1e-9);

    manager().refresh(false);
    manager().find(id)->Delete();
    EXPECT_EQ(live(id), nullptr);
    manager().refresh(false);
    EXPECT_TRUE(manager().operations.empty());
}

TEST_F(OperationFlow, MillTurnGroupLinksACompanionThatRegenerationKeepsAndRemakes)
{
    // The flag has to be set before the operation is created, since the companion is made during
    // creation.
    app().mill_turn = true;
    const auto op = created_and_saved();
    const int id = op->id;
    const std::vector<int> companions = records_of_type(19);
    ASSERT_EQ(companions.size(), 1u);
    const int companion = companions[0];
    EXPECT_EQ(link_text(id), link_of(companion, id));
    EXPECT_EQ(link_text(companion), link_of(companion, id));
    EXPECT_EQ(host::get_text(live(id)->comment), L"Probing Operation " + std::to_wstring(id));
    // The save's regeneration wrote the companion's toolpath and synchronised it.
    EXPECT_GT(companion_points(companion), 0);
    EXPECT_EQ(live(companion)->new_mark, 0);
    EXPECT_EQ(host::get_text(live(companion)->comment), L"Probing Operation " + std::to_wstring(id));

    add_record(toolpath_group, L"");  // the host hands out ids above the largest listed one
    ::operation gone = *live(companion);
    char ok = 0;
    // Action 4 deletes the companion directly in the host, without the manager taking part, so the
    // probing record is left with a link to an id that no longer exists.
    operation_manager(&gone, 4, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    manager().refresh(false);
    manager().current_id = id;
    cur_op = *live(id);
    EXPECT_TRUE(regenerate_current_operation());
    const std::vector<int> remade = records_of_type(19);
    ASSERT_EQ(remade.size(), 1u);
    // The extra record added above has the largest id, so the new companion cannot be given the
    // old id by chance. The link in both records must then name the new id.
    EXPECT_NE(remade[0], companion);
    EXPECT_EQ(link_text(id), link_of(remade[0], id));
    EXPECT_EQ(link_text(remade[0]), link_of(remade[0], id));
    EXPECT_GT(companion_points(remade[0]), 0);
}

TEST_F(OperationFlow, AFailedBuildOnAMillTurnGroupStillSynchronisesTheCompanion)
{
    app().mill_turn = true;
    const int id = created_and_saved()->id;
    const std::vector<int> companions = records_of_type(19);
    ASSERT_EQ(companions.size(), 1u);
    manager().refresh(false);
    // The edit is made on the listed object and not saved, so no refresh may follow that could
    // replace it with one loaded from the record.
    manager().find_probing(id)->current_cycle()->plane_id_ = 0;  // an unsaved edit the build refuses
    // The save has already written this comment. Emptying it makes its return proof that the
    // failed regeneration synchronised the companion.
    host::set_text(live(companions[0])->comment, L"");
    manager().current_id = id;
    cur_op = *live(id);
    EXPECT_FALSE(regenerate_current_operation());
    EXPECT_EQ(host::get_text(live(companions[0])->comment), L"Probing Operation " + std::to_wstring(id));
    // The busy mark must be released on the failure path too.
    EXPECT_FALSE(manager().busy);
}

TEST_F(OperationFlow, PreviewOnAMillTurnGroupMakesNoCompanion)
{
    app().mill_turn = true;
    app().preview = true;
    ASSERT_TRUE(manager().create_operation(0));
    EXPECT_EQ(host_list().GetSize(), 1);
    EXPECT_TRUE(records_of_type(19).empty());
}

TEST_F(OperationFlow, AbandoningANewOperationLeavesNoRecordCompanionOrListEntry)
{
    // The rows cover a plain mill group, a pair with a companion, and mill-turn mode in preview,
    // where the new record stands alone.
    const struct {
        bool mill_turn;
        bool preview;
    } rows[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.mill_turn << row.preview);
        app().mill_turn = row.mill_turn;
        app().preview = row.preview;
        // One older record stays in the list to show that abandoning removes only the new
        // operation and what belongs to it.
        const int kept = add_record(toolpath_group);
        manager().refresh(false);
        ASSERT_TRUE(manager().create_operation(0));
        const int created = manager().current_id;
        ASSERT_GT(host_list().GetSize(), 1);
        manager().abandon_new_operation(created);
        EXPECT_EQ(live(created), nullptr);
        EXPECT_TRUE(records_of_type(19).empty());
        EXPECT_EQ(manager().operation_ids(), std::vector<int>{kept});
        EXPECT_EQ(host_list().GetSize(), 1);
        // No operation is current afterwards; the older record is not chosen in its place.
        EXPECT_EQ(manager().current_id, -1);
        // The list has to be empty again for the next row, which also expects exactly one record
        // at its end.
        manager().find(kept)->Delete();
    }
}

TEST_F(OperationFlow, RegenerateEntryWritesTheListedOperationsToolpath)
{
    const auto op = created_and_saved();  // the save regenerates through the host
    const int id = op->id;
    ASSERT_EQ(move_records(id), 4);
    manager().refresh(false);
    cur_op = *live(id);
    EXPECT_EQ(m_regen(), 0);
    // The save has already written four moves, so appending instead of replacing would give 8.
    EXPECT_EQ(move_records(id), 4);  // written anew, not appended
    EXPECT_FALSE(manager().busy);
    EXPECT_EQ(manager().current_id, id);

    // A record the manager does not list as a probing operation is not regenerated.
    cur_op = *live(add_record(toolpath_group, L""));
    EXPECT_NE(m_regen(), 0);
}

TEST_F(OperationFlow, RegeneratingAnOperationWhoseDataDoesNotLoadSaysSo)
{
    // The add-in name makes the manager list the record, but it carries no saved operation data,
    // so the loading step is what fails.
    const int id = add_record(toolpath_group, L"TorvaneProbing.dll", L"No data");
    manager().refresh(false);
    cur_op = *live(id);
    // Emptied right before the call, so that the one box found afterwards comes from the
    // regeneration.
    win32::clear_message_boxes();
    // This failure has its own result, 3, and the message ends with the record's name so that the
    // user can find the operation.
    EXPECT_EQ(m_regen(), 3);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
    EXPECT_EQ(win32::message_boxes()[0].text, L"Unable to load operation data: No data");
}

}  // namespace operation_flow_test
