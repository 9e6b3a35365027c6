// A host with a machine group, the application object and an empty function panel, for the
// windows of the probing settings and the About box. The preferences start from their defaults.
#pragma once

#include "app/app_fixture.h"
#include "app/dialog_metrics.h"
#include "app/preferences.h"
#include "app/resource_switch.h"
#include "app/translator.h"
#include "ui/settings/general_settings_tab.h"
#include "ui/settings/probing_settings_panel.h"
#include "ui/settings/translation_tab.h"
#include "utility/json.h"

#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <ui_driver.h>

#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

namespace drv = ui::driver;

class SettingsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ui::reset();
        host::ui::reset();
        host::events::reset();
        reset_preferences();
        use_machine_with_post(post_with_section("2.1", "Fanuc_31i"));
        ASSERT_TRUE(acquire_application(false));
        dialog_metrics().set_dpi(96);
        win32::clear_debug_output();
    }
    void TearDown() override {
        destroy_application();
        ui::reset();
        host::ui::reset();
        host::events::reset();
        dialog_metrics().set_dpi(96);
        AppFixture::TearDown();
    }

    // The panel in the function panel; fails the test when there is none.
    static ProbingSettingsPanel& panel() {
        for (HWND child : drv::children(*host::ui::function_panel()))
            if (auto* found = dynamic_cast<ProbingSettingsPanel*>(CWnd::FromHandlePermanent(child))) return *found;
        throw std::runtime_error("no settings panel");
    }
    static GeneralSettingsTab& preferences_page() { return dynamic_cast<GeneralSettingsTab&>(*panel().pages.at(0)); }
    static TranslationTab& language_page() { return dynamic_cast<TranslationTab&>(*panel().pages.at(1)); }

    // Runs the panel with the steps as the host's idle steps; the run's result.
    bool run_panel(const std::vector<std::function<void()>>& steps) {
        for (const auto& step : steps) drv::host.idle.then(step);
        resource_handle_switch resources;
        return ProbingSettingsPanel::Run(L"Probing Settings");
    }

    // The trace lines the panel wrote ("---> ..."), in order.
    static std::vector<std::wstring> panel_traces() {
        std::vector<std::wstring> lines;
        const std::wstring output = win32::debug_output();
        for (std::size_t at = output.find(L"---> "); at != std::wstring::npos; at = output.find(L"---> ", at + 1))
            lines.push_back(output.substr(at, output.find(L'\n', at) + 1 - at));
        return lines;
    }

    std::filesystem::path preferences_file() const { return shared_folder() / "preferences.json"; }
    Json::Value read_json(const std::filesystem::path& path) const {
        Json::Value value;
        utility::parse_json(read_file(path), value);
        return value;
    }
    void write_language_file(const std::string& code, const std::string& text) const {
        std::ofstream(install_folder() / "translation" / (code + ".json"), std::ios::binary) << text;
    }
    // A new translator for the registry's language (the file time counts whole seconds).
    static bool reload_translator() {
        probing::delete_global_translator();
        return probing::load_translator();
    }
    // What the caption's close box does.
    static void close_window(HWND window) {
        ::PostMessageW(window, WM_CLOSE, 0, 0);
        ui::pump();
    }

    static std::wstring text_of(HWND window) {
        wchar_t text[512] = {};
        ::GetWindowTextW(window, text, 512);
        return text;
    }
    static std::wstring selected_text(const CComboBox& combo) {
        std::wstring text;
        if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }
    static RECT rect_in_parent(const CWnd& window) {
        CRect rect;
        window.GetWindowRect(&rect);
        window.GetParent()->ScreenToClient(&rect);
        return rect;
    }
};
