// The builder's Cycles page: its rows from the definition, the row commands and the New Cycle
// dialog's checks and copy-source list.
#include "cycle_fixture.h"

#include "commands/exports.h"
#include "utility/json.h"

namespace cycle_overview_test {

// Checks the Cycles page by putting a chosen cycle list into a fresh control's definition, letting
// the page rebuild, and then reading its rows or clicking their buttons. Results are read on both
// sides: the row controls show what the user sees, and the application's builder definition shows
// what was stored. The page splits one flat cycle array into three groups by type, so a row's
// index within its group generally differs from the cycle's index in the array.
class CycleOverviewTest : public CycleBuilderTest {
protected:
    // The names shown by each group's rows.
    static std::vector<std::vector<std::wstring>> overview_row_names()
    {
        std::vector<std::vector<std::wstring>> names;
        for (const auto& group : overview().rows) {
            // Added before the row loop, so a group without rows still gives an empty list and the
            // result can be compared with expectations such as {{}, {}, {}}.
            names.emplace_back();
            for (const CycleOverviewRow& row : group)
                names.back().push_back(row.controls->name_value.GetWindowTextW());
        }
        return names;
    }

    // The step runs with the page already rebuilt from the given cycles and the message boxes
    // cleared, so any box it finds was caused by the step itself.
    static void overview_run(const Json::Value& cycles, const std::function<void()>& step)
    {
        run_with_cycles(L"Overview Control", cycles, step);
    }
};

TEST_F(CycleOverviewTest, RowsFollowTheDefinition)
{
    // The heights add up from the parts: 8 plus 3 * (44 + 51) is 293 for three empty groups, a
    // closed row adds 44 + 8 = 52 and an open one 132 + 8 = 140. The interleaved case has one open
    // and three closed rows, so 293 + 140 + 156 = 589. A type outside the three adds no row and no
    // height, and the number 1 in "open" counts as closed, which the added 52 shows.
    const struct {
        const char* name;
        const char* cycles;
        std::vector<std::vector<std::wstring>> rows;
        int content_height;  // at 96 dpi
    } cases[] = {
        {"no cycles", "null", {{}, {}, {}}, 8 + 3 * (44 + 51)},
        {"interleaved",
         R"([{"num_id":1,"type":"inspection","name":"I1","open":true},{"num_id":2,"type":"alignment","name":"A1"},
             {"num_id":3,"type":"datum","name":"D1"},{"num_id":4,"type":"inspection","name":"I2"}])",
         {{L"A1"}, {L"D1"}, {L"I1", L"I2"}},
         8 + 3 * (44 + 51) + (132 + 8) + 3 * (44 + 8)},
        {"one cycle", R"([{"num_id":7,"type":"datum","name":"Only"}])", {{}, {L"Only"}, {}}, 8 + 3 * (44 + 51) + 52},
        {"type outside the three", R"([{"num_id":7,"type":"probing","name":"X"}])", {{}, {}, {}}, 8 + 3 * (44 + 51)},
        {"mistyped members", R"([{"num_id":"7","type":"datum","name":{"a":1},"open":1,"strategy":3}])",
         {{}, {L""}, {}}, 8 + 3 * (44 + 51) + 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        overview_run(parse_json_text(c.cycles), [&] {
            EXPECT_EQ(overview_row_names(), c.rows);
            EXPECT_EQ(overview().content_height, c.content_height);
            // The edit button belongs to the opened part of a row, so its visibility has to follow
            // the open flag in every case.
            for (const auto& group : overview().rows)
                for (const CycleOverviewRow& row : group)
                    EXPECT_EQ(shown(row.controls->edit_button), row.open);
        });
    }
}

TEST_F(CycleOverviewTest, RowShowsItsValuesAndTheStrategyText)
{
    overview_run(parse_json_text(R"([{"num_id":50001,"type":"alignment","name":"Edge","description":"Finds it",
                                      "strategy":"edge_one_axis","open":true},
                                     {"num_id":50002,"type":"alignment","name":"Free","strategy":"nothing"},
                                     {"num_id":50003,"type":"datum","name":"Corner","strategy":"corner_od"},
                                     {"num_id":50004,"type":"inspection","name":"Bore","strategy":"circle_id"}])"),
                 [&] {
                     const auto& rows = overview().rows[0];
                     // Only the two alignment cycles belong to group 0; the datum and inspection
                     // cycles go to the other groups. The check stops the step before rows[1] is
                     // read from a shorter list.
                     ASSERT_EQ(rows.size(), 2u);
                     EXPECT_EQ(rows[0].num_id, 50001);
                     EXPECT_EQ(rows[0].controls->name_header.GetWindowTextW(), L"Edge");
                     EXPECT_EQ(rows[0].controls->description_value.GetWindowTextW(), L"Finds it");
                     EXPECT_EQ(rows[0].controls->toolpath_value.GetWindowTextW(), L"Edge One axis");
                     // The strategy "nothing" is not a known one: the row still appears, but its
                     // toolpath text stays empty.
                     EXPECT_EQ(rows[1].controls->toolpath_value.GetWindowTextW(), L"");
                     CRect frame;
                     rows[0].controls->detail_frame.GetWindowRect(&frame);
                     // An open row is 132 high and a closed one 44, which leaves 88 for the detail
                     // frame.
                     EXPECT_EQ(frame.Height(), 88);
                     ui::snapshot(panel(), "custom_cycle_builder_cycles");
                 });
}

TEST_F(CycleOverviewTest, RowCommandsChangeTheDefinitionAndTheModifiedFlag)
{
    const Json::Value cycles = parse_json_text(
        R"([{"num_id":1,"id":"d1","type":"datum","name":"D1"},{"num_id":2,"id":"i1","type":"inspection","name":"I1"},
            {"num_id":3,"id":"d2","type":"datum","name":"D2","open":true}])");
    // Reads the definition anew on each call and returns the order of the whole array, including
    // the inspection cycle that the datum group doesn't show.
    const auto ids = [] {
        std::vector<int> out;
        const Json::Value definition = probing_app()->builder_definition();
        for (const Json::Value& cycle : definition["cycles"])
            out.push_back(cycle["num_id"].asInt());
        return out;
    };
    overview_run(cycles, [&] {
        EXPECT_FALSE(overview().changed);
        // The header arrow opens in place and leaves the flag alone.
        drv::click(overview().rows[1][0].controls->expand_button);
        // Commands can rebuild the rows, so every step pumps first and then looks its row up again
        // instead of keeping a reference across the click.
        drv::pump();
        EXPECT_TRUE(overview().rows[1][0].open);
        EXPECT_TRUE(probing_app()->builder_definition()["cycles"][0]["open"].asBool());
        EXPECT_FALSE(overview().changed);
        // The top row up changes nothing; D2 up swaps with D1 across the inspection cycle.
        drv::click(overview().rows[1][0].controls->move_up_button);
        drv::pump();
        EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
        // The flag is set by the move command itself, even though the order stayed 1, 2, 3.
        EXPECT_TRUE(overview().changed);
        drv::click(overview().rows[1][1].controls->move_up_button);
        drv::pump();
        // D2 at index 2 trades places with D1 at index 0, its neighbour within the group. I1 keeps
        // index 1, so moving a datum cycle never shifts the cycles of another group.
        EXPECT_EQ(ids(), (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(overview_row_names()[1], (std::vector<std::wstring>{L"D2", L"D1"}));
        // The detail arrow closes and rebuilds.
        drv::click(overview().rows[1][0].controls->collapse_button);
        drv::pump();
        // Index 0 is D2 now, the cycle that was loaded open, so false here can only come from the
        // collapse click.
        EXPECT_FALSE(probing_app()->builder_definition()["cycles"][0]["open"].asBool());
        EXPECT_FALSE(overview().rows[1][0].open);
        // Delete needs no confirmation.
        drv::click(overview().rows[1][1].controls->delete_button);
        drv::pump();
        // The second datum row is D1, the last entry of the array after the swap; removing it
        // leaves D2 and I1 in their order.
        EXPECT_EQ(ids(), (std::vector<int>{3, 2}));
        EXPECT_EQ(overview_row_names()[1], std::vector<std::wstring>{L"D2"});
        EXPECT_TRUE(drv::boxes.shown().empty());
    });
}

TEST_F(CycleOverviewTest, NewCycleDialogChecksTheNameAndListsEveryCycle)
{
    overview_run(parse_json_text(R"([{"num_id":50004,"id":"bore_check","type":"datum","name":"Bore Check"},
                                     {"num_id":50002,"id":"odd","type":"probing","name":"Odd"}])"),
                 [&] {
                     drv::click(overview().add_buttons[2]);
                     EXPECT_TRUE(shown(add_modal()));
                     EXPECT_FALSE(panel().GetTopLevelParent()->IsWindowEnabled());
                     // The list holds "Disable option" and both cycles, among them "Odd", whose
                     // type gives it no row on the page. Entry 0 yields the text "null" as source,
                     // the others the id of their cycle.
                     ASSERT_EQ(add_modal().copy_list.GetCount(), 3);
                     EXPECT_EQ(text_of(add_modal().copy_list), L"Disable option");
                     EXPECT_EQ(add_modal().GetCopySource(), "null");
                     drv::choose(add_modal().copy_list, 2);
                     EXPECT_EQ(add_modal().GetCopySource(), "odd");
                     // Back to no copy source, so that the cycle added below gets the strategy
                     // chosen in the dialog and not the content of "Odd".
                     drv::choose(add_modal().copy_list, 0);
                     EXPECT_EQ(add_modal().strategy_list.GetCount(), 19);
                     ui::snapshot(add_modal(), "custom_cycle_builder_new_cycle");
                     // Uniqueness is judged on the id made from the name: "BORE CHECK" and
                     // "bore_check" both become bore_check, which the first cycle already has. An
                     // empty name is refused with its own text.
                     for (const wchar_t* name : {L"", L"BORE CHECK", L"bore_check"}) {
                         drv::type(add_modal().name_edit, name);
                         drv::click(add_modal().ok_button);
                         drv::pump();
                         EXPECT_TRUE(shown(add_modal())) << std::string(name, name + wcslen(name));
                     }
                     std::vector<std::wstring> texts = box_texts();
                     EXPECT_EQ(texts, (std::vector<std::wstring>{L"Name empty", L"Cycle name must unique",
                                                                 L"Cycle name must unique"}));
                     EXPECT_EQ(drv::boxes.shown().back().caption, L"Invalid name");
                     // Spaces only make underscores: accepted; the new cycle is the last one.
                     drv::type(add_modal().name_edit, L"   ");
                     drv::choose(add_modal().strategy_list, 12);
                     drv::click(add_modal().ok_button);
                     drv::pump();
                     EXPECT_FALSE(shown(add_modal()));
                     EXPECT_TRUE(panel().GetTopLevelParent()->IsWindowEnabled());
                     const Json::Value added = probing_app()->builder_definition()["cycles"][2];
                     EXPECT_EQ(added["id"].asString(), "___");
                     // One above the highest number in use, 50004, and not above that of the last
                     // cycle, 50002, which would give 50003.
                     EXPECT_EQ(added["num_id"].asInt(), 50005);
                     EXPECT_EQ(added["type"].asString(), "inspection");
                     EXPECT_EQ(added["strategy"].asString(), "circle_od");
                     EXPECT_EQ(overview().rows[2].size(), 1u);
                     EXPECT_TRUE(overview().changed);
                     // The dialog opens again cleared; Cancel keeps what was typed.
                     drv::click(overview().add_buttons[0]);
                     EXPECT_EQ(add_modal().name_edit.GetWindowTextW(), L"");
                     EXPECT_EQ(add_modal().strategy_list.GetCurSel(), 0);
                     drv::type(add_modal().name_edit, L"Kept");
                     drv::click(add_modal().cancel_button);
                     EXPECT_FALSE(shown(add_modal()));
                     drv::click(overview().add_buttons[0]);
                     EXPECT_EQ(add_modal().name_edit.GetWindowTextW(), L"Kept");
                     drv::click(add_modal().cancel_button);
                 });
}

}  // namespace cycle_overview_test
