// The operation panel of the stand-in mill document on its Cycle page: the picked point cycle at
// cut 1 and, with `add_page_cycle`, a "double_page" cycle (every section and input kind) at cut
// 2, made current. The post's number formats are pinned, and the document has a user folder
// inside the test's folder, so the preview's intermediate file stays there.
#pragma once

#include "operation_panel_fixture.h"

#include "doubles/double_control_page_cycle.h"
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"
#include "ui/toolkit/parameter_field.h"

#include <functional>
#include <vector>

class CyclePageTest : public OperationPanelTest {
protected:
    using page_cycle = probing::testing::double_control::page_cycle;

    void SetUp() override
    {
        OperationPanelTest::SetUp();
        use_user_folder();
        auto& formats = app().settings.formats;
        formats.integer = L"1 0";
        formats.real = L"1.3";
        formats.coordinate = L"+1.3";
        formats.angle = L"1.3";
        formats.vector = L"1.6";
    }

    static CycleParameterTabDialog& cycle_page()
    {
        return dynamic_cast<CycleParameterTabDialog&>(*panel().pages.at(1));
    }

    // A "double_page" cycle inserted as the current cycle (cut 2).
    std::shared_ptr<page_cycle> add_page_cycle()
    {
        auto cycle = page_cycle::make();
        operation->insert_cycle(cycle);
        return cycle;
    }

    // Runs the panel: the Cycle tab is selected first, then each step runs on the page.
    static bool on_cycle_page(const std::vector<std::function<void(CycleParameterTabDialog&)>>& steps)
    {
        std::vector<std::function<void()>> panel_steps{[] { drv::select_tab(panel().tabs, 1); }};
        for (const auto& step : steps)
            panel_steps.push_back([step] { step(cycle_page()); });
        return run_panel(panel_steps);
    }

    static bool shown(const CWnd& window) { return window.m_hWnd && (window.GetStyle() & WS_VISIBLE) != 0; }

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

    static std::wstring selected_text(const CComboBox& combo)
    {
        std::wstring text;
        if (combo.GetCurSel() >= 0)
            combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }

    // The tree's top-level items: text and item data.
    static std::vector<std::pair<std::wstring, int>> tree_items(const CTreeCtrl& tree)
    {
        std::vector<std::pair<std::wstring, int>> found;
        for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
            found.emplace_back(tree.GetItemText(item), static_cast<int>(tree.GetItemData(item)));
        return found;
    }

    static HTREEITEM tree_item_of_cut(const GeometryTreeCtrl& tree, int cut)
    {
        const auto found = tree.item_map.find(cut);
        return found == tree.item_map.end() ? nullptr : found->second;
    }
};
