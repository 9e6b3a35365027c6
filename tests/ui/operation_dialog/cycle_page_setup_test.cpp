// The Cycle page's set-up choices by machine and document, and the bulk edit window's Update
// reaching the page.
#include "cycle_page_fixture.h"

#include "ui/operation_dialog/bundle_edit_dialog.h"

#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/record_fields.h>

#include <cstring>

namespace cycle_page_setup_test {

void add_axis_combination(int id, const std::wstring& name)
{
    ent record;
    std::memset(&record, 0, sizeof record);
    record.h.id = id;
    record.h.association = host::association_axis_combination;
    host::set_text(record.u.axis.name, name);
    ASSERT_NE(host::insert_entity(record), nullptr);
}

TEST_F(CyclePageTest, AxisCombinationsOfOneNameGiveOneItemWithTheLastId)
{
    add_axis_combination(71, L"Head A");
    add_axis_combination(72, L"Table B");
    add_axis_combination(73, L"Head A");
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        EXPECT_EQ(items(page.axis_combination), (std::vector<std::wstring>{L"Head A", L"Table B"}));
        EXPECT_EQ(page.axis_combination.item_values.at(0).to_int(), 73);
        EXPECT_TRUE(shown(page.axis_combination)) << "more than one item";
        EXPECT_EQ(operation->mill_turn.axis_combo, 73) << "a new operation takes the first choice";
        drv::choose(page.axis_combination, L"Table B");
        EXPECT_EQ(operation->mill_turn.axis_combo, 72);
        EXPECT_TRUE(operation->modified);
    }});
}

TEST_F(CyclePageTest, OnALatheTheSpindleChoiceShowsTheStoredPairAndNoAxisCombination)
{
    add_axis_combination(71, L"Head A");
    add_axis_combination(72, L"Table B");
    app().settings.post.control_sub_name = L"Lathe";
    operation->mill_turn.active_spindle = 1;
    operation->mill_turn.active_turret = 0;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        EXPECT_TRUE(shown(page.spindle_turret));
        EXPECT_EQ(selected_text(page.spindle_turret), L"Right / Lower");
        EXPECT_EQ(page.axis_combination.GetCount(), 0);
        EXPECT_FALSE(shown(page.axis_combination));
        drv::choose(page.spindle_turret, 1);
        EXPECT_EQ(operation->mill_turn.active_spindle, 1);
        EXPECT_EQ(operation->mill_turn.active_turret, 1);
    }});
}

TEST_F(CyclePageTest, ASubNameOtherThanLatheShowsNoSpindleChoice)
{
    app().settings.post.control_sub_name = L"Lathe ";
    on_cycle_page({[&](CycleParameterTabDialog& page) { EXPECT_FALSE(shown(page.spindle_turret)); }});
}

TEST_F(CyclePageTest, TheProbeSuppressionChoiceIsStoredInTheOperation)
{
    add_page_cycle();
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        drv::choose(page.suppress_probe, L"Yes");
        EXPECT_TRUE(operation->mill_turn.suppress_probe);
        drv::choose(page.suppress_probe, L"No");
        EXPECT_FALSE(operation->mill_turn.suppress_probe);
    }});
}

TEST_F(CyclePageTest, TheBulkEditWindowsUpdateRefreshesThePage)
{
    const auto cycle = add_page_cycle();
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        ASSERT_TRUE(::IsWindow(page.bulk_edit->m_hWnd));
        EXPECT_FALSE(page.bulk_edit->IsWindowVisible()) << "made hidden with the page";
        EXPECT_EQ(page.bulk_edit->GetOwner(), &page);
        page.bulk_edit->ShowWindow(SW_SHOW);
        page.bulk_edit->RefreshContents();
        cycle->find_parameter(L"repeats")->set_value(utility::variant(5));
        operation->modified = false;
        drv::click(page.bulk_edit->update_button);
        drv::pump();
        EXPECT_TRUE(operation->modified);
        EXPECT_EQ(page.rows[3]->input->GetWindowTextW(), L"5") << "the page was refreshed";
    }});
}

}  // namespace cycle_page_setup_test
