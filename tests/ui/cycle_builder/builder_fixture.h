// A host whose post names a built-in controller, the application object, an empty function
// panel, a temporary shared folder and a translator of the test's own, for the custom cycle
// builder's windows. Tests drive the builder through the driver inside the panel's wait.
#pragma once

#include "../json_leaves.h"
#include "../window_places.h"

#include "app/app_fixture.h"
#include "app/dialog_metrics.h"
#include "app/translator.h"
#include "commands/tool_window_commands.h"
#include "ui/cycle_builder/custom_cycle_builder_base_settings_tab.h"
#include "ui/cycle_builder/custom_cycle_builder_panel.h"
#include "ui/function_panel_driving.h"
#include "ui/toolkit/typed_edits.h"
#include "utility/json.h"

#include <torvane/event.h>
#include <ui_driver.h>
#include <ui_snapshot.h>
#include <win32_standin.h>

#include <json/value.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace drv = ui::driver;

class BuilderTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        reset_window_layers();
        reset_preferences();
        use_machine_with_post(post_with_section("2.1", "Fanuc_31i"));
        probing::delete_global_translator();
        ASSERT_TRUE(acquire_application(false));
        dialog_metrics().set_dpi(96);
        win32::clear_debug_output();
        win32::clear_message_boxes();
        win32::clear_shell_calls();
    }
    void TearDown() override
    {
        destroy_application();
        probing::delete_global_translator();
        reset_window_layers();
        dialog_metrics().set_dpi(96);
        AppFixture::TearDown();
    }

    static CustomCycleBuilderPanel& panel() { return function_panel_child<CustomCycleBuilderPanel>("no builder panel"); }
    static CustomCycleBuilderBaseSettingsTab& page()
    {
        return dynamic_cast<CustomCycleBuilderBaseSettingsTab&>(*panel().pages.at(0));
    }
    static NewCustomModal& new_modal() { return page().new_modal; }
    static LoadCustomModal& load_modal() { return page().load_modal; }
    static CWnd& field(const wchar_t* caption) { return *page().RowOf(caption).control(); }

    // Runs the builder through its command with the steps as the host's idle steps; its result.
    static bool run_builder(const std::vector<std::function<void()>>& steps)
    {
        for (const auto& step : steps)
            drv::host.idle.then(step);
        return open_custom_cycle_builder();
    }

    // Clicks New and fills the New Custom dialog: name, type (0 control, 1 extension), option
    // (0 new, 1 existing), then OK.
    static void create(const std::wstring& name, int type = 0, int option = 0)
    {
        drv::click(page().new_button);
        drv::type(new_modal().name_edit, name);
        drv::choose(new_modal().type_list, type);
        drv::choose(new_modal().option_list, option);
        drv::click(new_modal().ok_button);
    }
    // Clicks Load, chooses the type and the entry (the first, or the one showing `id`), then OK.
    static void load(int type, const std::wstring& id = L"")
    {
        drv::click(page().load_button);
        drv::choose(load_modal().type_list, type);
        ComboBoxCtrl& list = type == 1 ? load_modal().extension_list : load_modal().control_list;
        if (id.empty())
            drv::choose(list, 0);
        else
            drv::choose(list, id);
        drv::click(load_modal().ok_button);
    }

    // Drags the vertical bar so that the control's row lies at the top of the page area.
    static void reveal(const CWnd& control)
    {
        CRect rect;
        control.GetWindowRect(&rect);
        page().ScreenToClient(&rect);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        panel().vertical_bar.GetScrollInfo(&info, SIF_ALL);
        const int target = std::max(
            info.nMin, std::min<int>(rect.top + page().vertical_scroll - 8, info.nMax - static_cast<int>(info.nPage)));
        drv::scroll(panel().vertical_bar, SB_THUMBPOSITION, target);
    }

    // The trace lines the wait wrote ("---> ..."), in order.
    static std::vector<std::wstring> panel_traces() { return wait_trace_lines(); }
    static bool traced(const std::wstring& text) { return win32::debug_output().find(text) != std::wstring::npos; }

    std::filesystem::path kind_folder(int type) const
    {
        return shared_folder() / "custom_cycles" / (type == 1 ? "custom_extensions" : "custom_controls");
    }
    std::filesystem::path definition_file(int type, const std::string& id) const
    {
        return kind_folder(type) / id / (type == 1 ? "extension_config.json" : "control_config.json");
    }
    // A user definition folder written by hand: the definition file's text and an empty
    // translation table.
    void write_definition(int type, const std::string& id, const std::string& text,
                          const std::string& translations = "{}") const
    {
        std::filesystem::create_directories(kind_folder(type) / id / "images");
        std::ofstream(definition_file(type, id), std::ios::binary) << text;
        std::ofstream(kind_folder(type) / id / "custom_translations.json", std::ios::binary) << translations;
    }
    Json::Value read_json(const std::filesystem::path& path) const
    {
        Json::Value value;
        utility::parse_json(read_file(path), value);
        return value;
    }
    static Json::Value builder_definition() { return probing_app()->builder_definition(); }

    // An edit's text, or the selected item of a combo box.
    static std::wstring text_of(const CWnd& window)
    {
        const auto* combo = dynamic_cast<const CComboBox*>(&window);
        if (!combo)
            return window.GetWindowTextW();
        std::wstring text;
        if (combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }
    static bool shown(const CWnd& window) { return window.m_hWnd && (window.GetStyle() & WS_VISIBLE) != 0; }

    // What a round over a page's edits typed: each edit's final text in order, and the texts a
    // box refused with that box's text.
    struct typed_edits {
        std::vector<std::wstring> typed;
        std::vector<std::pair<std::wstring, std::wstring>> refused;
    };
    // Into each edit a user can type into on the page, in order, revealed first: 700 + its number
    // for an integer edit, else "w<n> & {x}"; each left. A text a box refuses is typed again
    // without the blank and the marks, "w<n>".
    static typed_edits type_into_every_edit(CWnd& window, const std::function<void(CWnd&)>& reveal_edit)
    {
        const auto type_into = [](CWnd& edit, const std::wstring& text) {
            drv::type(edit, text);
            drv::leave(edit);
            drv::pump();
        };
        typed_edits round;
        for (CWnd* edit : shown_edits(window)) {
            const std::wstring n = std::to_wstring(round.typed.size());
            const bool integer = dynamic_cast<IntEditCtrl*>(edit) != nullptr;
            round.typed.push_back(integer ? std::to_wstring(700 + round.typed.size()) : L"w" + n + L" & {x}");
            reveal_edit(*edit);
            const std::size_t boxes = drv::boxes.shown().size();
            type_into(*edit, round.typed.back());
            if (drv::boxes.shown().size() == boxes)
                continue;
            round.refused.emplace_back(round.typed.back(), drv::boxes.shown().back().text);
            round.typed.back() = L"w" + n;
            type_into(*edit, round.typed.back());
        }
        return round;
    }
    static std::vector<std::wstring> box_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : drv::boxes.shown())
            texts.push_back(box.text);
        return texts;
    }
};
