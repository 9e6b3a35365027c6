// The "Post" page's custom extensions and its cycle information buttons: the modal's offer,
// its OK and Cancel, the rows and their remove buttons, the record's id list, and the menu of
// the controller the record names as it stands.
#include "post_page_fixture.h"

#include "../menu_fixture.h"

#include "ui/xml_configuration/xml_cycle_info.h"

namespace post_page_extensions_test {

using xml_panel_test::PostPageTest;
namespace drv = ui::driver;

class PostPageExtensions : public PostPageTest {
protected:
    void SetUp() override
    {
        PostPageTest::SetUp();
        put_definition(false, false, "probe_a", definition("probe_a", "Probe A", "extension"));
        put_definition(false, false, "probe_b", definition("probe_b", "Probe B", "extension"));
        put_definition(true, false, "shop_ext", definition("shop_ext", "Shop Extension", "extension"));
    }
    static void add(const std::wstring& name)
    {
        XMLTabDialog& page = post_page();
        press(page.m_add_extension_button);
        if (!name.empty())
            drv::choose(page.m_add_extension_modal.m_options_combo, name);
        press(page.m_add_extension_modal.m_ok_button);
    }
    static std::vector<int> remove_indexes()
    {
        std::vector<int> indexes;
        for (const auto& row : post_page().m_extension_rows)
            indexes.push_back(row->remove_button.notify_lparam);
        return indexes;
    }
};

TEST_F(PostPageExtensions, TheModalOffersWhatIsNotChosenAndTheRowsFollowTheList)
{
    use_post("<ControlName>Heidenhain</ControlName>",
             "#<CustomExtensions><Extension>gone</Extension><Extension>shop_ext</Extension></CustomExtensions>\r\n");
    std::vector<std::wstring> start_rows, offered, offered_again, rows, after_out_of_range, after_middle;
    std::vector<int> indexes;
    std::vector<std::wstring> ids_after_cancel, ids_after_all, ids_after_middle;
    bool disabled_while_open = false, enabled_after_cancel = false;
    int empty_offer = -1;
    run_export({[&] {
        XMLTabDialog& page = post_page();
        start_rows = row_names();
        press(page.m_add_extension_button);
        disabled_while_open = !page.IsWindowEnabled();
        offered = items_of(page.m_add_extension_modal.m_options_combo);
        press(page.m_add_extension_modal.m_cancel_button);
        enabled_after_cancel = page.IsWindowEnabled() && !page.m_add_extension_modal.IsWindowVisible();
        ids_after_cancel = settings().custom_extensions;
        add(L"Probe B");
        press(page.m_add_extension_button);
        offered_again = items_of(page.m_add_extension_modal.m_options_combo);
        press(page.m_add_extension_modal.m_cancel_button);
        add(L"Probe A");
        press(page.m_add_extension_button);
        empty_offer = page.m_add_extension_modal.m_options_combo.GetCount();
        press(page.m_add_extension_modal.m_ok_button);
        rows = row_names();
        indexes = remove_indexes();
        ids_after_all = settings().custom_extensions;
        for (LPARAM index : {LPARAM(-1), LPARAM(3)})
            page.SendMessage(32997, 1, index);
        ui::pump();
        after_out_of_range = row_names();
        press(page.m_extension_rows.at(1)->remove_button);
        after_middle = row_names();
        indexes.push_back(-9);
        for (int index : remove_indexes())
            indexes.push_back(index);
        ids_after_middle = settings().custom_extensions;
        press(panel().m_cancel_button);
    }});
    EXPECT_EQ(start_rows, (std::vector<std::wstring>{L"Shop Extension"}));
    EXPECT_TRUE(disabled_while_open);
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"Probe A", L"Probe B"}));
    EXPECT_TRUE(enabled_after_cancel);
    EXPECT_EQ(ids_after_cancel, (std::vector<std::wstring>{L"gone", L"shop_ext"}));
    EXPECT_EQ(offered_again, (std::vector<std::wstring>{L"Probe A"}));
    EXPECT_EQ(empty_offer, 0);
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"Shop Extension", L"Probe B", L"Probe A"}));
    EXPECT_EQ(ids_after_all, (std::vector<std::wstring>{L"shop_ext", L"probe_b", L"probe_a"}));
    EXPECT_EQ(after_out_of_range, rows);
    EXPECT_EQ(after_middle, (std::vector<std::wstring>{L"Shop Extension", L"Probe A"}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, -9, 0, 1}));
    EXPECT_EQ(ids_after_middle, (std::vector<std::wstring>{L"shop_ext", L"probe_a"}));
}

TEST_F(PostPageExtensions, TheModalKeepsItsMinimumWidth)
{
    use_post("<ControlName>Heidenhain</ControlName>");
    int width = 0;
    run_export({[&] {
        AddCustomExtensionModal& modal = post_page().m_add_extension_modal;
        MINMAXINFO info{};
        modal.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        width = info.ptMinTrackSize.x;
        press(panel().m_cancel_button);
    }});
    EXPECT_EQ(width, 316);
}

TEST_F(PostPageExtensions, TheCycleInformationButtonsShowTheMenuOfTheRecordsController)
{
    use_post("<ControlName>Heidenhain</ControlName><ControlSubname>TNC640</ControlSubname>"
             "<ControlVersion>2018</ControlVersion>");
    put_definition(false, true, "bare", definition("bare", "Bare Control"));
    std::vector<std::wstring> outline;
    std::vector<std::wstring> boxes;
    const ProbingAppSettings* before = nullptr;
    std::wstring control_before, control_after;
    run_export({[&] {
        XMLTabDialog& page = post_page();
        before = &settings();
        control_before = settings().post.control_name;
        ui::script_menu({ui::menu_step::close_menu()});
        press(page.m_cycle_info_buttons[0]);
        for (const auto& title : ui::last_menu()->items) {
            outline.push_back(L"[" + title.text + L"]");
            for (std::size_t i = 0; i < std::min<std::size_t>(title.items.size(), 2); ++i)
                outline.push_back(((title.items[i].flags & MF_DISABLED) ? L"#" : L" ") +
                                  std::to_wstring(title.items[i].id) + L" " + title.items[i].text);
        }
        drv::choose(page.m_make_combo, L"Bare Control");
        win32::clear_message_boxes();
        ui::script_menu({ui::menu_step::close_menu()});
        press(page.m_cycle_info_buttons[1]);
        boxes = message_texts();
        control_after = settings().post.control_name;
        press(panel().m_cancel_button);
    }});
    // One id each: the second category's header asks for the first one's id and takes the next
    // free one above every id given.
    EXPECT_EQ(outline, (std::vector<std::wstring>{L"[Workpiece Alignment]", L"#32 Heidenhain TNC640",
                                                  L" 33 TCH PROBE 400 BASIC ROTATION", L"[Workpiece Datum]",
                                                  L"#39 Heidenhain TNC640", L" 40 TCH PROBE 408 SLOT CENTER REF PT ",
                                                  L"[Workpiece Inspection]", L"#52 Heidenhain TNC640",
                                                  L" 53 TCH PROBE 420 MEASURE ANGLE"}));
    EXPECT_EQ(boxes, (std::vector<std::wstring>{L"Surface probing not supported for this control"}));
    EXPECT_EQ(control_after, L"bare");
}

TEST_F(PostPageExtensions, NoMenuOpensForARecordThatNamesNoControllerAndCalibrationSaysWhenItHasNone)
{
    use_post("<ControlName>Heidenhain</ControlName><ControlSubname>TNC640</ControlSubname>"
             "<ControlVersion>2018</ControlVersion>");
    put_definition(false, true, "bare", definition("bare", "Bare Control"));
    std::vector<std::wstring> unknown_boxes, calibration_boxes;
    bool tracked = true, shown = false;
    run_export({[&] {
        XMLTabDialog& page = post_page();
        settings().post.control_name = L"Nothing";
        win32::clear_message_boxes();
        probing::CyclePick pick;
        shown = probing::XmlCycleInfo::Show(pick, 0);
        tracked = ui::last_menu().has_value();
        unknown_boxes = message_texts();
        drv::choose(page.m_make_combo, L"Bare Control");
        win32::clear_message_boxes();
        ui::script_menu({ui::menu_step::close_menu()});
        press(page.m_cycle_info_buttons[2]);
        calibration_boxes = message_texts();
        press(panel().m_cancel_button);
    }});
    EXPECT_FALSE(shown);
    EXPECT_FALSE(tracked);
    EXPECT_EQ(unknown_boxes, (std::vector<std::wstring>{L"Unknown cnc definition id 'Nothing'"}));
    EXPECT_EQ(calibration_boxes, (std::vector<std::wstring>{L"Calibration cycles not supported for this control"}));
}

TEST_F(PostPageExtensions, AHoveredCycleShowsItsHelpBesideTheSubmenuOrPastTheCategoryAtTheEdge)
{
    use_post("<ControlName>Heidenhain</ControlName><ControlSubname>TNC640</ControlSubname>"
             "<ControlVersion>2018</ControlVersion>");
    struct side_case {
        int cursor_x;
        bool beside;
    };
    struct seen_popup {
        std::vector<TooltipRun> runs;
        RECT rect, anchor, item;
    };
    std::vector<seen_popup> seen;
    RECT desktop{};
    run_export({[&] {
        ::GetWindowRect(::GetDesktopWindow(), &desktop);
        for (const side_case c : {side_case{100, true}, side_case{desktop.right - 150, false}}) {
            SetCursorPos(c.cursor_x, 200);
            Recording<probing::XmlCycleInfo> menu;
            ui::script_menu({ui::menu_step::hover_path({L"Workpiece Datum", L"TCH PROBE 412 DATUM INSIDE CIRCLE"}),
                             ui::menu_step::close_menu()});
            probing::CyclePick pick;
            EXPECT_FALSE(menu.PickCycle(pick, 0));
            if (c.beside)
                ui::snapshot_menu("xml_cycle_info_menu");
            seen.push_back({menu.popups.back().runs, menu.popups.back().rect, menu.anchors.back(),
                            menu.drawn[44].at(0).rect});
        }
        press(panel().m_cancel_button);
    }});
    ASSERT_EQ(seen.size(), 2u);
    for (const seen_popup& popup : seen) {
        ASSERT_FALSE(popup.runs.empty());
        EXPECT_TRUE(popup.runs[0].bold);
        EXPECT_EQ(popup.rect.top, 200 + popup.anchor.top + popup.item.top);
    }
    EXPECT_EQ(seen[0].rect.left, 100 + seen[0].anchor.right + seen[0].item.right + 10);
    EXPECT_EQ(seen[1].rect.left, desktop.right - 150 + seen[1].anchor.right + 10);
}

}  // namespace post_page_extensions_test
