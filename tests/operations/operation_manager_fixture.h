// An application on a mill machine group with one active toolpath group whose post names the
// test-double controller, the add-in registered with the host for its regenerate entry, and
// helpers that list host records directly.
#pragma once

#include "app/app_fixture.h"
#include "app/preferences.h"
#include "cam/machine_group.h"
#include "commands/exports.h"
#include "doubles/double_control.h"
#include "doubles/probe_tools.h"
#include "operations/probing_operation.h"
#include "probing/registry.h"

#include <torvane/addin_registry.h>
#include <torvane/document.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

class ManagerFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        register_double_control();
        host::register_addin(L"TorvaneProbing.dll", [](const std::string& name) -> host::addin_entry {
            return name == "m_regen" ? &m_regen : nullptr;
        });
        use_user_folder();
        use_machine_with_post(post_with_section("2.1", "double_control"));
        ASSERT_TRUE(acquire_application(false));
        machine_id = probing::cam::current_machine_group()->id;
        toolpath_group = host::add_group(L"Toolpath Group-1", machine_id);
        host::set_active_group(toolpath_group);
        win32::clear_message_boxes();
    }
    void TearDown() override
    {
        probing::preferences::generate_test_files = false;
        probing::preferences::automatic_plane_selection = false;
        host::unregister_addin(L"TorvaneProbing.dll");
        AppFixture::TearDown();
    }

    // A user folder inside the test's folder, so that the intermediate file the writer opens
    // in the NCI folder never lands in the working folder.
    void use_user_folder()
    {
        for (const char* machine : {"Mill", "Lathe", "Router"})
            std::filesystem::create_directories(folder / "user" / machine / "NCI");
        host::settings().user_folder = (folder / "user").wstring() + L"/";
    }

    // The settings' control name "double_control" makes the test-double controller.
    static void register_double_control()
    {
        static const bool registered = [] {
            probing::register_controller(probing::testing::double_control::controller_id, [] {
                return std::shared_ptr<probing::cnc_definition::base>(
                    std::make_shared<probing::testing::double_control>());
            });
            return true;
        }();
        (void)registered;
    }

    static ProbingApplication& app() { return *probing_app(); }
    static OperationManager& manager() { return probing_app()->operation_manager; }
    static TpOpList& host_list() { return Hvn::Globals::Database::MainOpMgr().GetMainOpList(); }
    static ::operation* live(int id) { return host_list().OpByID(id); }

    // Stores a record of the group through the host; an add-in record of a cycle probing
    // operation unless `addin_file` is empty.
    static int add_record(int group, const std::wstring& addin_file = L"TorvaneProbing.dll",
                          const std::wstring& name = L"")
    {
        ::operation record{};
        record.type = addin_file.empty() ? 1 : 16;
        record.group_id = group;
        host::set_text(record.addin_file, addin_file);
        host::set_text(record.regenerate_entry, addin_file.empty() ? L"" : L"m_regen");
        host::set_text(record.name, name);
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&record, 2, &entry, &ok);
        EXPECT_EQ(ok, 1);
        return record.op_id;
    }

    // Stores the record again, as an edit elsewhere in the host would (new change stamp).
    static void touch(int id)
    {
        ::operation record = *live(id);
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&record, 2, &entry, &ok);
        EXPECT_EQ(ok, 1);
    }

    // A probe assembly in the host's tool library, as the operation's tool record.
    static probing_cam_tool add_probe_tool()
    {
        const Hvn::Tool::TlID probe_id(std::wstring(L"{00000001-0000-0000-0000-000000000001}"));
        EXPECT_TRUE(probing::testing::add_probe_assembly(probe_id));
        return probing_cam_tool(probe_id);
    }

    // An empty folder as the machine group's post processor prefix, where test copies go.
    std::filesystem::path use_post_folder()
    {
        const std::filesystem::path posts = folder / "posts";
        std::filesystem::create_directories(posts);
        host::set_text(Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(machine_id)->post_prefix, posts.wstring() + L"/");
        return posts;
    }

    // A cycle of the test-double controller on Top, which makes a toolpath.
    static std::shared_ptr<probing::probe_cycle> cycle_on_top(const wchar_t* cycle_id = L"double_point")
    {
        auto cycle = probing::testing::double_control::make_cycle(cycle_id);
        cycle->plane_id_ = 1;
        cycle->wcs_id = 1;
        return cycle;
    }

    int machine_id = 0;
    int toolpath_group = 0;
};
