// The Cycle page in mill-turn mode: the work type choice, and its recheck against the current
// cycle's tool plane whenever the page is refreshed or the choice changes.
#include "cycle_page_fixture.h"

#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/record_fields.h>

#include <cstring>

namespace cycle_page_work_type_test {

constexpr int top_plane = 1, right_plane = 5;

class WorkTypeTest : public CyclePageTest {
protected:
    void SetUp() override
    {
        CyclePageTest::SetUp();
        app().mill_turn = true;
        cycle = operation->current_cycle();
        cycle->plane_id_ = top_plane;
    }

    static std::vector<std::wstring> box_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : drv::boxes.shown())
            texts.push_back(box.text);
        return texts;
    }
    static const std::vector<std::wstring>& one_complaint()
    {
        static const std::vector<std::wstring> texts{
            L"Invalid worktype for selected toolplane, defaults to plane rotation."};
        return texts;
    }

    std::shared_ptr<probing::probe_cycle> cycle;
};

TEST_F(WorkTypeTest, TheChoiceListsTheFourWorkTypesAndNoAxisCombinations)
{
    for (const int id : {71, 72}) {
        ent record;
        std::memset(&record, 0, sizeof record);
        record.h.id = id;
        record.h.association = host::association_axis_combination;
        host::set_text(record.u.axis.name, id == 71 ? L"Head A" : L"Table B");
        ASSERT_NE(host::insert_entity(record), nullptr);
    }
    operation->mill_turn.work_type = 4;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        EXPECT_TRUE(shown(page.work_type_label));
        EXPECT_TRUE(shown(page.work_type));
        EXPECT_EQ(items(page.work_type),
                  (std::vector<std::wstring>{L"CAXIS FACE", L"YAXIS FACE", L"YAXIS CROSS", L"PLANE ROTATION"}));
        std::vector<int> values;
        for (const auto& value : page.work_type.item_values)
            values.push_back(value.second.to_int());
        EXPECT_EQ(values, (std::vector<int>{1, 3, 4, 5}));
        EXPECT_EQ(selected_text(page.work_type), L"YAXIS CROSS") << "the Top plane's x axis is the world's";
        EXPECT_EQ(page.axis_combination.GetCount(), 0) << "mill-turn: no axis combination list";
        EXPECT_FALSE(shown(page.axis_combination));
        EXPECT_FALSE(shown(page.spindle_turret));
    }});
    EXPECT_TRUE(box_texts().empty());
    EXPECT_EQ(operation->mill_turn.work_type, 4);
}

TEST_F(WorkTypeTest, AFaceWorkTypeOnTheTopPlaneFallsBackToPlaneRotationWhenThePageOpens)
{
    operation->mill_turn.work_type = 1;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        EXPECT_EQ(selected_text(page.work_type), L"PLANE ROTATION");
        EXPECT_EQ(box_texts(), one_complaint());
    }});
    EXPECT_EQ(operation->mill_turn.work_type, 5);
    EXPECT_EQ(cycle->millturn_worktype, 5);
}

TEST_F(WorkTypeTest, AChosenWorkTypeIsStoredAndRecheckedAgainstTheToolPlane)
{
    operation->mill_turn.work_type = 5;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        ASSERT_TRUE(box_texts().empty());
        drv::choose(page.work_type, L"YAXIS CROSS");
        EXPECT_EQ(operation->mill_turn.work_type, 4);
        EXPECT_EQ(cycle->millturn_worktype, 4) << "the current cycle takes it too";
        EXPECT_TRUE(operation->modified);
        EXPECT_TRUE(box_texts().empty());

        drv::choose(page.work_type, L"CAXIS FACE");
        EXPECT_EQ(box_texts(), one_complaint());
        EXPECT_EQ(selected_text(page.work_type), L"PLANE ROTATION");
        EXPECT_EQ(operation->mill_turn.work_type, 5);
        EXPECT_EQ(cycle->millturn_worktype, 5);

        // A face work type fits a tool plane along the world's x axis.
        cycle->plane_id_ = right_plane;
        drv::choose(page.work_type, L"YAXIS FACE");
        EXPECT_EQ(box_texts().size(), 1u);
        EXPECT_EQ(selected_text(page.work_type), L"YAXIS FACE");
        EXPECT_EQ(operation->mill_turn.work_type, 3);
    }});
}

TEST_F(WorkTypeTest, NoToolPlaneOrNoCycleChecksNothing)
{
    operation->mill_turn.work_type = 1;
    cycle->plane_id_ = 0;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        EXPECT_EQ(selected_text(page.work_type), L"CAXIS FACE");
        drv::choose(page.work_type, L"YAXIS FACE");
        EXPECT_EQ(operation->mill_turn.work_type, 3);
    }});
    EXPECT_TRUE(box_texts().empty());

    operation->cycles.clear();
    operation->current_cut = -1;
    operation->mill_turn.work_type = 1;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        EXPECT_FALSE(shown(page.work_type)) << "no cycle, no set-up rows";
    }});
    EXPECT_TRUE(box_texts().empty());
    EXPECT_EQ(operation->mill_turn.work_type, 1);
}

TEST_F(WorkTypeTest, OutsideMillTurnModeTheToolPlaneIsNotChecked)
{
    app().mill_turn = false;
    operation->mill_turn.work_type = 1;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        EXPECT_FALSE(shown(page.work_type));
        EXPECT_EQ(page.work_type.GetCount(), 0);
    }});
    EXPECT_TRUE(box_texts().empty());
    EXPECT_EQ(operation->mill_turn.work_type, 1);
}

}  // namespace cycle_page_work_type_test
