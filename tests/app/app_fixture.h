// A fresh host, Win32 stand-in and add-in module for each test.
#pragma once

#include "app/application.h"
#include "app/module.h"
#include "app/preferences.h"
#include "app/resources.h"
#include "utility/debug_log.h"

#include <afx_standin.h>
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

class AppFixture : public ::testing::Test {
public:
    // A post file text with a probing section of `version` naming `control`.
    static std::string post_with_section(const std::string& version, const std::string& control)
    {
        return "# Post\n"
               "#<torvane_probing version=\"" + version + "\">\n"
               "#  <settings>\n"
               "#    <post>\n"
               "#      <controlname>" + control + "</controlname>\n"
               "#    </post>\n"
               "#  </settings>\n"
               "#</torvane_probing>\n"
               "fprmt\n";
    }

protected:
    void SetUp() override
    {
        win32::reset();
        host::reset();
        afx::clear_freed_libraries();
        afx::set_main_window(&main_window);
        AfxSetResourceHandle(nullptr);
        // A parameterized test's name holds a '/': one folder per test, not a nested one.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() / ("torvane-app-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "temp");
        win32::set_temp_path((folder / "temp").wstring());
        win32::set_local_time(SYSTEMTIME{2026, 12, 4, 17, 9, 5, 7, 0});
        install_folders();
        module = win32::create_module(L"TorvaneProbing");
        win32::register_resources(module, probing::resources::table_begin(), probing::resources::table_size());
        ASSERT_TRUE(DllMain(module, DLL_PROCESS_ATTACH, nullptr));
    }

    void TearDown() override
    {
        destroy_application();
        DllMain(module, DLL_PROCESS_DETACH, nullptr);
        win32::release_module(module);
        afx::set_main_window(nullptr);
        host::reset();
        win32::reset();
        std::filesystem::remove_all(folder);
    }

    // The preferences are process-wide: back to their defaults.
    static void reset_preferences()
    {
        namespace prefs = probing::preferences;
        prefs::show_only_lollipop_mills = true;
        prefs::automatic_plane_selection = false;
        prefs::use_wcs_origin = true;
        prefs::generate_test_files = false;
        prefs::load_settings_from_op = false;
        prefs::inactive = 8;
        prefs::measuring = 1;
        prefs::transitioning = 14;
        prefs::geometry_line = 11;
    }

    // A machine group whose post file holds `post_text`.
    void use_machine_with_post(const std::string& post_text, int machine_type = host::machine_mill)
    {
        const auto post = folder / "machine.pst";
        std::ofstream(post, std::ios::binary) << post_text;
        host::clear_groups();
        host::machine_group_config group;
        group.name = L"Machine Group-1";
        group.machine_type = machine_type;
        group.product_number = 0;
        group.post_file = post.wstring();
        host::set_active_group(host::add_machine_group(group));
    }

    // What the installer leaves: an installation folder with an empty English language file
    // and a shared folder, both named in the add-in's registry key.
    void install_folders()
    {
        std::filesystem::create_directories(install_folder() / "translation");
        std::filesystem::create_directories(shared_folder());
        std::ofstream(install_folder() / "translation" / "en.json", std::ios::binary) << "{}";
        const wchar_t* key = L"SOFTWARE\\Vandrel\\Torvane Probing 2026";
        win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"Directory", install_folder().wstring() + L"/");
        win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"SharedDirectory", shared_folder().wstring());
    }

    std::filesystem::path install_folder() const { return folder / "install"; }
    std::filesystem::path shared_folder() const { return folder / "shared"; }

    static std::string read_file(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path log_folder() const { return folder / "temp" / "Torvane Probing"; }

    std::filesystem::path folder;
    HMODULE module = nullptr;
    CWnd main_window;
};
