/*
 * Supplies the steps that ISO cycles have in common, from their identity and parameter rows to
 * pieces of the posted G-code. apply_identity() stores the category, and is_inspection() reads it
 * back whenever a later step depends on the kind of cycle, so the identity has to be in place
 * before set_sections() runs. The writing helpers add to the writer in call order, and several
 * accept null handles for rows that a cycle does not have.
 */
#include "probing/extensions/dmg_mori/iso_cycles/cycle_support.h"

#include "utility/format.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/dmg_mori/extension.h"
#include "probing/extensions/dmg_mori/identity.h"
#include "probing/extensions/dmg_mori/parameters.h"

#include <cmath>

namespace probing::third_party::dmg_mori::iso_cycles::detail {

// The order matters: the id is built from the stem and the category, and the number is then looked
// up from the id. The stem "point" under datum gives "dmg_mori_point_datum" and 10010; a stem that
// is not in the table leaves the number at -1.
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values)
{
    cycle.category = category;
    cycle.id = cycle_type_key(values.stem, category);
    cycle.number = cycle_type_id(cycle.id);
    cycle.display_name_ = values.name;
    cycle.picture_id_ = values.picture;
    cycle.help_image = values.help_image;
    cycle.help_text = values.help_text;
    cycle.full_name_ = category_cycle_name(values.name, category);
    cycle.strategy() = values.strategy;
}

bool is_inspection(const probe_cycle& cycle)
{
    // Only the key is compared, so a category with the same key but another title still counts as
    // inspection.
    return cycle.category.key == CycleCategory::inspection().key;
}

void set_sections(probe_cycle& cycle, bool results)
{
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = results;
    // These flags are only ever switched on here; a cycle of another category keeps the values it
    // already had.
    if (is_inspection(cycle)) {
        cycle.tool_list_shown = true;
        cycle.validation_shown = true;
    }
}

parameter_ptr make_work_offset(const probe_cycle& cycle)
{
    const auto controller = cycle.cnc_definition();
    // Without a controller the default is a null variant, so the parameter can still be built.
    return make_parameter_work_offset(make_work_offset_options(),
                                      controller ? controller->default_work_offset : utility::variant());
}

void follow_validation(const probe_cycle& cycle, int condition, const parameter_ptr& upper,
                       const parameter_ptr& lower, const parameter_ptr& tool)
{
    // The two tolerances are switched as a pair, since the branch needs both limits. They are
    // enabled exactly when the validation writes a branch, the same test that
    // write_tolerance_branch() makes.
    if (upper && lower) {
        const bool branch = cnc_definition::writes_branch(cycle.validation);
        upper->enabled = branch;
        lower->enabled = branch;
    }
    follow_rework_action(condition, cycle.validation, tool);
}

void follow_tool_offset_switch(int id, bool enabled, const parameter_ptr& feedback)
{
    // The feedback only scales the tool offset update, so it follows that parameter's switch.
    // Cycles without inspection rows pass a null handle and nothing happens.
    if (id == 32 && feedback)
        feedback->enabled = enabled;
}

// The handles are references, so the caller's own set receives the new parameters. The rows are
// appended, so the cycle's measuring parameters must already be in the list, and a second call
// without a reset would add the rows again.
void add_inspection_rows(probe_cycle& cycle, parameter_ptr& position, parameter_ptr& upper, parameter_ptr& lower,
                         parameter_ptr& tool, parameter_ptr& feedback)
{
    position = make_parameter_position_tolerance();
    upper = make_parameter_validation_upper_tolerance();
    lower = make_parameter_validation_lower_tolerance();
    tool = make_parameter_tool_adjust_offset_number();
    feedback = make_parameter_tool_adjust_feedback();
    cycle.parameters.insert(cycle.parameters.end(), {position, upper, lower, tool, feedback});
}

// Finishes a measuring block that the caller has already started: the optional words, the line
// end, the retract and then probe off. The line has to end before the retract, or the move would
// land in the same block, and the probe stays on until the retract has been written.
void write_measuring_line_end(probe_nci_writer& writer, const output_context& context, const parameter_ptr& work_offset,
                              const parameter_ptr& position_tolerance, const parameter_ptr& measurements,
                              double clearance, double feed, bool probe_off)
{
    if (work_offset)
        writer.write_word(L"W", integer(work_offset), format_real);
    if (position_tolerance && position_tolerance->enabled)
        writer.write_word(L"Q", position_tolerance->value, format_real);
    // A count of 0 writes no R word at all.
    if (measurements && integer(measurements) != 0)
        writer.write_word(L"R", measurements->value, format_real);
    writer.end_line();
    write_linear_move(context, {}, {}, clearance, feed);
    write_probe_off(context, probe_off);
}

bool is_set(const parameter_ptr& p)
{
    // The test is for null and not for zero, so a setpoint of 0 counts as set;
    // write_circle_output() drops it later by its own threshold.
    return !cycle::active_value(p).is_null();
}

double probe_radius(const probe_cycle& cycle)
{
    return cycle.operation_tool.effective_radius();
}

double feed(const probe_cycle& cycle)
{
    return cycle.operation_tool.feedrate_transitioning;
}

output_context context_of(const probe_cycle& cycle, probe_nci_writer& writer)
{
    const auto package = std::dynamic_pointer_cast<extension>(cycle.extension());
    // If the cycle's extension is not of this package, the -1 turns into the largest unsigned
    // value, which matches neither dialect 0 nor 1.
    return {writer, static_cast<unsigned>(package ? package->dialect() : -1)};
}

std::wstring format(probe_nci_writer& writer, double value, int format_id)
{
    return writer.format_value(value, format_id);
}

// Writes a G10 block whose R is an expression that the controller works out at run time. For tool
// 12, first "#108", second "40." and factor "0.8", P is 12 and R is [[#108-40.]*0.8]. The order of
// first and second sets the sign of the correction, so the caller chooses it by bore or boss.
void write_tool_offset_update(probe_nci_writer& writer, const wchar_t* l_word, const parameter_ptr& tool,
                              const std::wstring& first, const std::wstring& second, const std::wstring& factor)
{
    writer.write_sequence_number();
    for (const std::wstring& word : {std::wstring(L"G10"), std::wstring(L"G91"), std::wstring(l_word)})
        writer.write_string(word, false);
    writer.write_word(L"P", tool->value, format_integer);
    writer.write_string(utility::format(L"R[[%s-%s]*%s]", first, second, factor), false);
    writer.end_line();
    // G91 made the R value an increment to the stored offset. It is modal, so absolute mode has to
    // be restored or the moves that follow would be read as increments.
    writer.write_line(L"G90");
}

void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer, const parameter_ptr& upper,
                            const parameter_ptr& lower, const std::wstring& scrap, const std::wstring& remachining)
{
    // Datum cycles have null tolerances and stop here, so callers may pass their handles and
    // conditions without checking the category first.
    if (!cnc_definition::writes_branch(cycle.validation) || !upper || !lower)
        return;
    if (const auto controller = cycle.cnc_definition())
        controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation, scrap,
                                            remachining);
}

}  // namespace probing::third_party::dmg_mori::iso_cycles::detail
