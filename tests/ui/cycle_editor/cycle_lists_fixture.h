// The builder run with the cycle editor open on a cycle of a two-cycle definition, for the
// editor's list pages (results, moves, manual entries) and their dialogs.
#pragma once

#include "../cycle_builder/cycle_fixture.h"

#include "ui/cycle_editor/cycle_manual_entry_tab.h"
#include "ui/cycle_editor/cycle_meas_results_tab.h"
#include "ui/cycle_editor/cycle_moves_tab.h"
#include "ui/cycle_editor/move_tab.h"

#include <ui_snapshot.h>

#include <string>
#include <vector>

class CycleListsTest : public CycleBuilderTest {
protected:
    static CycleMeasResultsTab& results() { return dynamic_cast<CycleMeasResultsTab&>(*editor().pages.at(5)); }
    static CycleMovesTab& moves() { return dynamic_cast<CycleMovesTab&>(*editor().pages.at(6)); }
    static CycleMovesTab& entries() { return dynamic_cast<CycleManualEntryTab&>(*editor().pages.at(7)); }
    static MoveTab& item_page(CycleMovesTab& list) { return dynamic_cast<MoveTab&>(*list.editor.pages.at(0)); }

    // A builder run with the cycles, the editor opened on the first and the page's tab chosen.
    static void lists_run(const std::string& cycles, int tab, const std::function<void()>& step)
    {
        run_with_cycles(L"Lists Control", parse_json_text(cycles), [&] {
            open_cycle(parse_json_text(cycles)[0]["num_id"].asInt());
            drv::resize(editor(), 1200, 1900);  // room for every tab and every item without scrolling
            drv::select_tab(editor().tabs, tab);
            drv::pump();
            win32::clear_message_boxes();
            step();
        });
    }
    static Json::Value edited() { return probing_app()->edited_cycle(); }
    // The "num_id" of every element of the edited cycle's array, in order.
    static std::vector<int> num_ids(const char* array)
    {
        std::vector<int> ids;
        const Json::Value cycle = edited();
        for (const Json::Value& entry : cycle[array])
            ids.push_back(entry["num_id"].asInt());
        return ids;
    }
    // Each item as its lines' values joined by "|", in order, each as the label shows it.
    static std::vector<std::wstring> rows(const EntryItemList& list)
    {
        std::vector<std::wstring> texts;
        for (const auto& item : list.items) {
            std::wstring text;
            for (std::size_t i = 0; i < item->rows.size(); ++i)
                text += (i == 0 ? L"" : L"|") + ui::shown_text(item->rows[i]->value_label);
            texts.push_back(text);
        }
        return texts;
    }
    static std::vector<int> row_ids(const EntryItemList& list)
    {
        std::vector<int> ids;
        for (const auto& item : list.items)
            ids.push_back(item->num_id);
        return ids;
    }
    static std::vector<std::wstring> list_texts(const ComboBoxCtrl& list)
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < list.GetCount(); ++i) {
            std::wstring text;
            list.GetLBText(i, text);
            texts.push_back(text);
        }
        return texts;
    }
    // The popup's option chosen (and the value list's item), then OK.
    static void choose_in_popup(GenericPopupModal& popup, int option, int item = 0)
    {
        drv::choose(popup.option_list, option);
        if (option == 1)
            drv::choose(popup.predefined_list, item);
        else if (option == 2)
            drv::choose(popup.group_list, item);
        drv::click(popup.ok_button);
        drv::pump();
    }
    // The item's button, as a user presses it.
    static void press(CWnd& button)
    {
        drv::click(button);
        drv::pump();
    }
    static std::vector<std::wstring> reorder_lines(const ReorderListModal& modal)
    {
        std::vector<std::wstring> lines;
        for (const ReorderListItem& item : modal.GetItems())
            lines.push_back(item.column_1 + L"|" + item.column_2 + L"|" + item.column_3 + L"|" +
                            std::to_wstring(item.num_id));
        return lines;
    }
    static POINT line_point(const ReorderListModal& modal, int line)
    {
        CRect bounds;
        modal.list.GetItemRect(line, &bounds, LVIR_BOUNDS);
        return {bounds.left + 20, (bounds.top + bounds.bottom) / 2};
    }
};
