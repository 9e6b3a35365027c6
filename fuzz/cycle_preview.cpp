// A cycle under edit on the cycle editor's Preview page: the input, a cycle's JSON text, goes
// into a copy of a delivered definition (in place of its first cycle) as the builder definition
// and is the edited cycle. The page is shown twice; each row's value is committed back and its
// check box switched, each action chosen in each "If/Then" row; then the pending deletions. The
// document holds the operations it held before and the application's controller is the one it
// had.
#include "app/application.h"
#include "app/resource_switch.h"
#include "support/session.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/cycle_editor_modal.h"
#include "ui/cycle_editor/cycle_preview_tab.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/parameter_field.h"
#include "utility/json.h"

#include <torvane/op_list.h>
#include <torvane/records.h>

#include <json/value.h>

#include <memory>
#include <vector>

namespace {

const Json::Value& delivered_definition()
{
    static const Json::Value definition = [] {
        Json::Value parsed;
        fuzz::check(utility::parse_json(fuzz::read_file(fuzz::source_folder() / "data" / "content" / "custom_cycles" /
                                                        "custom_controls" / "gauge_cell_cycles" /
                                                        "control_config.json"),
                                        parsed),
                    "the delivered definition does not read");
        return parsed;
    }();
    return definition;
}

std::vector<long> host_operation_ids()
{
    std::vector<long> ids;
    TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
    for (int i = 0; i < list.GetSize(); ++i)
        ids.push_back(list[i].op_id);
    return ids;
}

// The editor frame and its Preview page, made once.
CyclePreviewTab& preview_page()
{
    static CycleEditorModal* frame = nullptr;
    static CyclePreviewTab* page = nullptr;
    if (!page) {
        resource_handle_switch use_addin_module;
        frame = new CycleEditorModal;
        fuzz::check(frame->Create(cycle_editor::editor_template, nullptr) != FALSE, "the editor is not made");
        page = new CyclePreviewTab;
        fuzz::check(page->Create(page->GetTemplateId(), frame) != FALSE, "the page is not made");
        page->MoveWindow(0, 0, 400, 800);
    }
    return *page;
}

void use_every_control(CyclePreviewTab& page)
{
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_value_changed, static_cast<LPARAM>(i));
        if (i < page.rows.size() && page.rows[i]->on_off) {
            CheckButtonCtrl& check = *page.rows[i]->on_off;
            check.SetCheck(check.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        }
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_check_clicked, static_cast<LPARAM>(i));
    }
    page.SendMessage(WM_PAGE_COMMAND, toolkit::code_value_changed, static_cast<LPARAM>(page.rows.size()));
    for (auto& row : page.validation_rows)
        for (int action = 0; action < 6; ++action) {
            row.action.SetCurSel(action);
            page.OnValidationActionChanged();
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::example_probing_operation();
    ProbingApplication& app = *probing_app();
    app.silent = true;
    Json::Value cycle;
    if (!utility::parse_json(std::string(reinterpret_cast<const char*>(data), size), cycle))
        return 0;
    Json::Value definition = delivered_definition();
    definition["cycles"][0] = cycle;
    app.set_builder_definition(definition);
    app.json_slots[ProbingApplication::edited_cycle_slot] = std::make_unique<Json::Value>(cycle);

    const std::vector<long> before = host_operation_ids();
    const auto controller = app.controller;
    CyclePreviewTab& page = preview_page();
    for (int shown = 0; shown < 2; ++shown) {
        page.OnPageShown();
        use_every_control(page);
    }
    app.delete_pending_operations();
    fuzz::check(host_operation_ids() == before, "a preview operation stayed in the document");
    fuzz::check(app.controller == controller, "the application's controller is not the one it had");
    return 0;
}
