// The custom cycle builder panel: its wait, the refused tab, OK, Cancel, Help, the layout and
// the wheel.
#include "builder_fixture.h"

#include "app/exports.h"
#include "ui/run_custom_cycle_builder_panel.h"

namespace {

using BuilderPanelTest = BuilderTest;

TEST_F(BuilderPanelTest, OpensOnTheInformationAndRefusesTheCyclesTabWithoutADefinition)
{
    bool checked = false;
    drv::host.idle.then([&] {
        CustomCycleBuilderPanel& builder = panel();
        EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Custom Cycle Builder"});
        EXPECT_EQ(builder.tabs.GetItemCount(), 2);
        EXPECT_TRUE(shown(page().headers[0]));
        EXPECT_TRUE(shown(page().information));
        EXPECT_FALSE(page().save_button.IsWindowEnabled());
        for (const auto& row : page().rows) EXPECT_FALSE(shown(row.label));
        ui::snapshot(builder, "custom_cycle_builder_information", {true});
        drv::select_tab(builder.tabs, 1);
        EXPECT_EQ(builder.tabs.GetCurSel(), 0);
        checked = true;
        drv::click(builder.cancel_button);
    });
    EXPECT_EQ(m_main_custom_cycle_builder(), 0);
    EXPECT_TRUE(checked);
    ASSERT_EQ(drv::boxes.shown().size(), 1u);
    EXPECT_EQ(drv::boxes.shown()[0].text, L"No custom control / extension created or loaded");
    EXPECT_EQ(drv::boxes.shown()[0].caption, L"Torvane Probing");
    EXPECT_EQ(drv::boxes.shown()[0].style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Cancel\n"}));
}

TEST_F(BuilderPanelTest, NewControlThenOk)
{
    EXPECT_TRUE(run_builder({[] { create(L"My Probe"); },
                             [] {
                                 EXPECT_EQ(text_of(field(L"Id")), L"my_probe");
                                 drv::type(field(L"Macro Call"), L"G65 P9810");
                                 drv::click(panel().ok_button);
                             }}));
    EXPECT_EQ(read_json(definition_file(0, "my_probe"))["settings"]["nc_output"]["marcoCall"].asString(), "G65 P9810");
}

}  // namespace
