// The builder fixture with its Cycles page, the New Cycle dialog and the cycle editor: the run
// that creates a control, adds a cycle and opens it in the editor, for the editor's pages.
#pragma once

#include "builder_fixture.h"

#include "ui/cycle_builder/builder_messages.h"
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
    static Json::Value parse_json_text(const std::string& text)
    {
        Json::Value value;
        utility::parse_json(text, value);
        return value;
    }
    // A builder run with a new control (its name numbered, so that no run refuses the folder a
    // cancelled one left) whose definition then holds the cycles (null: no "cycles"), the step
    // run on its Cycles page; then the editor and the panel cancelled.
    static void run_with_cycles(const std::wstring& name, const Json::Value& cycles, const std::function<void()>& step)
    {
        static int run = 0;
        run_builder({[&] {
            create_and_show_cycles(name + L" " + std::to_wstring(++run));
            Json::Value definition = probing_app()->builder_definition();
            if (cycles.isNull())
                definition.removeMember("cycles");
            else
                definition["cycles"] = cycles;
            probing_app()->set_builder_definition(definition);
            overview().SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown, -1);
            win32::clear_message_boxes();
            step();
            if (shown(editor())) {
                drv::boxes.answer(IDOK);
                drv::click(editor().cancel_button);
            }
            drv::boxes.answer(IDOK);
            drv::click(panel().cancel_button);
        }});
    }
    // The cycle's edit command, as its row's edit button sends it.
    static void open_cycle(int num_id)
    {
        overview().SendMessage(cycle_builder::code_edit_cycle, 1, num_id);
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
