/*
 * Supplies the Blum cycles with their identity, common parameters, output context and tolerance
 * branch. The helpers keep no state: they read the cycle, its controller and its extension on each
 * call, and choose a fallback where one of these is absent. For tolerances, validation_in_use is
 * the one test behind both enabling the limits and writing the branch, so the two stay in step.
 */
#include "probing/extensions/blum/cycles/cycle_support.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/millplus.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probing_extension/base.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/blum/identity.h"
#include "probing/extensions/blum/parameter_catalogue.h"

#include <algorithm>

namespace probing::third_party::blum::cycles::detail {

void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values)
{
    cycle.category = category;
    // The order matters: the key is formed from the stem and the category, and the number is then
    // looked up from that key.
    cycle.id = cycle_type_key(values.stem, category);
    cycle.number = cycle_type_id(cycle.id);
    cycle.display_name_ = values.display_name;
    cycle.full_name_ = category_cycle_name(values.title, category);
    cycle.picture_id_ = values.picture;
    cycle.help_image = values.help_image;
    cycle.help_text = values.help_text;
}

bool is_category(const probe_cycle& cycle, const CycleCategory& category)
{
    // Categories count as equal when their keys match; other members are not compared.
    return cycle.category.key == category.key;
}

parameter_ptr make_meas_direction()
{
    return make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                         L"generic_measuring_direction_text");
}

parameter_ptr make_meas_height()
{
    return make_parameter_meas_height(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
}

parameter_ptr make_safety_distance()
{
    return make_parameter_safety_distance(L"generic_safety_distance_generic_image", L"generic_safety_distance_text",
                                          false);
}

parameter_ptr make_clearance_height()
{
    return make_parameter_clearance_height(L"generic_clearance_height_generic_image",
                                           L"generic_clearance_height_text");
}

parameter_ptr make_work_offset(const probe_cycle& cycle)
{
    // Without a controller the parameter is still made, with no choices and an empty default, so
    // callers get a usable pointer either way.
    const auto controller = cycle.cnc_definition();
    return make_parameter_work_offset(L"generic_workoffset_generic_image", L"generic_workoffset_text",
                                      controller ? controller->work_offsets : cycle::option_list{},
                                      controller ? controller->default_work_offset : utility::variant());
}

BlumMacroOutput output_of(const probe_cycle& cycle, probe_nci_writer& writer)
{
    const auto package = cycle.extension();
    // A cycle without an extension gets kind -1, which differs from the kind 4 tested in
    // condition_variable and so takes the "#" form there.
    return {writer, package ? controller_kind(*package) : -1, macro_version()};
}

double stylus_radius(const probe_cycle& cycle)
{
    return cycle.operation_tool.effective_radius();
}

bool tip_reference(const probe_cycle& cycle)
{
    const auto controller = cycle.cnc_definition();
    return !controller || controller->shift_by_stylus_radius;
}

void write_probe_on(probe_nci_writer& writer)
{
    cnc_definition::millplus::write_probe_on_block(writer);
}

void write_probe_off(probe_nci_writer& writer)
{
    cnc_definition::millplus::write_probe_off_block(writer);
}

bool validation_in_use(const probe_cycle& cycle)
{
    // A collapsed validation counts as unused even if its entries still hold other actions; an
    // expanded one with no entries is unused too.
    return cycle.validation_expanded &&
           std::any_of(cycle.validation.entries.begin(), cycle.validation.entries.end(),
                       [](const cycle::validation_entry& entry) { return entry.action != cycle::continue_action; });
}

void take_tool_list_tool(const probe_cycle& cycle, const tolerance_slots& slots)
{
    set(slots.tool_offset, tool_value(cycle.tool_list_tool, 0));
}

void follow_validation(const probe_cycle& cycle, const tolerance_slots& slots, int entry)
{
    // The limits are switched only as a pair. The rework action below is followed in either case,
    // as it concerns the tool offset and not the limits.
    if (slots.upper && slots.lower) {
        const bool in_use = validation_in_use(cycle);
        slots.upper->enabled = in_use;
        slots.lower->enabled = in_use;
    }
    follow_rework_action(entry, cycle.validation, slots.tool_offset);
}

std::wstring condition_variable(const BlumMacroOutput& output, int slot)
{
    const std::wstring n = std::to_wstring(slot);
    return output.kind == 4 ? L"VC[VC111+" + n + L"]" : L"#[#111+" + n + L"]";
}

void write_limit_branch(const probe_cycle& cycle, probe_nci_writer& writer, const BlumMacroOutput& output,
                        const tolerance_slots& slots, bool outside, std::initializer_list<int> result_slots)
{
    const auto controller = cycle.cnc_definition();
    // Without a controller or a limit, or with the validation unused, nothing is written and the
    // output simply runs on.
    if (!controller || !slots.upper || !slots.lower || !validation_in_use(cycle))
        return;
    const std::wstring upper = writer.format_value(slots.upper->value, 4);
    const std::wstring lower = writer.format_value(slots.lower->value, 4);
    // For slots 1 and 2, the test LT and a limit text of -0.05, the "#" form gives
    // [[#[#111+1]LT-0.05]OR[#[#111+2]LT-0.05]]. A single slot gives [#[#111+1]LT-0.05] without the
    // outer brackets, so one result out of limits is enough to meet the condition.
    const auto condition = [&](const wchar_t* test, const std::wstring& limit) {
        std::wstring terms;
        for (const int slot : result_slots)
            terms += (terms.empty() ? L"[" : L"OR[") + condition_variable(output, slot) + test + limit + L"]";
        return result_slots.size() > 1 ? L"[" + terms + L"]" : terms;
    };
    // Both comparisons are strict, so a result equal to a limit is still within tolerance.
    const std::wstring below = condition(L"LT", lower);
    const std::wstring above = condition(L"GT", upper);
    // Scrap comes first and re-machining second. An outside feature that is too large still has
    // material to remove, while one that is too small cannot be saved; for an inside feature the
    // reverse holds.
    controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                        outside ? below : above, outside ? above : below);
}

}  // namespace probing::third_party::blum::cycles::detail
