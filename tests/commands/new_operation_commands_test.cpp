// The commands that make a new probing operation, through their exports, driven like a user:
// the cycle menu's choice, the end of the operation dialog, and what stays in the host document.
#include "commands/exports_post.h"
#include "ui/operation_dialog/operation_panel_fixture.h"

#include <torvane/function_panel.h>
#include <ui_driver.h>

#include <stdexcept>

namespace new_operation_commands_test {

using probing::testing::double_control;

// A prototype whose working copy cannot be made: making it throws.
class throwing_cycle : public probing::testing::test_cycle {
public:
    throwing_cycle() : test_cycle(L"throwing") { display_name_ = L"Throwing"; }
    std::shared_ptr<probing::probe_cycle> create_instance() const override { throw std::runtime_error("broken"); }
};

// The test-double controller without surface cycles, with a cycle that refuses to be made and one
// whose making throws; the post's control name "command_control" makes it.
std::shared_ptr<probing::cnc_definition::base> make_command_control()
{
    auto made = std::make_shared<double_control>();
    made->surface_cycles.clear();
    auto refusing = probing::testing::prototype(L"refusing", probing::measure_type::undefined, false, false);
    refusing->display_name_ = L"Refusing";
    made->cycles.push_back(refusing);
    made->cycles.push_back(std::make_shared<throwing_cycle>());
    return made;
}

// On the operation panel's document, whose operation made by the fixture stands for one the user
// already has, with the command controller in the post.
class NewOperationCommands : public OperationPanelTest {
protected:
    void SetUp() override
    {
        OperationPanelTest::SetUp();
        static const bool registered = [] {
            probing::register_controller(L"command_control", make_command_control);
            return true;
        }();
        (void)registered;
        std::string post = post_with_misc_values();
        const std::string name = "<controlname>double_control</controlname>";
        post.replace(post.find(name), name.size(), "<controlname>command_control</controlname>");
        std::ofstream(folder / "machine.pst", std::ios::binary) << post;
        existing_id = operation->id;
        manager().current_id = -1;
        before = host_ids();
        win32::clear_message_boxes();
        win32::clear_debug_output();
    }

    // No menu, script or idle step left over; the main window owns the cycle menu.
    static void fresh_windows()
    {
        ui::reset();
        host::ui::reset();
        afx::set_main_window(host::ui::main_window());
    }
    static void choose(const std::wstring& menu_text) { ui::script_menu({ui::menu_step::choose(menu_text)}); }
    static std::vector<int> host_ids()
    {
        std::vector<int> ids;
        for (int i = 0; i < host_list().GetSize(); ++i)
            ids.push_back(host_list()[i].op_id);
        return ids;
    }
    static std::vector<std::wstring> box_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : win32::message_boxes())
            texts.push_back(box.text);
        return texts;
    }
    // The document, the operation list and the manager as before the command.
    void expect_nothing_created() const
    {
        EXPECT_EQ(host_ids(), before);
        EXPECT_EQ(manager().operation_ids(), before);
        EXPECT_FALSE(manager().busy);
    }

    int existing_id = -1;
    std::vector<int> before;
};

TEST_F(NewOperationCommands, ADialogEndedWithOkLeavesOneSavedOperationHoldingTheChosenCycle)
{
    bool busy = false;
    ui::script_menu({ui::menu_step::run([&busy] { busy = manager().busy; }), ui::menu_step::choose(L"Double point")});
    int shown_id = -1;
    drv::host.idle.then([&shown_id] {
        shown_id = manager().current_id;
        // The point the user picks on the Cycle page: without it no toolpath, and nothing is saved.
        int plane_id = -1, wcs_id = -1;
        app().current_probing_operation()->set_geometry(probing::testing::picked_point(4, 5, 6), plane_id, wcs_id);
        drv::click(panel().ok_button);
    });
    EXPECT_EQ(m_main(), 0);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(manager().busy);
    EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Cycle Probing"});
    EXPECT_EQ(ui::idle_steps_left(), 0u);
    EXPECT_EQ(app().kind, 0);
    ASSERT_EQ(host_ids(), (std::vector<int>{existing_id, shown_id}));
    EXPECT_EQ(manager().operation_ids(), host_ids());
    EXPECT_EQ(live(shown_id)->new_mark, 0) << "saved";

    // Read back from the host document into a fresh binding.
    probing::operation stored(shown_id);
    ASSERT_TRUE(stored.Load());
    ASSERT_EQ(stored.cycles.size(), 1u);
    EXPECT_EQ(stored.current_cycle()->id, L"double_point");
    EXPECT_TRUE(box_texts().empty());
}

TEST_F(NewOperationCommands, ADialogEndedWithCancelLeavesTheOperationsAsTheyWere)
{
    ASSERT_EQ(before, std::vector<int>{existing_id});
    choose(L"Double point");
    int shown_id = -1;
    std::size_t shown_cycles = 0;
    drv::host.idle.then([&] {
        shown_id = manager().current_id;
        shown_cycles = app().current_probing_operation()->cycles.size();
        drv::click(panel().cancel_button);
    });
    EXPECT_EQ(m_main(), 0);
    EXPECT_NE(shown_id, existing_id);
    EXPECT_EQ(shown_cycles, 1u) << "the panel showed the new operation with its cycle";
    EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Cycle Probing"});
    expect_nothing_created();
    EXPECT_EQ(manager().current_id, -1);
    EXPECT_EQ(host_list().OpByID(shown_id), nullptr);
    EXPECT_TRUE(box_texts().empty());
}

TEST_F(NewOperationCommands, AnExceptionWhileTheDialogIsOpenRemovesTheNewOperation)
{
    choose(L"Double point");
    drv::host.idle.then([] { throw std::runtime_error("panel broken"); });
    EXPECT_EQ(m_main(), 0);
    EXPECT_NE(win32::debug_output().find(L"m_main() - Exception: panel broken\n"), std::wstring::npos)
        << win32::debug_output();
    expect_nothing_created();
    EXPECT_EQ(manager().current_id, -1);
}

TEST_F(NewOperationCommands, NoChoiceInTheMenuCreatesNothing)
{
    ui::script_menu({ui::menu_step::close_menu()});
    EXPECT_EQ(m_main(), 0);
    ASSERT_TRUE(ui::last_menu().has_value()) << "the menu was shown";
    expect_nothing_created();
    EXPECT_TRUE(host::ui::function_panel_titles().empty()) << "no dialog";
    EXPECT_TRUE(box_texts().empty());
}

TEST_F(NewOperationCommands, ACycleThatCannotBeMadeLeavesNoRecordCompanionOrListEntry)
{
    app().mill_turn = true;  // a new operation comes with its companion
    choose(L"Refusing");
    EXPECT_EQ(m_main(), 0);
    expect_nothing_created();
    EXPECT_EQ(manager().current_id, -1);
    EXPECT_TRUE(host::ui::function_panel_titles().empty()) << "no dialog";
    const int created = existing_id + 1;
    EXPECT_NE(win32::debug_output().find(L"create_probing_operation() - No cycle 'refusing', new operation " +
                                         std::to_wstring(created) + L" removed\n"),
              std::wstring::npos)
        << win32::debug_output();
}

TEST_F(NewOperationCommands, EachKindOffersItsOwnCyclesAndAnEmptyListShowsTheMenusBox)
{
    const struct {
        int (*command)();
        int kind;
        const wchar_t* box;
    } cases[] = {
        {m_main_surface, 1, L"Surface probing not supported for this control"},
        {m_main_calibration, 2, L"Calibration cycles not supported for this control"},
        {m_main_tool_setter, 3, L"Tool setter cycles not supported for this control"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        win32::clear_message_boxes();
        choose(L"Double point");  // a cycle of kind 0 only
        EXPECT_EQ(c.command(), 0);
        EXPECT_EQ(app().kind, c.kind);
        EXPECT_EQ(box_texts(), std::vector<std::wstring>{c.box});
        EXPECT_EQ(win32::message_boxes().at(0).caption, L"Torvane Probing");
        expect_nothing_created();
        fresh_windows();
    }
}

TEST_F(NewOperationCommands, AFailedGateDoesNothing)
{
    host::clear_groups();
    choose(L"Double point");
    EXPECT_EQ(m_main(), 0);
    EXPECT_EQ(probing_app(), nullptr);
    EXPECT_EQ(host_ids(), before);
    EXPECT_FALSE(ui::last_menu().has_value()) << "no menu";
    EXPECT_EQ(box_texts(), std::vector<std::wstring>{L"Please select a machine"});
}

TEST_F(NewOperationCommands, AnExceptionInsideGivesItsTraceAndZeroAndLeavesNoOperation)
{
    const struct {
        int (*command)();
        std::vector<ui::menu_step> menu;
        const wchar_t* trace;
    } cases[] = {
        {m_main,
         {ui::menu_step::run([] { throw std::runtime_error("menu broken"); })},
         L"m_main() - Exception: menu broken\n"},
        {m_main, {ui::menu_step::choose(L"Throwing")}, L"m_main() - Exception: broken\n"},
        {m_main_tool_setter,
         {ui::menu_step::run([] { throw std::runtime_error("menu broken"); })},
         L"m_main_tool_setter() - Exception: menu broken\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        win32::clear_debug_output();
        ui::script_menu(c.menu);
        EXPECT_EQ(c.command(), 0);
        EXPECT_NE(win32::debug_output().find(c.trace), std::wstring::npos) << win32::debug_output();
        expect_nothing_created();
        fresh_windows();
    }
}

}  // namespace new_operation_commands_test
