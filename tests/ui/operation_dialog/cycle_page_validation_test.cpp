// The Cycle page's validation and jump options: the action and target lists, the order in
// which a section stores its choices, and collapsing and expanding sections.
#include "cycle_page_fixture.h"

#include "utility/format.h"

#include <torvane/record_fields.h>

#include <algorithm>

namespace cycle_page_validation_test {

class CyclePageValidation : public CyclePageTest {
protected:
    void SetUp() override
    {
        CyclePageTest::SetUp();
        other = add_record(toolpath_group, L"");
        host::set_text(live(other)->comment, L"Face it");
        // The refresh lists the other record and loads the edited operation anew.
        manager().refresh(false);
        operation = app().current_probing_operation();
        ASSERT_NE(operation, nullptr);
        cycle = add_page_cycle();
        host::set_text(live(operation->id)->name, L"Bore check");
        host::set_text(live(operation->id)->comment, L"");
    }
    std::shared_ptr<page_cycle> cycle;
    int other = -1;
};

using Section = CycleParameterTabDialog;

TEST_F(CyclePageValidation, GotoOperationListsTheManagersOperationsAndStoresTheIdBeforeTheAction)
{
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        drv::toggle(page.validation_sections[Section::section_validation].header);
        auto& scrap = page.validation_rows[0];
        EXPECT_EQ(items(scrap.action), (std::vector<std::wstring>{L"Continue", L"M00", L"GOTO Group", L"GOTO Operation",
                                                                   L"GOTO Program End", L"Manual Entry"}));
        EXPECT_EQ(items(scrap.target), std::vector<std::wstring>{L"---"});
        EXPECT_FALSE(scrap.target.IsWindowEnabled());

        drv::choose(scrap.action, L"GOTO Operation");
        drv::pump();
        const std::vector<std::wstring> expected{
            utility::format(L"OP - %d - Bore check", operation->id),
            utility::format(L"OP - %d - Contour - Face it", other)};
        EXPECT_EQ(items(scrap.target), expected);
        EXPECT_TRUE(scrap.target.IsWindowEnabled());
        EXPECT_EQ(items(page.validation_rows[1].target), std::vector<std::wstring>{L"---"}) << "Continue still";
        EXPECT_EQ(cycle->validation.entries[0].action, 3);
        EXPECT_EQ(cycle->validation.entries[0].goto_id, operation->id) << "the first item";

        drv::choose(scrap.target, 1);
        drv::pump();
        EXPECT_EQ(cycle->validation.entries[0].goto_id, other);
        EXPECT_EQ(cycle->calls.back(), L"on_validation_changed(2,0,goto 0)");
        const auto scrap_call = std::find(cycle->calls.rbegin(), cycle->calls.rend(),
                                          utility::format(L"on_validation_changed(0,3,goto %d)", other));
        EXPECT_NE(scrap_call, cycle->calls.rend()) << "the hook sees the new goto id";
    }});
}

TEST_F(CyclePageValidation, TheDetectionHookRunsBeforeTheNewGotoIdIsStored)
{
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        drv::toggle(page.validation_sections[Section::section_detection].header);
        auto& triggered = page.validation_rows[3];
        drv::choose(triggered.action, L"GOTO Group");
        drv::pump();
        EXPECT_EQ(items(triggered.target), std::vector<std::wstring>{L"Toolpath Group-1"});
        EXPECT_EQ(cycle->detection_validation.entries[3].goto_id, toolpath_group);
        EXPECT_NE(std::find(cycle->calls.begin(), cycle->calls.end(), L"on_detection_validation_changed(3,2,goto -1)"),
                  cycle->calls.end());
    }});
}

TEST_F(CyclePageValidation, ContinueAgainShowsDashesOnceAboveTheEarlierTargets)
{
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        drv::toggle(page.validation_sections[Section::section_goto_option].header);
        auto& options = page.validation_rows[7];
        drv::choose(options.action, L"GOTO Operation");
        drv::pump();
        drv::choose(options.action, L"Continue");
        drv::pump();
        const std::vector<std::wstring> listed = items(options.target);
        ASSERT_EQ(listed.size(), 3u);
        EXPECT_EQ(listed[0], L"---");
        EXPECT_EQ(selected_text(options.target), L"---");
        EXPECT_FALSE(options.target.IsWindowEnabled());
        EXPECT_EQ(cycle->goto_option.entries[5].goto_id, 0);
        EXPECT_EQ(cycle->goto_option.entries[5].action, 0);

        drv::choose(options.action, L"Manual Entry");
        drv::pump();
        EXPECT_FALSE(options.target.IsWindowVisible());
        EXPECT_TRUE(options.add_button.IsWindowVisible());
    }});
}

TEST_F(CyclePageValidation, CollapsingASectionHidesItsRowsAndKeepsTheChoices)
{
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        auto& header = page.validation_sections[Section::section_tool_breakage].header;
        drv::toggle(header);
        auto& outside = page.validation_rows[6];
        drv::choose(outside.action, L"M00");
        drv::pump();
        EXPECT_EQ(cycle->tool_breakage_validation.entries[7].action, 1);
        drv::toggle(header);
        EXPECT_FALSE(cycle->tool_breakage_expanded);
        for (CWnd* window : std::initializer_list<CWnd*>{&outside.label, &outside.action, &outside.target,
                                                         &outside.add_button})
            EXPECT_FALSE(window->IsWindowVisible());
        EXPECT_EQ(cycle->tool_breakage_validation.entries[7].action, 1);
        drv::toggle(header);
        EXPECT_TRUE(outside.action.IsWindowVisible());
        EXPECT_EQ(selected_text(outside.action), L"M00");
        EXPECT_EQ(cycle->count(L"on_tool_breakage_validation_expanded"), 3);
    }});
}

TEST_F(CyclePageValidation, AStoredTargetThatNoLongerExistsShowsTheFirstAndIsRewrittenByTheNextStore)
{
    cycle->validation.entries[0].action = 3;
    cycle->validation.entries[0].goto_id = 9999;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        drv::toggle(page.validation_sections[Section::section_validation].header);
        auto& scrap = page.validation_rows[0];
        EXPECT_EQ(selected_text(scrap.action), L"GOTO Operation");
        EXPECT_EQ(scrap.target.GetCurSel(), 0);
        EXPECT_EQ(cycle->validation.entries[0].goto_id, 9999) << "showing stores nothing";
        drv::choose(page.validation_rows[1].action, L"M00");
        drv::pump();
        EXPECT_EQ(cycle->validation.entries[0].goto_id, operation->id) << "the first item's id";
        EXPECT_EQ(cycle->validation.entries[0].action, 3);
    }});
}

// A second probing operation in the manager's list, and the host records of it and of the
// contour removed behind the manager's back.
class CyclePageMissingRecords : public CyclePageValidation {
protected:
    void SetUp() override
    {
        CyclePageValidation::SetUp();
        probe = add_record(toolpath_group, L"TorvaneProbing.dll", L"Gone probe");
        manager().refresh(false);
        operation = app().current_probing_operation();
        ASSERT_NE(operation, nullptr);
        cycle = add_page_cycle();
        for (const int id : {other, probe}) {
            ::operation record = *live(id);
            char ok = 0;
            DB_LIST_ENT* entry = nullptr;
            operation_manager(&record, 4, &entry, &ok);
            ASSERT_EQ(ok, 1);
        }
    }
    int probe = -1;
};

TEST_F(CyclePageMissingRecords, ListedOperationsWithoutAHostRecordPrintTheLargestNumber)
{
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        drv::toggle(page.validation_sections[Section::section_goto_option].header);
        auto& options = page.validation_rows[7];
        drv::choose(options.action, L"GOTO Operation");
        drv::pump();
        const std::vector<std::wstring> expected{utility::format(L"OP - %d - Bore check", operation->id),
                                                 L"OP - 4294967295 - Torvane Operation", L"OP - 4294967295 - "};
        EXPECT_EQ(items(options.target), expected);
        std::vector<int> ids;
        for (int item = 0; item < options.target.GetCount(); ++item)
            ids.push_back(static_cast<int>(options.target.GetItemData(item)));
        EXPECT_EQ(ids, (std::vector<int>{operation->id, other, probe})) << "the listed ids";
    }});
}

TEST_F(CyclePageValidation, TheValidationHeaderIsTheToleranceValidationSwitch)
{
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        drv::toggle(page.validation_sections[Section::section_validation].header);
        EXPECT_TRUE(cycle->validation_expanded);
        drv::toggle(page.validation_sections[Section::section_validation].header);
        EXPECT_FALSE(cycle->validation_expanded);
        EXPECT_EQ(cycle->count(L"on_validation_expanded"), 2);
    }});
}

}  // namespace cycle_page_validation_test
