/*
 * Turns the parameters, variables and math symbols into lists of shown text and result, and offers
 * each list as a submenu. pick() stores the mode and calls the inherited choose(), which opens the
 * menu and so runs build(); add_list() files each result in results_ under the id of its entry,
 * where choose() finds it.
 */
#include "ui/menus/parameter_id_selection_menu.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/expression_vocabulary.h"
#include "utility/text.h"

#include <json/value.h>

namespace probing {

namespace {

using entry_list = std::vector<std::pair<std::wstring, ParameterIdPick>>;

std::wstring text_member(const Json::Value& object, const char* name)
{
    const Json::Value& value = object[name];
    return value.isString() ? utility::string_to_wstring(value.asString(), CP_UTF8) : std::wstring();
}

// The comment and pick of every parameter of the custom cycle under edit, in array order.
entry_list parameter_entries(bool contained)
{
    entry_list entries;
    const ProbingApplication* app = probing_app();
    if (!app) return entries;
    const Json::Value cycle = app->edited_cycle();
    // The reference points into the local cycle, which has to live until the loop ends. A cycle
    // that is no object yields the shared null value, which the array test then turns away.
    const Json::Value& params = cycle.isObject() ? cycle["params"] : Json::Value::nullSingleton();
    if (!params.isArray()) return entries;
    for (const Json::Value& parameter : params) {
        if (!parameter.isObject()) continue;
        const Json::Value& number = parameter["num_id"];
        // A missing or non-integer number becomes 0, which stays distinct from the -1 of variables
        // and symbols.
        const int num_id = number.isInt() ? number.asInt() : 0;
        entries.push_back({text_member(parameter, "comment"), {text_member(parameter, "name_id"), num_id, contained, false}});
    }
    return entries;
}

entry_list variable_entries(bool contained)
{
    entry_list entries;
    for (const std::wstring& name : cnc_definition::custom_cycles::cycle_variable_names())
        entries.push_back({name, {name, -1, contained, false}});
    return entries;
}

entry_list symbol_entries()
{
    entry_list entries;
    for (const auto& [label, symbol] : cnc_definition::custom_cycles::math_function_symbols())
        entries.push_back({label, {symbol, -1, false, true}});
    return entries;
}

}  // namespace

bool ParameterIdSelectionMenu::PickAtCursor(ParameterIdPick& pick, bool values_only)
{
    ParameterIdSelectionMenu menu;
    return menu.pick(pick, values_only);
}

bool ParameterIdSelectionMenu::pick(ParameterIdPick& pick, bool values_only)
{
    // Has to be set before choose(), because build() reads it while the menu opens.
    values_only_ = values_only;
    return choose(results_, pick);
}

void ParameterIdSelectionMenu::build()
{
    if (translator* words = global_translator()) char_width = words->char_width();
    if (values_only_) {
        add_list(L"Add Param Value", L"Add Parameter ID", parameter_entries(false));
        return;
    }
    add_list(L"Add Param Value Contained", L"Add Parameter ID", parameter_entries(true));
    add_list(L"Add Param Value", L"Add Parameter ID", parameter_entries(false));
    add_list(L"Add Variable Value Contained", L"Add Variable ID", variable_entries(true));
    add_list(L"Add Variable Value", L"Add Variable ID", variable_entries(false));
    add_list(L"Math Symbols", L"Add Math Symbol", symbol_entries());
}

void ParameterIdSelectionMenu::add_list(const std::wstring& title, const std::wstring& header, const entry_list& entries)
{
    // A skipped list uses up no submenu index. With four entries each, the first list asks for
    // header (1 + 1) × 4 = 8 and entries 9 to 12, the second for header (1 + 8) × 4 = 36 and
    // entries 37 to 40. Only the shown text is translated; the result keeps its own text.
    if (entries.empty()) return;
    const int size = static_cast<int>(entries.size());
    submenu_record& record = submenu(title, -1);
    for (const auto& [text, result] : entries)
        results_[add_entry(record, header, size, -1, menu_text(text))] = result;
}

}  // namespace probing
