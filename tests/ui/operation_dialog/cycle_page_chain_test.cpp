// The chain pick from the geometry tree's "Select chain": a chain of lines becomes one feature of
// the whole chain, and a chaining that gives nothing shows "No selection" and picks nothing.
#include "cycle_page_pick_fixture.h"

#include <torvane/function_panel.h>
#include <torvane/script.h>

#include <algorithm>

namespace cycle_page_chain_test {

using probing::measure_type;

struct chain_case {
    std::string name;
    measure_type type;
    int lines;             // lines chained, in the chain's order
    bool sets_direction;   // ChainDIRECTION 0 is called on the chain
};

void PrintTo(const chain_case& c, std::ostream* os) { *os << c.name; }

class ChainPickTest : public CyclePagePickTest, public ::testing::WithParamInterface<chain_case> {
protected:
    // A closed square of four lines, 40 by 40, at z = 0; the first `count` of its sides.
    std::vector<int> square(int count) const
    {
        const P3D corners[] = {{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}};
        std::vector<int> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(add_line(corners[i], corners[(i + 1) % 4]));
        return ids;
    }
    static void script_chain(const std::vector<int>& ids, bool accepted = true)
    {
        host::dialog_answer answer{"chain"};
        answer.accepted = accepted;
        answer.values.assign(ids.begin(), ids.end());
        host::queue_answer(answer);
    }
    static std::vector<std::wstring> chain_prompts()
    {
        std::vector<std::wstring> prompts;
        for (const host::dialog_call& call : host::dialog_calls())
            if (call.kind == "chain")
                prompts.push_back(call.text);
        return prompts;
    }
    static bool called(const std::string& name)
    {
        const auto& calls = host::chain_calls();
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    // Runs "Select chain" on the Cycle page; the page's pick flag right after it. `boxes` gets
    // the message boxes the pick showed.
    bool pick_chain()
    {
        bool in_pick = true;
        run_on_cycle_page({[&] {
            choose_in_tree_menu(L"Select chain");
            in_pick = cycle_page().pick_in_progress;
            boxes = drv::boxes.shown();
        }});
        return in_pick;
    }
    std::vector<win32::message_box_call> boxes;
};

TEST_P(ChainPickTest, TheChainedCurvesBecomeOneFeatureOfTheWholeChain)
{
    const chain_case& c = GetParam();
    use_cycle(c.type);
    const std::vector<int> lines = square(c.lines);
    script_chain(lines);
    EXPECT_FALSE(pick_chain());

    probing::geometry::entity_ref_set refs;
    for (const int id : lines)
        refs.insert({id, -1});
    EXPECT_EQ(cycle_refs(), std::vector<probing::geometry::entity_ref_set>{refs}) << "one cycle, every curve";
    EXPECT_EQ(chain_prompts(), std::vector<std::wstring>{L""}) << "chaining asks with an empty prompt";
    EXPECT_EQ(called("ChainDIRECTION 0"), c.sets_direction);
    EXPECT_TRUE(called("free_chain_mem"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(waits().empty()) << "no click is asked for";
}

INSTANTIATE_TEST_SUITE_P(Features, ChainPickTest,
                         ::testing::Values(chain_case{"rectangle_id", measure_type::rectangle_id, 4, false},
                                           chain_case{"rectangle_od_at_angle", measure_type::rectangle_od_at_angle,
                                                      4, false},
                                           chain_case{"contour", measure_type::contour, 3, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ChainPickTest, AChainingThatGivesNothingShowsNoSelectionAndPicksNothing)
{
    struct failure {
        std::string why;
        std::function<void(const std::vector<int>&)> script;
    };
    const std::vector<failure> failures{
        {"cancelled", [](const std::vector<int>& ids) { script_chain(ids, false); }},
        {"not scripted", [](const std::vector<int>&) {}},
        {"a curve that is not listed", [](const std::vector<int>& ids) { script_chain({ids[0], 99999}); }},
    };
    for (const failure& f : failures) {
        SCOPED_TRACE(f.why);
        operation = app().current_probing_operation();  // OK of the run before stored it anew
        use_cycle(measure_type::rectangle_id);
        win32::clear_message_boxes();
        host::ui::reset();
        host::reset_chains();
        f.script(square(4));
        EXPECT_FALSE(pick_chain());

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, L"No selection");
        EXPECT_EQ(boxes[0].caption, L"Selection error");
        EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK));
        ASSERT_FALSE(host::ui::message_box_kinds().empty());
        EXPECT_EQ(host::ui::message_box_kinds()[0], 3);
        EXPECT_EQ(cycle_refs(), std::vector<probing::geometry::entity_ref_set>{{}});
        EXPECT_FALSE(called("first_chain_curve")) << "no chain is walked";
        EXPECT_TRUE(called("free_chain_mem"));
    }
}

TEST_F(ChainPickTest, AfterAFailedChainingTheNextChainingPicks)
{
    use_cycle(measure_type::rectangle_id);
    const std::vector<int> lines = square(4);
    script_chain(lines, false);
    script_chain(lines);
    run_on_cycle_page({[&] {
        choose_in_tree_menu(L"Select chain");
        choose_in_tree_menu(L"Select chain");
        boxes = drv::boxes.shown();
    }});
    EXPECT_EQ(chain_prompts().size(), 2u);
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_EQ(cycle_refs().size(), 1u);
    EXPECT_EQ(cycle_refs()[0].size(), 4u);
}

}  // namespace cycle_page_chain_test
