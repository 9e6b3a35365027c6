// A machine group whose post file the test writes, with the translator loaded.
#pragma once

#include "app/app_fixture.h"
#include "app/translator.h"

#include <torvane/document.h>

#include <string>

class PostFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        probing::load_translator();
    }

    // The post path and the machine group; `post_text` is written byte for byte.
    std::filesystem::path use_post(const std::string& post_text, const std::wstring& post_name = L"machine.pst",
                                   std::uint16_t kind = 0, int machine_type = host::machine_mill)
    {
        const auto post = folder / post_name;
        std::ofstream(post, std::ios::binary) << post_text;
        host::clear_groups();
        host::machine_group_config group;
        group.name = L"Machine Group-1";
        group.machine_type = machine_type;
        group.product_number = kind;
        group.post_file = post.wstring();
        group.machine_definition_path = L"C:\\machines\\Mill 3X.mmd";
        group.control_definition_path = L"C:\\controls\\Fanuc.control";
        group.description = L"Three axis mill";
        group_id = host::add_machine_group(group);
        host::set_active_group(group_id);
        return post;
    }

    // A post with one section made of `section_lines` between the root's tags.
    static std::string post_around(const std::string& section_lines, const std::string& version = "2.1")
    {
        return "%\r\nO1000\r\n#<torvane_probing version=\"" + version + "\">\r\n" + section_lines +
               "#</torvane_probing>\r\nM30\r\n";
    }

    int group_id = 0;
};
