/*
 * Supplies the building blocks from which the Makino cycles are put together, from identity and
 * parameters to the macro lines they write. A cycle takes its key, number and names from
 * apply_identity, and later creates its slots with the make and add functions. On output the line
 * writers run on the values held in those slots, and write_words gives each line it builds a
 * sequence number. Empty slots carry meaning throughout: a missing tolerance or work offset
 * switches off the output that depends on it. The result writers also leave their expression and
 * an assigned flag in each result they write.
 */
#include "probing/cnc_definition/makino/cycle_support.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/geometry/line.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::makino_detail {

// Doubles as text and marker. It is written where a result has no expression, and both result
// writers compare with it to set the assigned flag, so an expression callback must return exactly
// this text for an id it cannot serve.
const wchar_t* const unsupported_variable = L"[ERROR: Unsupported variable]";

// The order matters: the number is looked up from the id, and the id is built from the feature and
// category. Feature "angle" with category key "alignment" becomes "makino_angle_alignment" and
// then 30001.
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values)
{
    cycle.category = category;
    cycle.id = makino::cycle_type_key(values.feature, category);
    cycle.number = makino::cycle_type_id(cycle.id);
    cycle.display_name_ = values.display_name;
    cycle.full_name_ = category_cycle_name(values.display_name, category);
    cycle.picture_id_ = values.picture;
    cycle.help_image = values.help_image;
    cycle.help_text = values.help_text;
}

// Compares keys, not objects. False does not mean datum, since the id table also has alignment
// keys; the two angle cycles therefore ask for "not inspection" before they add a work offset.
bool is_inspection(const probe_cycle& cycle)
{
    return cycle.category.key == CycleCategory::inspection().key;
}

bool is_datum(const probe_cycle& cycle)
{
    return cycle.category.key == CycleCategory::datum().key;
}

void set_sections(probe_cycle& cycle, bool tool_list, bool validation)
{
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    cycle.tool_list_shown = tool_list;
    cycle.validation_shown = validation;
}

// Works without a controller too: the parameter then gets an empty choice list and an empty
// default.
parameter_ptr make_work_offset(const cnc_definition_ptr& controller)
{
    static const makino::options none;
    return makino::make_parameter_work_offset(makino::workoffset_image, makino::workoffset_text,
                                              controller ? controller->work_offsets : none,
                                              controller ? controller->default_work_offset : utility::variant());
}

// Only fills the three slots. The caller has to put them into the cycle's parameter list itself,
// in the order it wants.
void make_height_parameters(parameter_ptr& measuring, parameter_ptr& safety, parameter_ptr& clearance)
{
    measuring = makino::make_parameter_meas_height(L"generic_measuring_height_generic_image",
                                                   L"generic_measuring_height_text");
    safety = makino::make_parameter_safety_distance(L"generic_safety_distance_generic_image",
                                                    L"generic_safety_distance_text", 0.0);
    clearance = makino::make_parameter_clearance_height(L"generic_clearance_height_generic_image",
                                                        L"generic_clearance_height_text");
}

// Unlike make_height_parameters this appends to the cycle's list, so it has to run after the list
// has been assigned, or the assignment would drop these three.
void add_inspection_parameters(probe_cycle& cycle, parameter_ptr& upper, parameter_ptr& lower, parameter_ptr& tool)
{
    upper = makino::make_parameter_upper_tolerance(L"generic_tolerance_upper_image", L"generic_tolerance_upper_text");
    cycle.parameters.push_back(upper);
    lower = makino::make_parameter_lower_tolerance(L"generic_tolerance_lower_image", L"generic_tolerance_lower_text");
    cycle.parameters.push_back(lower);
    tool = makino::make_parameter_tool_adjust_offset_number(L"generic_corrections_image", L"generic_tool_number_text");
    cycle.parameters.push_back(tool);
}

double probe_radius(const probe_cycle& cycle)
{
    return cycle.operation_tool.effective_radius();
}

// The radius goes into exactly one of the two heights, so both forms keep the same distance
// between them. With measuring -5, clearance 20 and r 3 the result is -8 and 20 with the flag, or
// -5 and 23 without it; the distance is 28 either way. A missing controller counts as having the
// flag.
heights written_heights(const probe_cycle& cycle, double measuring, double clearance)
{
    const cnc_definition_ptr controller = cycle.cnc_definition();
    const double r = probe_radius(cycle);
    if (!controller || controller->shift_by_stylus_radius)
        return {measuring - r, clearance};
    return {measuring, clearance + r};
}

void lower_line_heights(geometry::line& line, const parameter_ptr& measuring, const parameter_ptr& clearance,
                        bool picked)
{
    move_heights(measuring, clearance, line.height_at_lower_end(picked));
}

void follow_tool_list_tool(const probe_cycle& cycle, const parameter_ptr& tool)
{
    set(tool, cycle.tool_list_tool.diameter_offset_number);
}

std::wstring format(probe_nci_writer& writer, double value, int format_id)
{
    return writer.format_value(value, format_id);
}

void write_words(probe_nci_writer& writer, const std::vector<macro_word>& words)
{
    writer.write_sequence_number();
    // Format id 0 is what the text-only constructors leave behind, so it marks literal text. A
    // word with a value needs a nonzero format, or only its address is written and the value is
    // lost.
    for (const macro_word& word : words)
        if (word.format_id == 0)
            writer.write_string(word.address, false);
        else
            writer.write_word(word.address, word.value, word.format_id, false, word.role);
    writer.end_line();
}

// Tests that the tolerance slots exist, not what they hold; the upper > lower test belongs to
// write_tool_offset_updates alone.
bool branch_applies(const probe_cycle& cycle, const parameter_ptr& upper, const parameter_ptr& lower)
{
    return cnc_definition::writes_branch(cycle.validation) && upper && lower;
}

// The scrap condition comes first in the pair, the re-machining condition second. A boss that is
// too small or a hole that is too large has lost material for good, hence the swap between outside
// and inside.
std::pair<std::wstring, std::wstring> joined_conditions(probe_nci_writer& writer, bool outside, double width,
                                                        double height, double lower, double upper)
{
    // Tolerances are signed and added to the nominal size, and one axis out of bounds is enough.
    // For an outside width and height of 20 with bounds -0.1 and 0.1, scrap tests #122 and #123
    // for less than 19.9 and re-machining for more than 20.1.
    const auto condition = [&](const wchar_t* op, double tolerance) {
        return L"[[#122" + std::wstring(op) + format(writer, width + tolerance, format_real) + L"]OR[#123" + op +
               format(writer, height + tolerance, format_real) + L"]]";
    };
    if (outside)
        return {condition(L"LT", lower), condition(L"GT", upper)};
    return {condition(L"GT", upper), condition(L"LT", lower)};
}

void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer,
                            const std::pair<std::wstring, std::wstring>& conditions)
{
    // Without a controller no branch is written at all.
    if (const cnc_definition_ptr controller = cycle.cnc_definition())
        controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                            conditions.first, conditions.second);
}

void write_tool_offset_updates(probe_nci_writer& writer, const parameter_ptr& upper, const parameter_ptr& lower,
                               const parameter_ptr& tool,
                               std::initializer_list<std::tuple<int, std::wstring, double>> updates)
{
    // Phrased as a negated "greater than", so equal tolerances suppress the updates just as
    // reversed ones do.
    if (!upper || !lower || !(upper->value > lower->value))
        return;
    for (const auto& [axis, variable, nominal] : updates)
        makino::write_tool_offset_update(writer, axis, upper->value, lower->value, variable, nominal,
                                         cycle::active_value(tool));
}

void write_result_lines(probe_cycle& cycle, probe_nci_writer& writer, const expression_of& expression)
{
    for (const auto& result : cycle.measurement_results) {
        // Skipped results are left before the callback is asked, so their output and assigned flag
        // keep their earlier values.
        if (!result->is_selected() && !result->registered)
            continue;
        result->set_output(expression(result->result_id));
        write_words(writer, {result->value.to_wstring(), L"=", result->output,
                             cnc_definition::fanuc_detail::comment(writer, result->label)});
        // A result without an expression still gets its line, with the marker on the right-hand
        // side, but does not count as assigned.
        result->assigned = result->output != unsupported_variable;
    }
}

// Has to follow the angle measuring call, since the result lines read #127. The work offset is
// empty in inspection cycles, which leaves out the alignment. The retract gives no X or Y, so it
// changes the height only.
void write_angle_ending(probe_cycle& cycle, probe_nci_writer& writer, const parameter_ptr& work_offset,
                        int update_type, double clearance)
{
    if (work_offset)
        makino::write_angle_offset_update(writer, work_offset->value, update_type, {}, {}, {});
    makino::write_rapid_move(writer, {}, {}, clearance);
    makino::write_probe_off(writer);
    write_angle_result_lines(cycle, writer);
}

void write_angle_result_lines(probe_cycle& cycle, probe_nci_writer& writer)
{
    for (const auto& result : cycle.measurement_results) {
        // Set before the selection test, so unticked results hold their expression as well, unlike
        // in write_result_lines.
        result->set_output(result->result_id == 25 ? L"#127" : unsupported_variable);
        if (!result->is_selected() && !result->registered)
            continue;
        write_words(writer, {result->value.to_wstring(), L"=", result->output,
                             L"; " + block_words(without_parentheses(writer.translated(result->label)),
                                                  label_source(result->label))});
        result->assigned = result->output != unsupported_variable;
    }
}

// The nominal gets brackets of its own so that a sign or an expression in it stays one operand:
// "#122" and "-5" give "[#122-[-5]]".
std::wstring deviation(const std::wstring& variable, const std::wstring& nominal)
{
    return L"[" + variable + L"-[" + nominal + L"]]";
}

}  // namespace probing::makino_detail
