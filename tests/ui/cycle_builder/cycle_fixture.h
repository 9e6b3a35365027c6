// The builder fixture with its Cycles page, the New Cycle dialog and the cycle editor: the run
// that creates a control, adds a cycle and opens it in the editor, for the editor's pages.
#pragma once

#include "builder_fixture.h"

#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"
#include "ui/cycle_editor/cycle_base_settings_tab.h"
#include "ui/toolkit/messages.h"

class CycleBuilderTest : public BuilderTest {
protected:
    static CustomCycleBuilderOverviewTab& overview()
    {
        return dynamic_cast<CustomCycleBuilderOverviewTab&>(*panel().pages.at(1));
    }
    static AddCycleModal& add_modal() { return overview().add_modal; }
    static CycleEditorModal& editor() { return overview().editor; }
    static CycleBaseSettingsTab& settings() { return dynamic_cast<CycleBaseSettingsTab&>(*editor().pages.at(0)); }

    // Creates the control, chooses "Cycles".
    static void create_and_show_cycles(const std::wstring& name)
    {
        create(name);
        drv::pump();
        drv::select_tab(panel().tabs, L"Cycles");
    }
    // Clicks the group's add button (0 alignment, 1 datum, 2 inspection), types the name and
    // chooses the strategy, then OK.
    static void add_cycle(int group, const std::wstring& name, int strategy = 0)
    {
        drv::click(overview().add_buttons.at(group));
        drv::type(add_modal().name_edit, name);
        drv::choose(add_modal().strategy_list, strategy);
        drv::click(add_modal().ok_button);
        drv::pump();
    }
    // Opens the last row of the group with its expand button and clicks its edit button.
    static void edit_last(int group)
    {
        CycleOverviewRow& row = overview().rows.at(group).back();
        if (!row.open) {
            drv::click(row.controls->expand_button);
            drv::pump();
        }
        drv::click(overview().rows.at(group).back().controls->edit_button);
        drv::pump();
    }
};
