// Posting on a stand-in mill machine group: probing operations of the test-double cycles in a
// toolpath group, stored in the document and listed by the operation manager, and post calls
// that hand back the intermediate file they wrote.
#pragma once

#include "doubles/double_control.h"
#include "doubles/double_control_point_cycle.h"
#include "doubles/double_control_setup_cycle.h"
#include "doubles/double_control_tool_change_cycle.h"
#include "doubles/probe_tools.h"
#include "probing/output/nci_writer_fixture.h"
#include "operations/operation_manager.h"
#include "operations/output/output_generation.h"
#include "operations/probing_operation.h"
#include "utility/text.h"

#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

class PostingFixture : public NciWriterFixture {
protected:
    using double_control = probing::testing::double_control;
    using cycle_edit = std::function<void(probing::operation&)>;

    static constexpr const wchar_t* point = double_control::point_cycle::cycle_id;
    static constexpr const wchar_t* tool_change = double_control::tool_change_cycle::cycle_id;
    static constexpr const wchar_t* setup = double_control::setup_cycle::cycle_id;

    void SetUp() override
    {
        NciWriterFixture::SetUp();
        controller = double_control::install();
        machine_group = host::active_group_id();
        toolpath_group = host::add_group(L"Toolpath Group-1", machine_group);
        host::set_active_group(toolpath_group);
        ASSERT_TRUE(probing::testing::add_probe_assembly(probe_id));
        win32::clear_message_boxes();
    }

    static ProbingApplication& app() { return *probing_app(); }
    static ::operation* record(int id) { return Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id); }

    // A record of `type` in the group (the toolpath group by default); its id.
    int add_record(std::int16_t type, bool selected, int group = 0, const wchar_t* regenerate_entry = L"m_regen")
    {
        ::operation r;
        std::memset(&r, 0, sizeof r);
        r.type = type;
        r.selected = selected ? 1 : 0;
        r.group_id = group != 0 ? group : toolpath_group;
        if (type == 16) {
            host::set_text(r.addin_file, L"TorvaneProbing.dll");
            host::set_text(r.regenerate_entry, regenerate_entry);
        }
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&r, 2, &entry, &ok);
        return r.op_id;
    }

    // A probing operation with a cycle of each id, edited and then stored; its id. Kind 1 is
    // surface probing. The registry forgets the results, as a freshly opened document has none.
    int add_probing(std::initializer_list<const wchar_t*> cycle_ids, bool selected = true, const cycle_edit& edit = {},
                    int group = 0, int kind = 0)
    {
        const int id = add_record(16, selected, group, kind == 1 ? L"m_regen_surface" : L"m_regen");
        probing::operation op(id);
        op.operation_kind = 2 + kind;
        op.tool.id = probe_id;
        for (const wchar_t* cycle_id : cycle_ids)
            op.insert_cycle(double_control::make_cycle(cycle_id, kind));
        if (edit)
            edit(op);
        op.modified = true;
        win32::clear_debug_output();
        EXPECT_TRUE(op.Save()) << utility::to_utf8(win32::debug_output());
        app().variables.remove_operation(id);
        return id;
    }
    static void deselect_all()
    {
        TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        for (int index = 0; index < list.GetSize(); ++index)
            list[index].selected = 0;
    }
    // A posted operation of the host's own (kind 1).
    int add_plain(bool selected = true, int group = 0) { return add_record(1, selected, group); }

    // The first cycle's validation entry of `condition` jumps by `action` to `target`.
    static cycle_edit jump(int condition, int action, int target)
    {
        return [=](probing::operation& op) {
            auto& entry = probing::block_of(*op.cycles.begin()->second, condition).entries[condition];
            entry.action = action;
            entry.goto_id = target;
        };
    }

    // Lists the operations and builds a posting context; message boxes shown before are
    // forgotten.
    void start_posting()
    {
        win32::clear_message_boxes();
        app().operation_manager.refresh(true);
        ASSERT_TRUE(app().create_posting_context());
    }
    // The listed cycle of the entry, as the posting hands it out.
    std::shared_ptr<probing::probe_cycle> cycle_of(int operation_id, int misc)
    {
        return context().cycle_of_entry(operation_id, context().find_entry(operation_id, misc));
    }
    // The description block of the cycle as the writer gives it.
    std::string cycle_info(int misc, const probing::probe_cycle& cycle)
    {
        probing::probe_nci_writer writer;
        writer.open(-1, -1, -1, false, false, true);
        writer.write_cycle_info(misc, cycle);
        const std::string text = written(writer, nci_file());
        std::filesystem::remove(nci_file());
        return text;
    }
    probing::output_generation& context() { return *app().posting_context; }

    // One call through the application's dispatcher; the file it wrote.
    std::string call(int mode, int operation_id, int misc, bool* result = nullptr)
    {
        std::filesystem::remove(nci_file());
        const bool answer = app().dispatch_post_call(mode, operation_id, misc);
        if (result)
            *result = answer;
        return read_file(nci_file());
    }

    static std::string end() { return "15000 END\r\n\r\n"; }
    static std::string status(unsigned value) { return std::to_string(value) + "\r\n"; }
    static std::string code(int number, const std::string& name, const std::string& value = "")
    {
        return std::to_string(number) + " " + name + "\r\n" + value + "\r\n";
    }

    // One NC line of the writer: sequence number, text, line end.
    static std::string line_records(const std::string& text)
    {
        return code(9200, "output_sequence_number") + code(9207, "output_string", text) + code(9204, "output_end_line");
    }

    const Hvn::Tool::TlID probe_id{std::wstring(L"{00000001-0000-0000-0000-000000000001}")};
    std::shared_ptr<double_control> controller;
    int machine_group = 0;
    int toolpath_group = 0;
};
