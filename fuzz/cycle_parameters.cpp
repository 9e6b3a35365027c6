// A cycle's JSON text as the cycle editor's Parameters page works on it: the cycle set as the
// builder definition's only cycle and as the edited cycle (silent), the page's cards made, each
// of the first parameters opened in the parameter editor for edit and then for copy and saved,
// the reorder list loaded and confirmed. A save may replace the entry it targets or append one;
// every other entry of "params" must stay as it was, and a confirmed reorder of a list of
// numbered objects that nobody dragged leaves the list as it was.
#include "app/application.h"
#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "support/session.h"
#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"
#include "ui/cycle_editor/cycle_params_tab.h"
#include "utility/json.h"

#include <ui_standin.h>

#include <json/value.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

namespace custom = probing::cnc_definition::custom_cycles;

// The edited cycle's parameters in the page's order (an object's members in key order).
std::vector<Json::Value> edited_params()
{
    const Json::Value cycle = probing_app()->edited_cycle();
    std::vector<Json::Value> params;
    for (const Json::Value* parameter : custom::elements(custom::member(cycle, "params")))
        params.push_back(*parameter);
    return params;
}

// The save left every entry but `targeted` (none when negative) as it was, and appended at
// most one.
void check_untargeted(const std::vector<Json::Value>& before, int targeted)
{
    const std::vector<Json::Value> after = edited_params();
    fuzz::check(after.size() == before.size() || after.size() == before.size() + 1,
                "a save removed parameters or added more than one");
    for (std::size_t i = 0; i < before.size(); ++i)
        fuzz::check(static_cast<int>(i) == targeted || after[i] == before[i], "a save changed an entry it did not target");
}

// The position of the first entry of the number, the one a save replaces; -1 for none.
int first_position(const std::vector<Json::Value>& params, int num_id)
{
    for (std::size_t i = 0; i < params.size(); ++i)
        if (custom::entry_num_id(params[i]) == num_id)
            return static_cast<int>(i);
    return -1;
}

// The parameter editor's OK; a refused save closes it unsaved; the posted rebuilds handled.
void save_and_close(CycleParamsTab& page)
{
    page.param_modal.OnOK();
    if (page.param_modal.IsWindowVisible())
        page.param_modal.OnCancel();
    fuzz::check(!page.param_modal.IsWindowVisible(), "the parameter editor stays open");
    ui::pump();
}

void through_parameters_page(CycleParamsTab& page)
{
    page.RefreshFromCycle();
    ui::pump();
    fuzz::check(page.cards.size() == edited_params().size(), "a parameter has no card");

    constexpr std::size_t most = 4;
    std::vector<int> numbers;
    for (const Json::Value& parameter : edited_params()) {
        const int number = custom::entry_num_id(parameter);
        if (numbers.size() < most && std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    for (int number : numbers) {
        std::vector<Json::Value> before = edited_params();
        page.OnEditRow(number);
        save_and_close(page);
        check_untargeted(before, first_position(before, number));

        before = edited_params();
        page.OnCopyRow(number);
        save_and_close(page);
        check_untargeted(before, -1);
    }

    const std::vector<Json::Value> before = edited_params();
    page.OnReorderParameters();
    page.reorder_modal.OnOK();
    ui::pump();
    fuzz::check(!page.reorder_modal.IsWindowVisible(), "the reorder list stays open");
    std::set<int> distinct;
    for (const Json::Value& parameter : before)
        if (parameter.isObject() && parameter["num_id"].isInt())
            distinct.insert(parameter["num_id"].asInt());
    if (distinct.size() == before.size())
        fuzz::check(edited_params() == before, "a reorder without a drag changed the list");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    Json::Value cycle;
    if (!utility::parse_json(std::string(reinterpret_cast<const char*>(data), size), cycle))
        return 0;
    fuzz::example_probing_operation();
    ProbingApplication* app = probing_app();
    if (!app)
        return 0;
    app->silent = true;
    Json::Value definition(Json::objectValue);
    definition["id"] = "fuzzed_control";
    definition["name"] = "Fuzzed Control";
    definition["type"] = "control";
    definition["cycles"].append(cycle);
    app->set_builder_definition(definition);
    {
        resource_handle_switch use_addin_module;
        AddCycleModal frame;
        fuzz::check(frame.Create(AddCycleModal::template_id, nullptr) != FALSE, "the frame is not made");
        {
            CustomCycleBuilderOverviewTab overview;
            fuzz::check(overview.Create(overview.GetTemplateId(), &frame) != FALSE, "the Cycles page is not made");
            overview.editor.Open(cycle);
            for (const auto& editor_page : overview.editor.pages)
                if (auto* parameters = dynamic_cast<CycleParamsTab*>(editor_page.get()))
                    through_parameters_page(*parameters);
            overview.editor.OnCancel();
            ui::pump();
            overview.DestroyWindow();
        }
        frame.DestroyWindow();
    }
    ui::pump();
    app->set_edited_cycle(Json::Value());
    app->set_builder_definition(Json::Value());
    app->silent = false;
    return 0;
}
