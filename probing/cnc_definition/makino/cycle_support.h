// What the Makino cycles share: their sections, the probe radius and written heights, the
// guarded parameter set, the clearance kept above a new measuring height, the plane offset
// shift and alignment messages, the tolerance-branch conditions and the result lines.
#pragma once

#include "probing/cnc_definition/makino.h"
#include "probing/output/written_observer.h"
#include "probing/cycle_values.h"
#include "probing/plane_adaptation.h"
#include "probing/probe_cycle.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace probing::geometry {
class line;
}

namespace probing::makino_detail {

using cnc_definition::makino;
using cycle::parameter_ptr;

// Number format ids.
constexpr int format_integer = 1;
constexpr int format_coordinate = 2;
constexpr int format_angle = 3;
constexpr int format_real = 4;

// Key and number from the feature and category, names, picture and help keys.
struct identity {
    const wchar_t* feature;
    const wchar_t* display_name;
    int picture;
    const wchar_t* help_image;
    const wchar_t* help_text;
};
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values);

bool is_inspection(const probe_cycle& cycle);
bool is_datum(const probe_cycle& cycle);
// Toolpath, cycle output and results on; the tool list and validation sections as given.
void set_sections(probe_cycle& cycle, bool tool_list, bool validation);
// The work-offset parameter with the choices and default of the cycle's controller.
parameter_ptr make_work_offset(const cnc_definition_ptr& controller);
// Measuring height, safety distance (default 0) and clearance height with their shared help keys.
void make_height_parameters(parameter_ptr& measuring, parameter_ptr& safety, parameter_ptr& clearance);
// Upper and lower tolerance and the tool offset number of the inspection cycles, appended.
void add_inspection_parameters(probe_cycle& cycle, parameter_ptr& upper, parameter_ptr& lower, parameter_ptr& tool);

// The probe tool's corner radius, else half its diameter.
double probe_radius(const probe_cycle& cycle);
struct heights {
    double measuring;
    double clearance;
};
// With the controller's tool-tip flag the measuring height lowered by r, else the clearance
// height raised by r.
heights written_heights(const probe_cycle& cycle, double measuring, double clearance);

using cycle::clearance_above;
using cycle::integer;
using cycle::move_heights;
using cycle::real;
using cycle::set;

// The measuring height at the line's lower end (geometry::line::height_at_lower_end), the
// clearance kept above it.
void lower_line_heights(geometry::line& line, const parameter_ptr& measuring, const parameter_ptr& clearance,
                        bool picked);

using cycle::warn_plane_alignment;

// The tool-list tool's diameter offset number into the slot; nothing for an empty slot.
void follow_tool_list_tool(const probe_cycle& cycle, const parameter_ptr& tool);

std::wstring format(probe_nci_writer& writer, double value, int format_id);
// A word of a line: a text written as it is, or an address with its value in a format.
struct macro_word {
    macro_word(std::wstring text) : address(std::move(text)) {}
    macro_word(const wchar_t* text) : address(text) {}
    macro_word(std::wstring letter, utility::variant number, int format, written_role what = written_role::none) :
        address(std::move(letter)), value(std::move(number)), format_id(format), role(what)
    {
    }
    std::wstring address;
    utility::variant value;
    int format_id = 0;
    written_role role = written_role::none;
};
// Sequence number, the words, line end.
void write_words(probe_nci_writer& writer, const std::vector<macro_word>& words);

// Some action of the first block is not Continue, the block is active and both tolerance
// slots are filled.
bool branch_applies(const probe_cycle& cycle, const parameter_ptr& upper, const parameter_ptr& lower);
// Scrap and re-machining conditions over #122 and #123 joined by OR: outside below the lower
// bounds and above the upper ones, inside the other way round.
std::pair<std::wstring, std::wstring> joined_conditions(probe_nci_writer& writer, bool outside, double width,
                                                        double height, double lower, double upper);
// The controller's tolerance branch with the two conditions.
void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer,
                            const std::pair<std::wstring, std::wstring>& conditions);
// The tool offset updates of an inspection, when both tolerances are set and upper > lower:
// one per (axis, variable, nominal).
void write_tool_offset_updates(probe_nci_writer& writer, const parameter_ptr& upper, const parameter_ptr& lower,
                               const parameter_ptr& tool,
                               std::initializer_list<std::tuple<int, std::wstring, double>> updates);

using expression_of = std::function<std::wstring(int result_id)>;
// For each ticked result: its expression stored, then "variable = expression (LABEL)".
void write_result_lines(probe_cycle& cycle, probe_nci_writer& writer, const expression_of& expression);
// What the angle cycles write after their P9730 call: the P9750 alignment when the cycle has a
// work offset, the retract, probe off and the result lines.
void write_angle_ending(probe_cycle& cycle, probe_nci_writer& writer, const parameter_ptr& work_offset,
                        int update_type, double clearance);
// The angle cycles' results: #127 for the angle, then "variable = #127 ; Label" for the ticked.
void write_angle_result_lines(probe_cycle& cycle, probe_nci_writer& writer);
// "[" + variable + "-[" + nominal + "]]".
std::wstring deviation(const std::wstring& variable, const std::wstring& nominal);
extern const wchar_t* const unsupported_variable;

}  // namespace probing::makino_detail
