// The Cycle page's layout pass at scale 1.0, and its pictures.
#include "cycle_page_fixture.h"

#include "ui/operation_dialog/cycle_preview_dialog.h"
#include "ui/operation_dialog/manual_entry_dialog.h"

#include <ui_snapshot.h>

namespace cycle_page_layout_test {

TEST_F(CyclePageTest, ANarrowPageIsLaidOutThreeHundredWideWithTheToggleCentred)
{
    const auto cycle = add_page_cycle();
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        // A width of 250 is below the minimum, so everything is placed for 300: the toggle, 30
        // wide, is centred on 150 and runs from 135 to 165, partly relying on space the window
        // does not show.
        drv::resize(page, 250, 600);
        const RECT toggle = rect_in_parent(page.additional_toggle);
        EXPECT_EQ(toggle.left, 135);
        EXPECT_EQ(toggle.right, 165);
        EXPECT_EQ(toggle.bottom - toggle.top, 30);
        EXPECT_EQ(page.content_width, 300);
        const RECT tree = rect_in_parent(*page.tree);
        EXPECT_EQ(tree.left, 8);
        EXPECT_EQ(tree.right, 292);
        EXPECT_EQ(tree.top, 32) << "below the hint row and a gap";
        EXPECT_EQ(tree.bottom - tree.top, 140);
        const RECT preview = rect_in_parent(page.preview_button);
        EXPECT_EQ(preview.left, 192);
        EXPECT_EQ(preview.right, 292);
        const RECT hint = rect_in_parent(page.tree_hint);
        EXPECT_EQ(hint.right - hint.left, 284 - 2 - 100 - 4 - 100) << "room for two right-column combos";
        const RECT bottom = rect_in_parent(page.additional_bottom_separator);
        EXPECT_EQ(page.content_height, bottom.bottom + 8) << "the section gap below the last separator";

        // Kept as a baseline, so the check below measures only the growth from expanding: two rows
        // of 24 make 48.
        const int collapsed = page.content_height;
        drv::click(page.additional_toggle);
        EXPECT_EQ(page.content_height, collapsed + 2 * 24) << "two more rows";
        // The panel has laid the page out again in its own width.
        CRect client;
        page.GetClientRect(&client);
        // The input's right edge follows the real client width here, but never less than 300,
        // while its own width stays 100.
        const RECT extra = rect_in_parent(*page.rows[7]->input);
        EXPECT_EQ(extra.right, std::max(300L, static_cast<long>(client.right)) - 8);
        EXPECT_EQ(extra.right - extra.left, 100);
        EXPECT_TRUE(cycle->additional_expanded);
    }});
}

TEST_F(CyclePageTest, PicturesOfThePageAndItsDialogs)
{
    const auto cycle = add_page_cycle();
    // The sections are opened on the cycle before the panel is run, so the page is built with them
    // already expanded.
    cycle->additional_expanded = true;
    cycle->results_expanded = true;
    cycle->custom_log_list_expanded = true;
    cycle->validation_expanded = cycle->detection_expanded = cycle->tool_breakage_expanded =
        cycle->goto_option_expanded = true;
    cycle->tool_list_expanded = true;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        // The height is set on the function panel that hosts the page and is large enough to give
        // the expanded sections room in one picture.
        drv::resize(*host::ui::function_panel(), 420, 2200);
        drv::pump();
        EXPECT_TRUE(shown(*page.rows[7]->input));
        ui::snapshot(panel(), "operation_panel_cycle_page");
        drv::click(page.preview_button);
        ui::snapshot(*page.preview, "cycle_page_preview");
        // The action is chosen and its messages are pumped before the add button is clicked; that
        // click brings up the manual entry dialog, which is then reached through the page.
        drv::choose(page.validation_rows[0].action, 5);
        drv::pump();
        drv::click(page.validation_rows[0].add_button);
        drv::pump();
        drv::type(page.manual_entry->edit, L"Scrap the part");
        ui::snapshot(*page.manual_entry, "cycle_page_manual_entry");
    }});
}

}  // namespace cycle_page_layout_test
