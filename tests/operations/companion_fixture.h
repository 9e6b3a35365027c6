// Probing operations with a probe tool in the tool library, and the records and link texts
// of their companions; mill-turn mode is switched by the test.
#pragma once

#include "doubles/probe_tools.h"
#include "probing_operation_fixture.h"

#include <torvane/op_list.h>

#include <cstring>
#include <string>

class CompanionFixture : public ProbingOperationFixture {
protected:
    void SetUp() override
    {
        ProbingOperationFixture::SetUp();
        ASSERT_TRUE(probing::testing::add_probe_assembly(probe_id));
        win32::clear_debug_output();
    }

    static ProbingApplication& app() { return *probing_app(); }
    static operation* record(int id) { return Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id); }
    static int record_count() { return Hvn::Globals::Database::MainOpMgr().GetMainOpList().GetSize(); }
    // The text area up to its first zero byte.
    static std::string link_text(int id)
    {
        const operation* r = record(id);
        if (r == nullptr)
            return {};
        const char* area = reinterpret_cast<const char*>(r->link_json);
        return std::string(area, strnlen(area, sizeof r->link_json));
    }
    static std::string link_of(int companion_id, int probing_id)
    {
        return "{\"dummy_id\":" + std::to_string(companion_id) + ",\"probing_id\":" + std::to_string(probing_id) +
               "}\n";
    }

    const Hvn::Tool::TlID probe_id{std::wstring(L"{00000001-0000-0000-0000-000000000001}")};
};
