// The builder run with the cycle editor open on a cycle of the definition under edit, for the
// Preview page: a user folder inside the test's folder (so "Probing.PrbNci" lands there), two
// probe tools in the machine group, the post's number formats and NC language pinned, and a
// definition whose output settings name a macro call and the probe-on and probe-off lines.
#pragma once

#include "../cycle_builder/cycle_fixture.h"

#include "app/application.h"
#include "cam/machine_group.h"
#include "operations/probing_operation.h"
#include "ui/cycle_editor/cycle_preview_tab.h"
#include "ui/toolkit/parameter_field.h"

#include <torvane/document.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>
#include <torvane/tool_library.h>
#include <torvane/tool_system.h>

class CyclePreviewTest : public CycleBuilderTest {
protected:
    void SetUp() override
    {
        CycleBuilderTest::SetUp();
        for (const char* machine : {"Mill", "Lathe", "Router"})
            std::filesystem::create_directories(folder / "user" / machine / "NCI");
        host::settings().user_folder = (folder / "user").wstring() + L"/";
        // The NC text's language: the installed (empty) English table.
        probing_app()->settings.post.control_language = L"en";
        auto& formats = probing_app()->settings.formats;
        formats.integer = L"1 0";
        formats.real = L"1.4";
        formats.coordinate = L"1.4";
        formats.angle = L"1.4";
        formats.vector = L"1.8";
        add_probe(L"{00000011-0000-0000-0000-000000000001}", 11, L"Probe A");
        add_probe(L"{00000012-0000-0000-0000-000000000002}", 12, L"Probe B");
    }

    static void add_probe(const wchar_t* id, int number, const std::wstring& name)
    {
        const Hvn::Tool::TlID tool_id{std::wstring(id)};
        auto assembly = std::make_shared<Hvn::Tool::TlAssembly>();
        assembly->SetID(tool_id);
        assembly->SetName(name);
        assembly->SetMachineGroup(probing::cam::current_machine_group()->id);
        auto mill = std::make_shared<Hvn::Tool::TlToolMill>();
        mill->SetID(tool_id);
        mill->SetName(name);
        mill->SetToolNumber(number);
        mill->diameter_offset = number + 20;
        mill->length_offset = number + 10;
        mill->overall_diameter = 6;
        mill->corner_radius = 3;
        mill->tool_type = 18;
        assembly->SetMillTool(mill);
        ASSERT_TRUE(Hvn::Tool::GetTlMgr()->Add(assembly, false));
    }

    static CyclePreviewTab& preview() { return dynamic_cast<CyclePreviewTab&>(*editor().pages.at(8)); }
    // The editor made wide enough for its nine tabs (as a user drags its frame), then "Preview".
    static void show_preview()
    {
        CRect frame;
        editor().GetWindowRect(&frame);
        if (frame.Width() < 1200)
            editor().SetWindowPos(nullptr, 0, 0, 1200, 900, SWP_NOMOVE | SWP_NOZORDER);
        drv::select_tab(editor().tabs, 8);
    }
    static int host_operation_count() { return Hvn::Globals::Database::MainOpMgr().GetMainOpList().GetSize(); }
    static std::wstring output_text() { return preview().output_box.GetWindowTextW(); }

    // The definition's output settings: macro call, probe on and probe off.
    static void use_output_settings()
    {
        Json::Value definition = probing_app()->builder_definition();
        Json::Value& output = definition["settings"]["nc_output"];
        output["marcoCall"] = "G65";
        output["probeOn"] = "P9832";
        output["probeOff"] = "P9833";
        probing_app()->set_builder_definition(definition);
    }

    // A run on a definition with `cycles`, the editor opened on the cycle `num_id`.
    static void preview_run(const std::string& cycles, int num_id, const std::function<void()>& step)
    {
        run_with_cycles(L"Preview Control", parse_json_text(cycles), [&] {
            use_output_settings();
            open_cycle(num_id);
            step();
        });
    }

    static std::vector<std::wstring> items(const CComboBox& combo)
    {
        std::vector<std::wstring> texts;
        std::wstring text;
        for (int i = 0; i < combo.GetCount(); ++i) {
            combo.GetLBText(i, text);
            texts.push_back(text);
        }
        return texts;
    }
};

// X written always, the remachining tolerance optional (switchable), the tool offset automatic
// once Remachining jumps; one result; the three tolerance conditions. "bare" uses no list, no
// validation and no probe on/off, and has a text and a choice parameter, neither written.
inline const char* const preview_cycle_text = R"json([
    {"num_id":50001,"active":true,"id":"out","type":"inspection","name":"Out","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"P9811","outputEnd":"(END)","use_toollist":true,
     "show_meas_results_":true,"use_validation":true,"show_probe_on_off":true,"auto_tool_offset":true,
     "validation":{"validation_scrap":"IF #136 GT 1 GOTO","validation_remachining":"IF #136 GT 0.5 GOTO",
                   "validation_within":"GOTO"},
     "params":[
       {"num_id":1,"name_id":"x1_axis","comment":"X","img":"","info":"","formatting":"X[{x1_axis}]",
        "valueType":"float","defaultValue":10.0,"limit":{"min":-1000,"max":1000},"always_outputted":true},
       {"num_id":2,"name_id":"remachining_tolerance","comment":"Remachining tolerance","img":"","info":"",
        "formatting":"R[{remachining_tolerance}]","valueType":"float","defaultValue":0.05,
        "limit":{"min":0,"max":10},"always_outputted":true,"state":"optional"},
       {"num_id":3,"name_id":"tool_offset","comment":"Tool offset","img":"","info":"",
        "formatting":"T[{tool_offset}]","valueType":"int","defaultValue":1,"limit":{"min":0,"max":99},
        "always_outputted":true}],
     "meas_results":[{"num_id":1,"name_id":"z_actual","name":"Z","output":"#140"}]},
    {"num_id":50002,"active":true,"id":"bare","type":"inspection","name":"Bare","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"P9810","outputEnd":"(B)","use_toollist":false,
     "show_meas_results_":false,"use_validation":false,"show_probe_on_off":false,
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":[
       {"num_id":1,"name_id":"x1_axis","comment":"X","img":"","info":"","formatting":"X[{x1_axis}]",
        "valueType":"float","defaultValue":2.5,"limit":{"min":-1000,"max":1000},"always_outputted":true},
       {"num_id":2,"name_id":"remachining_tolerance","comment":"Remachining tolerance","img":"","info":"",
        "formatting":"","valueType":"float","defaultValue":0.05,"limit":{"min":0,"max":10}},
       {"num_id":3,"name_id":"label","comment":"Label","img":"","info":"","formatting":"([{label}])",
        "valueType":"string","defaultValue":"BORE"},
       {"num_id":4,"name_id":"mode","comment":"Mode","img":"","info":"","formatting":"M[{mode}]",
        "valueType":"dropdown","valueFormatting":"int","defaultValue":2,
        "options":[{"num_id":1,"name":"One","value":1},{"num_id":2,"name":"Two","value":2}]}]}])json";
