// Real definition folders below the test's own shared and installation folders.
#pragma once

#include "app/app_fixture.h"
#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/definition_folders.h"
#include "probing/registry.h"
#include "utility/json.h"

#include <json/value.h>
#include <win32_standin.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace custom_cycles_test {

using probing::cnc_definition::custom_cycles::definition_kind;

// Composes paths below the shared and installation folders of the base fixture. The path helpers
// create nothing; a folder comes into being when a test calls put, so a test that skips it sees
// the folders as missing.
class StoreFixture : public AppFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so whatever it records is cleared as well and a test counts
        // just the boxes and debug lines of its own calls.
        AppFixture::SetUp();
        win32::clear_debug_output();
        win32::clear_message_boxes();
    }

    // A kind other than control gets the extension folder, and file_name makes the same choice, so
    // a new kind has to be added in both.
    static const char* kind_name(definition_kind kind)
    {
        return kind == definition_kind::control ? "custom_controls" : "custom_extensions";
    }
    static const char* file_name(definition_kind kind)
    {
        return kind == definition_kind::control ? "control_config.json" : "extension_config.json";
    }
    std::filesystem::path user_kind(definition_kind kind) const
    {
        return shared_folder() / "custom_cycles" / kind_name(kind);
    }
    std::filesystem::path delivered_kind(definition_kind kind) const
    {
        return install_folder() / "content" / "custom_cycles" / kind_name(kind);
    }

    // The definition file `text` in the folder `id` below `kind_folder`.
    static void put(const std::filesystem::path& kind_folder, const std::string& id, const std::string& text,
                    definition_kind kind = definition_kind::control)
    {
        // The stream does not create folders, so the missing ones are made first. Pass the kind
        // that kind_folder was built for: the default writes control_config.json even below
        // custom_extensions.
        std::filesystem::create_directories(kind_folder / id);
        // Binary mode keeps the line ends of text as given. The temporary stream closes at the end
        // of the statement, so the file is complete when put returns.
        std::ofstream(kind_folder / id / file_name(kind), std::ios::binary) << text;
    }

    static Json::Value parse(const std::string& text)
    {
        Json::Value value;
        EXPECT_TRUE(utility::parse_json(text, value)) << text;
        return value;
    }

    static void set_value(const wchar_t* name, const std::wstring& value)
    {
        win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", name, value);
    }

    // Every entry below the folder, relative to it, in sorted order.
    static std::vector<std::string> tree(const std::filesystem::path& root)
    {
        std::vector<std::string> entries;
        // A missing root gives an empty list, where the directory iterator would throw.
        if (!std::filesystem::exists(root))
            return entries;
        // Folders are listed too, with forward slashes: one control "a" gives "a" and
        // "a/control_config.json". The iteration order is unspecified, hence the sort below.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            entries.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

// An application object and the built-in texts, for what the registry makes.
class RegistryStoreFixture : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        install_application();
        probing::load_translator();
    }

    // The registry's controller for the post's control name and custom extensions; null
    // after its message.
    static std::shared_ptr<probing::cnc_definition::base> created(const std::wstring& control_name,
                                                                  std::vector<std::wstring> extensions = {})
    {
        ProbingAppSettings settings;
        settings.post.control_name = control_name;
        settings.custom_extensions = std::move(extensions);
        std::shared_ptr<probing::cnc_definition::base> output;
        // A false result gives null whatever output holds, so tests can judge by the pointer
        // alone.
        return probing::create_cnc_definition(settings, output) ? output : nullptr;
    }
};

// Runs in an empty current folder, restored afterwards.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
    {
        // Changing to a folder that does not exist throws, so it is created first; previous_
        // already holds the old folder by then.
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    // The current folder belongs to the whole process. Without this, later tests would resolve
    // relative paths in here.
    ~CurrentFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

}  // namespace custom_cycles_test
