// What the Renishaw lathe width cycles share: their parameters by role, the list they build,
// the editing hooks, and the measuring block with the steps around it. The angled and the
// rectangle cycles call the same functions with their own roles and values.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/lathe/macro_output.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/ridge_hooks.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"

#include <functional>
#include <vector>

namespace probing {
class probe_nci_writer;
}

namespace probing::third_party::renishaw_lathe::cycles {

// The roles of the measuring and evaluation rows every width cycle has.
struct width_tolerance_slots {
    using parameter_ptr = cycle::parameter_ptr;
    parameter_ptr work_offset, datum_setpoint, dimension_tolerance, tool_tolerance_zone_value, overtravel;
    parameter_ptr tool_adjust_offset_number, tool_update_type, print_data, experience_value;
    parameter_ptr tool_adjustment_feedback, advanced_tool_adjustment_feedback, true_position_tolerance;
    parameter_ptr upper_tolerance_limit, null_band, tool_offset_column;
    parameter_ptr datum_setpoint_x, datum_setpoint_y;  // the rectangles' pair in place of datum_setpoint
};

struct width_slots {
    marposs::ridge_roles ridge;  // x, y, measuring height, safety, clearance, axis, width
    width_tolerance_slots rows;
};

// Flags and the ten width results, then the position block ("<stem>_<orientation>_<word>"
// help keys; `width_first` puts the width before the measuring axis, `optional_safety` makes
// the safety distance optional), then the rows of the category and family.
void build_width(probe_cycle& cycle, width_slots& slots, const wchar_t* stem, bool width_first,
                 bool optional_safety, const cnc_definition_ptr& definition, const extension_ptr& extension);

// The flags and the ten width results; the inspection category also shows the tool list and
// the validation.
void start_width_list(probe_cycle& cycle);
// "<stem>_vertical_" or "<stem>_horizontal_" by the orientation; empty for another one.
std::wstring position_help_side(const probe_cycle& cycle, const wchar_t* stem);

// X1, Y1, the width and the measuring axis (the width first as asked), the measuring height,
// with the help keys "<side><word>_image" and "<side><word>_text".
void add_ridge_position_rows(probe_cycle& cycle, marposs::ridge_roles& r, const std::wstring& side, bool width_first);

// Single rows and groups of rows, each stored in its role and appended: overtravel and print
// data; the work offset and datum setpoint (datum category only); the dimension tolerance;
// the re-machining tolerance; the tool offset column.
void add_output_rows(probe_cycle& cycle, width_tolerance_slots& rows);
void add_datum_rows(probe_cycle& cycle, width_tolerance_slots& rows, const cnc_definition_ptr& definition,
                    const extension_ptr& extension, bool xy_setpoints = false);
void add_dimension_tolerance(probe_cycle& cycle, width_tolerance_slots& rows, bool additional);
void add_remachining_tolerance(probe_cycle& cycle, width_tolerance_slots& rows);
void add_tool_offset_column(probe_cycle& cycle, width_tolerance_slots& rows);

// After the cycle's own position rows: overtravel and print data, the datum rows (one
// setpoint, or X and Y), the inspection rows by family (the re-machining tolerance while the
// validation is shown) or the additional-input rows, and the tool update type hidden unless
// mill-turn mode on fanuc.
void build_width_rows(probe_cycle& cycle, width_tolerance_slots& rows, const cnc_definition_ptr& definition,
                      const extension_ptr& extension, bool xy_setpoints = false);

// on_tool_list_tool_selected: the tool list's offset number into the tool offset row.
void width_tool_selected(const probe_cycle& cycle, const width_tolerance_slots& rows, bool selected);
// on_validation_changed: the re-machining entry drives the tool offset's automatic flag and
// the feedback direction (`direction` true for an outside feature).
void width_validation_changed(const probe_cycle& cycle, const width_tolerance_slots& rows, int condition,
                              bool direction);
// on_parameter_input: the picked ridge follows x (0), y (1), the height (2) and the width
// (18); a typed tool offset number (31) empties the tool-list tool.
void width_parameter_input(probe_cycle& cycle, const marposs::ridge_roles& ridge_slots, int id);

// Vertical and horizontal: in mill-turn mode by the work plane, otherwise orientation 1 and 0
// (another orientation gives neither).
struct output_sides {
    bool vertical;
    bool horizontal;
};
output_sides width_sides(const probe_cycle& cycle);

// What a measuring block carries besides the rows: its leading words (the size and the
// measuring position), the same values as the leading places of the siemens HMI list, and R
// (null for none).
struct measuring_block {
    std::function<void(lathe::LatheMacroOutput&)> leading_words;
    std::vector<hmi_place> leading_places;
    utility::variant r;
};

// One measuring block of `program` in the family's form: ISO and okuma (call, leading words,
// rows), siemens Standard (leading words, J and the rows, then the call) or HMI (call, then
// the parenthesised list of the leading places and thirteen row places), nothing for another
// siemens machine type.
void write_measuring_block(lathe::LatheMacroOutput& out, const width_tolerance_slots& rows, unsigned program,
                           const measuring_block& block);

// The block of the plain width cycles: the size across its axis (Z vertical or X horizontal
// for axis X, Y for axis Y) and h (X vertical, Z horizontal); null values are left out.
measuring_block width_measuring_block(output_sides sides, const utility::variant& size, bool axis_y,
                                      const utility::variant& h, const utility::variant& r);

// The branch on the size error against the re-machining tolerance; `lower_is_scrap` passes
// the LT condition as the scrap one.
void write_size_tolerance_branch(probe_cycle& cycle, const cycle::parameter_ptr& tolerance,
                                 const lathe::LatheMacroOutput& out, bool lower_is_scrap);

// Calibration, probe on and the approach over (x, y) at the clearance c, then for `plunge`
// the move down to the measuring position h.
void begin_width_output(lathe::LatheMacroOutput& out, const probe_cycle& cycle, output_sides sides, double x,
                        double y, const utility::variant& c, const utility::variant& h, bool plunge, bool probe_on);
// Retract to c, probe off, the work-offset shift along the measuring axis, the size branch
// (`lower_is_scrap` for an outside feature) and the result assignments.
void finish_width_output(lathe::LatheMacroOutput& out, probe_cycle& cycle, const width_tolerance_slots& rows,
                         output_sides sides, const utility::variant& c, bool axis_y, bool lower_is_scrap,
                         bool probe_off);

// The whole output of web and pocket: calibration, probe on, approach (a second move down for
// the pocket without safety distance), the block, retract, probe off, the work-offset shift,
// the tolerance branch and the result assignments. Answers true.
bool width_output(probe_cycle& cycle, const width_slots& slots, bool outside, int program,
                  probe_nci_writer& writer, bool probe_on, bool probe_off);

}  // namespace probing::third_party::renishaw_lathe::cycles
