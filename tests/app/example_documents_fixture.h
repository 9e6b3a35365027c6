// The bundled example documents, and the application on one of them with the delivered
// definitions and the host's regeneration entry.
#pragma once

#include "support/test_paths.h"

#include "app_fixture.h"
#include "commands/exports.h"

#include <torvane/addin_registry.h>
#include <torvane/document.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace example_documents {

inline std::filesystem::path examples_folder() { return std::filesystem::path(torvane_test::source_dir()) / "examples"; }

// Every example document, in name order.
inline std::vector<std::filesystem::path> bundled_examples()
{
    std::vector<std::filesystem::path> documents;
    for (const auto& entry : std::filesystem::directory_iterator(examples_folder()))
        if (entry.path().extension() == ".json")
            documents.push_back(entry.path());
    std::sort(documents.begin(), documents.end());
    return documents;
}

// A parameterized test's name: the example's file name.
inline std::string example_name(const ::testing::TestParamInfo<std::filesystem::path>& info)
{
    return info.param.stem().string();
}

class ExampleDocument : public AppFixture {
protected:
    // The document loaded in the host, the delivered definitions as torvane-host installs them,
    // a user folder and the application.
    void load(const std::filesystem::path& document)
    {
        win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"Directory",
                                  (std::filesystem::path(torvane_test::bin_dir()) / "data").wstring() + L"/");
        host::register_addin(L"TorvaneProbing.dll", [](const std::string& name) -> host::addin_entry {
            return name == "m_regen" ? &m_regen : nullptr;
        });
        host::load_document(document);
        host::settings().user_folder = (folder / "user").wstring() + L"/";
        std::filesystem::create_directories(folder / "user" / "Mill" / "NCI");
        ASSERT_TRUE(acquire_application(false));
    }
    void TearDown() override
    {
        host::unregister_addin(L"TorvaneProbing.dll");
        AppFixture::TearDown();
    }
};

}  // namespace example_documents
