// The "Post" page's selection cascade: the starting values taken from the post, the lists each
// choice refills, the fields the page stores, and every built-in choice naming a controller.
#include "post_page_fixture.h"

#include "probing/cnc_definition/base.h"
#include "probing/registry.h"

namespace post_page_selection_test {

using xml_panel_test::PostPageTest;
namespace drv = ui::driver;

using PostPageSelection = PostPageTest;

TEST_F(PostPageSelection, TheStoredSettingsPreselectTheirItemsAndRows)
{
    put_definition(false, true, "my_ctl", definition("my_ctl", "My Control"));
    struct start_case {
        std::string post;
        std::vector<std::wstring> selected;  // make, control, sub control, machine type, version, language
        std::vector<int> shown;
    };
    const std::vector<int> renishaw_rows = {1519, 1525, 1521, 1531, 1527, 1555, 1553};
    const std::vector<start_case> cases = {
        {"<ControlName>Fanuc_Renishaw</ControlName><ControlSubname>Lathe</ControlSubname>"
         "<MachineType>Y-Axis</MachineType><ControlLanguage>de</ControlLanguage>",
         {L"Renishaw", L"Fanuc", L"Lathe", L"Y-Axis", L"", L"Deutsch"},
         renishaw_rows},
        {"<ControlName>GiddingsLewis_Renishaw</ControlName>",
         {L"Renishaw", L"Giddings And Lewis", L"Mill", L"", L"", L"English"},
         {1519, 1525, 1521, 1527, 1555, 1553}},
        {"<ControlName>Haas_Renishaw</ControlName><ControlVersion>NGC</ControlVersion>"
         "<ControlLanguage>it</ControlLanguage>",
         {L"Renishaw", L"Haas", L"Mill", L"", L"NGC", L"English"},
         {1519, 1525, 1521, 1523, 1527, 1555, 1553}},
        {"<ControlName>heidenhain</ControlName><ControlSubname>ITNC530</ControlSubname>"
         "<ControlVersion>2010</ControlVersion><ControlLanguage>Svenska</ControlLanguage>",
         {L"Heidenhain", L"", L"iTNC530", L"", L"2010", L"Svenska"},
         {1519, 1521, 1523, 1527, 1547, 1555, 1549, 1551, 1652}},
        {"<ControlName>Siemens</ControlName><ControlSubname>S840D</ControlSubname>"
         "<ControlVersion>v4_7</ControlVersion>",
         {L"Siemens", L"", L"S840D", L"", L"v4_7", L"English"},
         {1519, 1521, 1523, 1527, 1547, 1555, 1660, 1551}},
        {"<ControlName>my_ctl</ControlName>", {L"My Control", L"", L"", L"", L"", L"English"}, {1519, 1527, 1555}},
        {"<ControlName>Fanuc_Blum</ControlName>", {L"Blum", L"Fanuc", L"", L"", L"", L"English"}, {1519, 1525, 1527, 1555}},
    };
    for (const start_case& c : cases) {
        SCOPED_TRACE(c.post);
        use_post(c.post);
        std::vector<std::wstring> selected;
        std::vector<int> shown;
        run_export({[&] {
            XMLTabDialog& page = post_page();
            for (const CComboBox* combo : {&page.m_make_combo, &page.m_control_combo, &page.m_sub_control_combo,
                                           &page.m_machine_type_combo, &page.m_version_combo, &page.m_language_combo})
                selected.push_back(selected_text(*combo));
            shown = shown_fields();
            press(panel().m_cancel_button);
        }});
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(PostPageSelection, TheUsersChoicesRefillTheCascadeAndReachTheRecord)
{
    use_post("<ControlName>Heidenhain</ControlName><ControlSubname>TNC640</ControlSubname>"
             "<ControlVersion>2018</ControlVersion><ToolCallType>name</ToolCallType>",
             "#<Simulation><MP6140>2</MP6140></Simulation>\r\n");
    struct record_fields {
        std::wstring control, sub, machine, version, language;
        std::uint32_t tool_call;
        bool dprint;
        int tooltip;
        double simulation;
        // Tool call, plane relative, labels, DPRNT, tooltip, simulation, pre-position: the switches
        // the make offers (shown), and those the user set (written).
        std::vector<bool> offered;
        std::vector<bool> set;
        bool operator==(const record_fields&) const = default;
    };
    const auto shown = [](const record_fields& f) {
        const auto flags = [](const std::vector<bool>& list) {
            std::wstring text;
            for (bool on : list)
                text += on ? L'1' : L'0';
            return text;
        };
        return f.control + L"|" + f.sub + L"|" + f.machine + L"|" + f.version + L"|" + f.language + L"|" +
               std::to_wstring(f.tool_call) + L"|" + (f.dprint ? L"dprint" : L"-") + L"|" + std::to_wstring(f.tooltip) +
               L"|" + std::to_wstring(f.simulation) + L"|" + flags(f.offered) + L"|" + flags(f.set);
    };
    const auto fields = [] {
        const PostSettings& p = settings().post;
        const XMLTabDialog::offered_switches& o = post_page().m_offered;
        return record_fields{p.control_name, p.control_sub_name, p.machine_type, p.control_version,
                             p.control_language, p.tool_call_type, p.dprint_on_probe_commands,
                             p.tooltip_center.to_int(), settings().simulation_value,
                             {o.tool_call, o.plane_relative, o.label_numbers, o.dprint, o.tooltip_center, o.simulation,
                              o.pre_position},
                             {p.has_tool_call_type, p.has_use_plane_relative, p.has_use_label_numbers,
                              p.has_dprint_on_probe_commands, p.has_tooltip_center, p.has_simulation,
                              p.has_pre_position}};
    };
    std::vector<record_fields> seen;
    std::vector<std::vector<std::wstring>> lists;
    run_export({[&] {
        XMLTabDialog& page = post_page();
        seen.push_back(fields());  // opening stores nothing
        drv::type(page.m_simulation_edit, L"12.5");
        drv::leave(page.m_simulation_edit);
        ui::pump();
        seen.push_back(fields());  // a committed simulation value stores the page
        drv::choose(page.m_sub_control_combo, L"iTNC530");
        lists.push_back(items_of(page.m_version_combo));
        drv::choose(page.m_version_combo, L"2011");
        seen.push_back(fields());
        drv::choose(page.m_make_combo, L"Renishaw");
        lists.push_back(items_of(page.m_sub_control_combo));
        drv::choose(page.m_control_combo, L"Siemens");
        lists.push_back(items_of(page.m_machine_type_combo));
        seen.push_back(fields());
        drv::choose(page.m_sub_control_combo, L"Lathe");
        lists.push_back(items_of(page.m_machine_type_combo));
        drv::choose(page.m_machine_type_combo, L"Y-Axis - HMI");
        drv::choose(page.m_dprnt_combo, L"No");
        seen.push_back(fields());
        drv::choose(page.m_control_combo, L"Brother");
        lists.push_back(items_of(page.m_sub_control_combo));
        seen.push_back(fields());
        drv::choose(page.m_make_combo, L"Siemens");
        lists.push_back(items_of(page.m_tool_call_combo));
        seen.push_back(fields());
        drv::choose(page.m_language_combo, L"Deutsch");
        seen.push_back(fields());
        press(panel().m_cancel_button);
    }});
    const std::vector<bool> heidenhain = {true, true, true, false, true, true, false};
    const std::vector<bool> renishaw = {false, false, false, true, true, false, false};
    const std::vector<bool> none(7, false), simulation = {false, false, false, false, false, true, false},
                            dprint = {false, false, false, true, false, false, false};
    // The switches keep the post's values (tool call by name, no tooltip centre) until the user
    // chooses one; a make without the switch clears its set flag, and the post keeps its own. The
    // language list shows English for the post's language it does not list, but the record
    // keeps the post's (none) while the user chooses no language.
    const std::vector<record_fields> expected = {
        {L"Heidenhain", L"TNC640", L"", L"2018", L"", 1, false, 0, 2, heidenhain, none},
        {L"Heidenhain", L"TNC640", L"", L"2018", L"", 1, false, 0, 12.5, heidenhain, simulation},
        {L"Heidenhain", L"iTNC530", L"", L"2011", L"", 1, false, 0, 12.5, heidenhain, simulation},
        {L"Siemens_Renishaw", L"Mill", L"", L"", L"", 1, false, 0, 12.5, renishaw, none},
        {L"Siemens_Renishaw", L"Lathe", L"Y-Axis - HMI", L"", L"", 1, false, 0, 12.5, renishaw, dprint},
        {L"Brother_Renishaw", L"Mill", L"", L"", L"", 1, false, 0, 12.5, renishaw, dprint},
        {L"Siemens", L"S828D", L"", L"v1_5", L"", 1, false, 0, 12.5, {true, false, true, false, true, false, true},
         none},
        {L"Siemens", L"S828D", L"", L"v1_5", L"de", 1, false, 0, 12.5, {true, false, true, false, true, false, true},
         none},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(shown(seen[i]), shown(expected[i])) << i;
    EXPECT_EQ(lists, (std::vector<std::vector<std::wstring>>{
                         {L"2002", L"2005", L"2006", L"2007", L"2008", L"2010", L"2011", L"2013"},
                         {L"Mill"},
                         {L"Standard", L"HMI"},
                         {L"Y-Axis - Standard", L"Y-Axis - HMI"},
                         {L"Mill"},
                         {L"Number", L"Name", L"NumberAsName"},
                     }));
}

TEST_F(PostPageSelection, EveryBuiltInChoiceNamesAController)
{
    use_post("<ControlName>Heidenhain</ControlName>");
    std::vector<std::wstring> failed;
    std::size_t tried = 0;
    run_export({[&] {
        XMLTabDialog& page = post_page();
        for (int make = 0; make < 9; ++make) {
            drv::choose(page.m_make_combo, make);
            const int controls = std::max(page.m_control_combo.GetCount(), 1);
            for (int control = 0; control < controls; ++control) {
                if (page.m_control_combo.GetCount() > 0)
                    drv::choose(page.m_control_combo, control);
                for (int sub = 0; sub < std::max(page.m_sub_control_combo.GetCount(), 1); ++sub) {
                    if (page.m_sub_control_combo.GetCount() > 0)
                        drv::choose(page.m_sub_control_combo, sub);
                    ++tried;
                    std::shared_ptr<probing::cnc_definition::base> controller;
                    win32::clear_message_boxes();
                    if (!probing::create_cnc_definition(settings(), controller) || !controller)
                        failed.push_back(settings().post.control_name + L"/" + settings().post.control_sub_name);
                }
            }
        }
        press(panel().m_cancel_button);
    }});
    EXPECT_EQ(tried, 42u);
    EXPECT_EQ(failed, std::vector<std::wstring>{});
}

TEST_F(PostPageSelection, AChoiceThatNamesNoControllerIsNotWritten)
{
    put_definition(false, true, "Upper", definition("Upper", "Upper Case Control"));
    use_post("<ControlName>Heidenhain</ControlName>");
    bool still_open = false;
    run_export({[&] {
        drv::choose(post_page().m_make_combo, L"Upper Case Control");
        drv::click(panel().m_ok_button);
        ui::pump();
        still_open = panel().IsWindowVisible();
        press(panel().m_cancel_button);
    }});
    EXPECT_TRUE(still_open);
    ASSERT_EQ(message_texts().size(), 1u);
    EXPECT_EQ(message_texts()[0], L"Unknown cnc definition id 'Upper'");
    EXPECT_EQ(read_file(post_path()), post_text);
}

}  // namespace post_page_selection_test
