// The custom cycle builder driven like a user: a control with one inspection cycle, edited on
// the cycle editor's Settings page, saved with the panel's OK.
#include "cycle_fixture.h"

#include "commands/exports.h"
#include "probing/cnc_definition/custom_cycles/cycle_templates.h"

namespace cycle_builder_run_test {

using CycleBuilderRunTest = CycleBuilderTest;

// Drives one full user session inside the builder's idle callback and then compares the file it
// wrote with an independently built cycle. The callback creates the control, adds the cycle, edits
// it, and presses OK first in the editor and then in the panel, since the editor's OK only updates
// the builder. The expected cycle starts from the same template and definition, with the typed
// texts laid over it.
TEST_F(CycleBuilderRunTest, AddsAnInspectionCycleEditsItsSettingsAndSavesIt)
{
    Json::Value definition_before;
    bool reached = false;
    drv::host.idle.then([&] {
        create_and_show_cycles(L"Bench Control");
        definition_before = builder_definition();
        add_cycle(2, L"Bore Check");
        ASSERT_EQ(overview().rows[2].size(), 1u);
        CycleOverviewRow& row = overview().rows[2].back();
        EXPECT_FALSE(row.open);
        EXPECT_EQ(row.controls->toolpath_value.GetWindowTextW(), L"Point One axis");
        EXPECT_FALSE(shown(row.controls->edit_button));
        edit_last(2);
        EXPECT_TRUE(shown(editor()));
        EXPECT_EQ(editor().GetWindowTextW(), L"Bore Check");
        EXPECT_FALSE(panel().GetTopLevelParent()->IsWindowEnabled());
        EXPECT_EQ(editor().tabs.GetCurSel(), 0);
        drv::type(settings().description_edit, L"Checks the bore");
        drv::type(settings().output_start_edit, L"G65 P9810 Z{Z}");
        drv::type(settings().output_end_edit, L"M1");
        drv::type(settings().scrap_edit, L"#100 GT {tolerance}");
        drv::leave(settings().scrap_edit);
        // Strategy 0 is point_one_axis, not custom geometry, so each of these two pages is
        // refused: the selection falls back to tab 0 and one box appears, which gives the two
        // texts counted after the run.
        for (int tab : {3, 4}) {
            drv::select_tab(editor().tabs, tab);
            EXPECT_EQ(editor().tabs.GetCurSel(), 0);
            EXPECT_TRUE(shown(settings()));
        }
        EXPECT_FALSE(panel().GetTopLevelParent()->IsWindowEnabled());
        drv::click(editor().ok_button);
        drv::pump();
        EXPECT_FALSE(shown(editor()));
        EXPECT_TRUE(panel().GetTopLevelParent()->IsWindowEnabled());
        EXPECT_EQ(overview().rows[2].back().controls->description_value.GetWindowTextW(), L"Checks the bore");
        reached = true;
        panel().ok_button.SetFocus();
        drv::click(panel().ok_button);
    });
    EXPECT_EQ(m_main_custom_cycle_builder(), 0);
    // A failed ASSERT inside the callback leaves only the callback, so this flag is what proves
    // that its steps ran up to the final OK.
    ASSERT_TRUE(reached);
    std::vector<std::wstring> texts = box_texts();
    ASSERT_EQ(texts.size(), 2u);
    for (const std::wstring& text : texts)
        EXPECT_EQ(text, L"Only enabled for cycles with custom geometry");

    Json::Value expected = probing::cnc_definition::custom_cycles::make_cycle_from_template(
        "Bore Check", "", "point_one_axis", "inspection", definition_before);
    expected["description"] = "Checks the bore";
    expected["outputStart"] = "G65 P9810 Z{Z}";
    expected["outputEnd"] = "M1";
    expected["validation"]["validation_scrap"] = "#100 GT {tolerance}";
    expected["open"] = true;
    // The Settings page writes the icon of a custom-geometry cycle only; other cycles get "".
    expected["icon"] = "";
    const Json::Value saved = read_json(definition_file(0, "bench_control"));
    ASSERT_EQ(saved["cycles"].size(), 1u);
    Json::Value cycle = saved["cycles"][0];
    // Compares key by key so that a failure names its member; a key absent from the saved cycle
    // reads as null. The loop after it checks the other direction, that nothing unexpected was
    // saved.
    for (const std::string& key : expected.getMemberNames())
        EXPECT_EQ(cycle[key], expected[key]) << key;
    for (const std::string& key : cycle.getMemberNames())
        EXPECT_TRUE(expected.isMember(key)) << key;
}

}  // namespace cycle_builder_run_test
