// An application object on a mill machine group with a user folder that holds the NC and
// NCI folders, the post's number formats pinned and the English texts as output language.
#pragma once

#include "app/app_fixture.h"
#include "probing/output/probe_nci_writer.h"

#include <torvane/document.h>

#include <filesystem>
#include <string>

class NciWriterFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
        std::filesystem::create_directories(nci_folder());
        std::filesystem::create_directories(nc_folder() / "Probing");
        host::settings().user_folder = (folder / "user").wstring() + L"/";
        OutputFormats& formats = probing_app()->settings.formats;
        formats.integer = L"1 0";
        formats.coordinate = L"1.4";
        formats.angle = L"1.3";
        formats.real = L"1.4";
        formats.vector = L"1.8";
        probing_app()->settings.post.control_language = L"en";
        probing_app()->labels.reset(1999000, 1999999);
        win32::clear_message_boxes();
    }

    std::filesystem::path nci_folder() const { return folder / "user" / "Mill" / "NCI"; }
    std::filesystem::path nc_folder() const { return folder / "user" / "Mill" / "NC"; }
    std::filesystem::path nci_file() const { return nci_folder() / "Probing.PrbNci"; }

    // The file's bytes after the writer is closed.
    std::string written(probing::probe_nci_writer& writer, const std::filesystem::path& path)
    {
        writer.close();
        return read_file(path);
    }
};
