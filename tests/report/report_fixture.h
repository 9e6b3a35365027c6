// A document of the test-double controller with two probing operations, for the result sets
// and the machine result file reader: a cycle probing operation whose cut 1 measures a point
// along one axis (strategy 2) and whose cut 2 a bore (strategy 15), and a tool-setting
// operation without cycles. Files are written into the test's folder.
#pragma once

#include "operations/operation_manager_fixture.h"

#include "cam/third_party_string.h"
#include "doubles/picked_geometry.h"
#include "utility/guid.h"

#include <torvane/data_store.h>
#include <win32_standin.h>

#include <fstream>
#include <string>
#include <vector>

class ReportFixture : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        tool = add_probe_tool();
        cycle_op = make_operation(0, {L"double_tool_change", L"double_bore"});
        tool_op = make_operation(3, {});
        win32::clear_message_boxes();
    }

    // A new operation of the command kind with these cycles (cuts 1, 2, ...), saved; its id.
    int make_operation(int kind, std::initializer_list<const wchar_t*> cycle_ids)
    {
        EXPECT_TRUE(manager().create_operation(kind));
        const auto op = app().current_probing_operation();
        EXPECT_TRUE(op);
        if (!op)
            return -1;
        for (const wchar_t* id : cycle_ids) {
            op->insert_cycle(cycle_on_top(id));
            int plane_id = -1, wcs_id = -1;
            op->set_geometry(probing::testing::picked_point(1, 2, 3), plane_id, wcs_id);
        }
        op->SetTool(tool);
        if (cycle_ids.size() > 0) {
            EXPECT_TRUE(op->Save());
        }
        return op->id;
    }

    std::wstring write_file(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.wstring();
    }

    // The bytes stored under a GUID text; empty when none are.
    static std::vector<unsigned char> stored_bytes(const std::wstring& key)
    {
        const auto found = host::data_store().find(host::key_of(utility::guid_from_string(key)));
        return found == host::data_store().end() ? std::vector<unsigned char>() : found->second;
    }
    static bool stored(const std::wstring& key)
    {
        return host::data_store().count(host::key_of(utility::guid_from_string(key))) > 0;
    }
    static void store_bytes(const std::wstring& key, const std::vector<unsigned char>& bytes)
    {
        Hvn::Db::Api::GetIThirdPartyDataHandler()->StoreData(utility::guid_from_string(key), bytes);
    }
    static void store_text(const std::wstring& key, const std::wstring& text)
    {
        probing::cam::store_third_party_string(utility::guid_from_string(key), text);
    }
    static std::wstring stored_text(const std::wstring& key)
    {
        std::wstring text;
        probing::cam::load_third_party_string(utility::guid_from_string(key), text);
        return text;
    }
    static constexpr const wchar_t* list_key = L"{3A6550C5-328D-4DE7-BDBC-8D61DD1A7920}";

    // The strategies of the cycle probing operation's cuts 1 and 2, which the reader stores.
    static constexpr int point_strategy = 2, bore_strategy = 15;
    static int strategy_at(int cut) { return cut == 2 ? bore_strategy : point_strategy; }

    probing_cam_tool tool;
    int cycle_op = -1;
    int tool_op = -1;
};
