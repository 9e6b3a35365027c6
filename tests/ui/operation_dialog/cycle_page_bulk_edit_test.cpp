// End to end on the Cycle page: "Bundle Edit" from the geometry tree's menu opens the bulk edit
// window over the operation's cycles, Update gives a switched-on row to the marked cycles and the
// panel's OK stores it; in mill-turn mode a pick goes through the axis combination picker, whose
// choice starts the pick.
#include "cycle_page_pick_fixture.h"

#include "doubles/picked_geometry.h"
#include "probing/geometry/point.h"
#include "ui/operation_dialog/bundle_edit_dialog.h"
#include "ui/operation_dialog/selectable_list_dialog.h"

#include <torvane/entities.h>
#include <torvane/record_fields.h>

#include <stdexcept>

namespace cycle_page_bulk_edit_test {

class CyclePageBulkEditTest : public CyclePagePickTest {
protected:
    // Three picked point cycles (cuts 1 to 3, points x = 1, 4, 7); the last one is current.
    void SetUp() override
    {
        CyclePagePickTest::SetUp();
        for (int i = 1; i < 3; ++i) {
            int plane_id = -1, wcs_id = -1;
            operation->set_geometry(probing::testing::picked_point(1 + 3 * i, 2, 3), plane_id, wcs_id);
        }
    }
    static BundleEditDialog& bulk_edit() { return *cycle_page().bulk_edit; }
    static ParameterField& bulk_row(const std::wstring& key)
    {
        for (const auto& row : bulk_edit().parameter_page.rows)
            if (row->key == key)
                return *row;
        throw std::runtime_error("no bulk edit row for the key");
    }
    // Switches the row on and enters the value, as a user does.
    static void enter(const std::wstring& key, const std::wstring& text)
    {
        ParameterField& row = bulk_row(key);
        if (row.on_off->GetCheck() != BST_CHECKED)
            drv::toggle(*row.on_off);
        drv::type(*row.input, text);
        drv::leave(*row.input);
    }
    static std::vector<double> values(const probing::operation& op, const wchar_t* key)
    {
        std::vector<double> found;
        for (const auto& [cut, cycle] : op.cycles)
            found.push_back(cycle->find_parameter(key)->value.to_double());
        return found;
    }
    static std::vector<double> stored_values(int id, const wchar_t* key)
    {
        probing::operation stored(id);
        if (!stored.Load())
            return {};
        return values(stored, key);
    }
    static std::vector<bool> stored_results(int id, const wchar_t* key)
    {
        probing::operation stored(id);
        std::vector<bool> enabled;
        if (stored.Load())
            for (const auto& [cut, cycle] : stored.cycles)
                enabled.push_back(cycle->find_measurement_result(key)->enabled);
        return enabled;
    }
    static std::wstring page_value(const std::wstring& key)
    {
        for (const auto& row : cycle_page().rows)
            if (row->key == key)
                return row->input->GetWindowTextW();
        return L"(no row)";
    }
};

TEST_F(CyclePageBulkEditTest, BundleEditFromTheTreeMenuGivesARowToTheMarkedCyclesAndOkStoresIt)
{
    ASSERT_EQ(values(*operation, L"clearance_height"), (std::vector<double>{10, 10, 10}));
    bool shown = false, hidden_after_update = false;
    int listed = 0;
    std::wstring on_page;
    EXPECT_TRUE(run_on_cycle_page({
        [&] {
            choose_in_tree_menu(L"Bundle Edit");
            shown = bulk_edit().IsWindowVisible() != FALSE;
            listed = bulk_edit().cycle_list.GetItemCount();
            EXPECT_EQ(bulk_row(L"clearance_height").input->GetWindowTextW(), L"10") << "the current cycle's value";
            EXPECT_FALSE(bulk_row(L"clearance_height").input->IsWindowEnabled()) << "every row starts off";
            drv::click_cell(bulk_edit().cycle_list, 0, 1);  // cut 1
            drv::click_cell(bulk_edit().cycle_list, 2, 1);  // cut 3, the current cycle
            enter(L"clearance_height", L"25.5");
            drv::click_cell(bulk_edit().result_list, 0, 1);  // the current cycle's "Z" on
            EXPECT_EQ(values(*operation, L"clearance_height"), (std::vector<double>{10, 10, 10}))
                << "typing into a row changes no cycle";
            operation->modified = false;
            drv::click(bulk_edit().update_button);
            hidden_after_update = bulk_edit().IsWindowVisible() == FALSE;
        },
        [&] {
            EXPECT_TRUE(operation->modified) << "the page took the Update";
            on_page = page_value(L"clearance_height");
        },
    }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(listed, 3);
    EXPECT_TRUE(hidden_after_update);
    EXPECT_EQ(on_page, L"25.5") << "the page shows the current cycle's new value";
    EXPECT_EQ(values(*operation, L"clearance_height"), (std::vector<double>{25.5, 10, 25.5}));
    EXPECT_EQ(values(*operation, L"safety_distance"), (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(stored_values(operation->id, L"clearance_height"), (std::vector<double>{25.5, 10, 25.5}));
    EXPECT_EQ(stored_values(operation->id, L"safety_distance"), (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(stored_results(operation->id, L"z"), (std::vector<bool>{true, false, true}));
}

// Mill-turn mode on one fresh point cycle, with the post's combinations "Head A" (work offset
// 54) and "Table B" (55) and the document's axis-combination entities 71 "Head A" and 72
// "Table B".
class MillTurnPickTest : public CyclePagePickTest {
protected:
    void SetUp() override
    {
        CyclePagePickTest::SetUp();
        app().mill_turn = true;
        app().settings.axis_combinations = {{L"Head A", 54}, {L"Table B", 55}};
        add_axis_combination(71, L"Head A");
        add_axis_combination(72, L"Table B");
        use_cycle(probing::measure_type::point_tool_axis);
        first_new_id = next_entity_id();
    }
    static void add_axis_combination(int id, const std::wstring& name)
    {
        ent record = blank(0);
        record.h.id = id;
        record.h.association = host::association_axis_combination;
        host::set_text(record.u.axis.name, name);
        ASSERT_NE(host::insert_entity(record), nullptr);
    }
    static SelectableListDialog& picker() { return *cycle_page().axis_picker; }
};

struct picker_choice {
    std::string name;
    std::function<void(SelectableListDialog&)> choose;  // "Table B" chosen
};

void PrintTo(const picker_choice& c, std::ostream* os) { *os << c.name; }

class MillTurnChoiceTest : public MillTurnPickTest, public ::testing::WithParamInterface<picker_choice> {};

TEST_P(MillTurnChoiceTest, ThePickerShowsBeforeThePickAndItsChoiceStartsThePick)
{
    bool shown = false, page_disabled = false, hidden_after = false, page_enabled_after = false;
    std::size_t waits_before = 99;
    EXPECT_TRUE(run_on_cycle_page({[&] {
        choose_in_tree_menu(L"Select points");
        shown = picker().IsWindowVisible() != FALSE;
        page_disabled = picker().GetParent()->IsWindowEnabled() == FALSE;
        waits_before = waits().size();
        drv::host.events.push_position(1, 2, 3);
        drv::host.events.push_key(27);
        GetParam().choose(picker());
        hidden_after = picker().IsWindowVisible() == FALSE;
        page_enabled_after = picker().GetParent()->IsWindowEnabled() != FALSE;
        EXPECT_EQ(host::events::pending(), 0u) << "the pick took the click and the Escape";
    }}));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(page_disabled) << "the picker is modal for its parent";
    EXPECT_EQ(waits_before, 0u) << "nothing is picked before the picker answers";
    EXPECT_TRUE(hidden_after);
    EXPECT_TRUE(page_enabled_after);
    EXPECT_EQ(waits(), (std::vector<std::pair<std::wstring, int>>(2, {L"Select points - Esc", 523})));

    const std::vector<const DB_LIST_ENT*> made = new_entities();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(cycle_refs(), (std::vector<probing::geometry::entity_ref_set>{{{made[0]->e.h.id, -1}}}));
    probing::operation stored(operation->id);
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.mill_turn.axis_combo, 72);
    EXPECT_EQ(stored.mill_turn.axis_offset, 55);
    ASSERT_EQ(stored.cycles.size(), 1u);
    const auto point = std::dynamic_pointer_cast<probing::geometry::point>(stored.cycles.begin()->second->geometry());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->position(), utility::vector_3d(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MillTurnChoiceTest,
    ::testing::Values(picker_choice{"row_and_ok",
                                    [](SelectableListDialog& p) {
                                        drv::select_row(p.list, 1);
                                        drv::click(drv::find(p, IDOK));
                                    }},
                      picker_choice{"double_click", [](SelectableListDialog& p) { drv::dblclick_row(p.list, 1); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(MillTurnPickTest, TheToolPlaneCommandOfACycleWithItsGeometryGoesThroughThePickerToo)
{
    int plane_id = -1, wcs_id = -1;
    operation->set_geometry(probing::testing::picked_point(1, 2, 3), plane_id, wcs_id);
    const auto plane_choices = [] {
        std::size_t asked = 0;
        for (const host::dialog_call& call : host::dialog_calls())
            asked += call.kind == "plane_list";
        return asked;
    };
    const std::size_t asked_before = plane_choices();
    bool shown = false;
    std::size_t asked_with_picker = 99;
    run_on_cycle_page({[&] {
        choose_in_tree_menu(L"Select tool plane");
        shown = picker().IsWindowVisible() != FALSE;
        asked_with_picker = plane_choices();
        drv::click(drv::find(picker(), IDOK));
    }});
    EXPECT_TRUE(shown);
    EXPECT_TRUE(drv::boxes.shown().empty()) << "the one-cycle rule refuses picks only";
    EXPECT_EQ(asked_with_picker, asked_before) << "nothing is resolved before the picker answers";
    EXPECT_EQ(plane_choices(), asked_before + 1) << "then the tool plane is resolved again";
    EXPECT_TRUE(waits().empty()) << "nothing is picked";
}

}  // namespace cycle_page_bulk_edit_test
