// Which pick a selection command starts for each measure type, recognised by the first wait it
// shows (prompt and event mask) or by the host calls it makes without a wait.
#include "cycle_page_pick_fixture.h"

namespace cycle_page_pick_dispatch_test {

using probing::measure_type;

// One row of the table: the measure type, command and mode that go in, and the first wait or
// chaining that must come out. A mask counts only when the row has a prompt.
struct dispatch_case {
    int type;
    int command;
    bool mill_turn;
    std::wstring prompt;  // of the first wait; empty: the routine waits for nothing
    int mask;
    bool chains = false;  // the routine chains
};

// Builds names such as type1_command9_mill_turn. Type, command and mode together must differ
// between rows, because GoogleTest rejects duplicate names within a suite.
std::string case_name(const ::testing::TestParamInfo<dispatch_case>& info)
{
    return "type" + std::to_string(info.param.type) + "_command" + std::to_string(info.param.command) +
           (info.param.mill_turn ? "_mill_turn" : "");
}

// Uses WithParamInterface rather than TestWithParam because the fixture already brings its own
// testing::Test base.
class DispatchTest : public CyclePagePickTest, public ::testing::WithParamInterface<dispatch_case> {};

// Prompts shared by several rows. The test compares whole strings, so one changed character in a
// prompt fails the rows that use it.
const std::wstring points = L"Select points - Esc";
const std::wstring points_or_lines = L"Select points | Select lines - Esc";
const std::wstring lines = L"Select lines - Esc";
const std::wstring arcs = L"Select arcs - Esc";
const std::wstring surfaces = L"Select surface";
const std::wstring pcd = L"Select PCD center point and start bore/boss - Esc";

TEST_P(DispatchTest, TheCommandStartsTheRoutineOfItsRow)
{
    const dispatch_case& c = GetParam();
    use_cycle(static_cast<measure_type>(c.type));
    app().mill_turn = c.mill_turn;
    // Holds at most one entry, so a single comparison checks both that a wait took place and what
    // it showed.
    std::vector<std::pair<std::wstring, int>> first;
    run_on_cycle_page({[&] {
        // Escape is queued ahead of the command because SendMessageW returns only after the page
        // has handled it: a routine that waits must find the key already there.
        drv::host.events.push_key(27);
        send_command(c.command);
        // Waits without a prompt are left out by waits(), so an empty result means that no prompt
        // was shown.
        const auto seen = waits();
        if (!seen.empty())
            first.push_back(seen.front());
        EXPECT_FALSE(cycle_page().pick_in_progress);
    }});
    if (c.prompt.empty())
        EXPECT_TRUE(first.empty());
    else
        EXPECT_EQ(first, (std::vector<std::pair<std::wstring, int>>{{c.prompt, c.mask}}));
    const auto& calls = host::chain_calls();
    // Checked in both directions: a row that leaves chains at false fails if chain_it was called.
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "chain_it") != calls.end(), c.chains);
    EXPECT_EQ(operation->cycles.size(), 1u) << "Escape made nothing";
}

// The same type appears with several commands where the command decides the routine: type 27 asks
// for surfaces on 11, points or lines on 2, a pitch circle on 9, and chains on 10. Type 15 shows
// the same arc prompt for 7 and 2, so there the mask alone tells the routines apart.
INSTANTIATE_TEST_SUITE_P(
    Rows, DispatchTest,
    ::testing::Values(dispatch_case{1, 2, false, points, 523}, dispatch_case{1, 9, true, points, 523},
                      dispatch_case{2, 4, false, points, 523}, dispatch_case{2, 2, true, points, 523},
                      dispatch_case{3, 7, false, points, 523}, dispatch_case{4, 2, false, points_or_lines, 16907},
                      dispatch_case{5, 2, false, L"Select 4 Points - Esc", 523},
                      dispatch_case{6, 9, false, lines, 16906}, dispatch_case{7, 3, false, L"Select 2 Points - Esc", 523},
                      dispatch_case{8, 5, false, L"Select 2 Profile Arcs - Esc", 541242},
                      dispatch_case{8, 1, false, lines, 16906}, dispatch_case{9, 10, false, lines, 16906},
                      dispatch_case{10, 2, true, lines, 16906}, dispatch_case{11, 1, false, L"", 0},
                      dispatch_case{12, 9, false, lines, 16906}, dispatch_case{13, 10, false, L"", 0, true},
                      dispatch_case{14, 2, false, L"", 0}, dispatch_case{15, 7, false, arcs, 541242},
                      dispatch_case{16, 8, false, L"Select Profile Arcs - Esc", 524859},
                      dispatch_case{15, 2, false, arcs, 16906}, dispatch_case{17, 7, false, arcs, 16906},
                      dispatch_case{18, 2, true, arcs, 16906}, dispatch_case{19, 7, false, arcs, 16906},
                      dispatch_case{20, 1, false, arcs, 16906}, dispatch_case{21, 2, false, points, 523},
                      dispatch_case{21, 11, false, surfaces, 8714},
                      dispatch_case{22, 6, false, L"Select 3 Points - Esc", 523},
                      dispatch_case{22, 2, false, surfaces, 8714}, dispatch_case{23, 2, false, surfaces, 8714},
                      dispatch_case{24, 17, false, pcd, 16907}, dispatch_case{25, 2, true, pcd, 16907},
                      dispatch_case{26, 10, false, L"", 0, true}, dispatch_case{26, 17, false, pcd, 16907},
                      dispatch_case{27, 11, false, surfaces, 8714}, dispatch_case{27, 2, false, points_or_lines, 16907},
                      dispatch_case{27, 10, false, L"", 0, true}, dispatch_case{27, 9, false, pcd, 16907},
                      dispatch_case{28, 2, false, L"", 0}, dispatch_case{0, 2, false, L"", 0}),
    case_name);

}  // namespace cycle_page_pick_dispatch_test
