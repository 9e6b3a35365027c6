// What the MillPlus cycle classes share: identity and flags, the clearance rule of a pick,
// the origin shift, the frame of the G6xx block and the conditions of the tolerance branch.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle_category.h"
#include "probing/cycle_values.h"
#include "probing/measure_type.h"
#include "utility/variant.h"
#include "utility/vector_3d.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class toolpath;

namespace probing {
class probe_cycle;
class probe_nci_writer;
struct measurement_result;
}  // namespace probing
namespace probing::geometry {
class point;
}

namespace probing::millplus_detail {

struct cycle_identity {
    const wchar_t* name;   // of the cycle-type key, such as "angle" or "diameter_inside"
    const wchar_t* title;  // full and display name
    const wchar_t* picture;
    int icon;
    measure_type_entry strategy;  // the only record of an inside or outside variant
};

// Category, key, number, names, picture, menu icon and strategy; the cycle takes the post's
// shift alone (the control turns its plane).
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity);

bool is_category(const probe_cycle& cycle, CycleCategory (*category)());

// Toolpath and output on, the result list hidden; for inspection the tool list and the
// tolerance validation offered.
void set_cycle_flags(probe_cycle& cycle);

using cycle::move_heights;

// Inspection only: "upper_tolerance" and "lower_tolerance", with their help keys crosswise,
// made into the handles and appended to the list.
void append_tolerances(probe_cycle& cycle, cycle::parameter_ptr& upper, cycle::parameter_ptr& lower);
// Alignment only: "target_offset" made into the handle and appended.
void append_target_offset(probe_cycle& cycle, cycle::parameter_ptr& offset);
// Datum only: "target_offset_linear" made into the handle and appended.
void append_linear_offset(probe_cycle& cycle, cycle::parameter_ptr& offset);

// The results of the corner and rectangle cycles: setpoint, actual value and deviation of the
// measured coordinate and of the width.
std::vector<std::shared_ptr<measurement_result>> coordinate_and_width_results();

// The three parameters of one point.
struct point_parameters {
    cycle::parameter_ptr x;
    cycle::parameter_ptr y;
    cycle::parameter_ptr z;
};
utility::vector_3d position_of(const point_parameters& parameters);
// The clearance height lies above the z of every point.
bool clears_all(const cycle::parameter_ptr& clearance_height, const std::vector<point_parameters>& points);
// In the three below each point goes with the parameters of its place in the lists.
// Guarded sets of the parameters from the points.
void take_points(const std::vector<point_parameters>& parameters, const std::vector<geometry::point*>& points);
// The points follow their parameters (relative parts).
void move_points(const std::vector<geometry::point*>& points, const std::vector<point_parameters>& parameters);
// The one coordinate whose parameter has the id follows it.
void move_point_coordinate(const std::vector<geometry::point*>& points,
                           const std::vector<point_parameters>& parameters, int id);

// The unit vector of a measuring axis (2 Y, 3 Z, any other X) with the sign of `sign`.
utility::vector_3d axis_direction(int axis, double sign);
// The start of a touch along the axis and direction, from its point: the safety distance
// with the sign of the direction on X and Y, against it on Z.
utility::vector_3d start_offset(int axis, int direction, double safety_distance);

// Four touches at 0, 90, 180 and 270 degrees inside each hole in turn, from its centre at its
// depth, rising to the clearance height between the holes; false at the first refusal, the
// later holes not built.
struct hole {
    utility::vector_3d centre;
    double diameter;
};
bool touch_holes(toolpath& path, const std::vector<hole>& holes, double approach_distance, double clearance_height);

// Adds component `axis` (0 x, 1 y, 2 z) of the cycle's origin shift to each parameter;
// nothing while the shift has length 0.
void apply_origin_shift(const probe_cycle& cycle,
                        std::initializer_list<std::pair<cycle::parameter_ptr, int>> targets);

// One address word of a G6xx block; format 0 writes the value's plain text form.
struct nc_word {
    const wchar_t* address;
    utility::variant value;
    int format;
};

// Probe-on block; positioning to (x, y, clearance) without "G0"; the block of the G word and
// its words; positioning to the clearance, with "G0" when `force_rapid_after`; probe-off block.
void write_cycle_output(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                        const utility::variant& clearance, const std::wstring& g_word,
                        const std::vector<nc_word>& words, bool force_rapid_after);

// One measured value of a tolerance branch: the E parameter that receives it and its nominal.
struct tolerance_band {
    cycle::parameter_ptr measured_value;
    double nominal;
};

// When the cycle has both tolerances and its tolerance block asks for a branch: the owning
// controller's branch with the scrap condition "E<n> > " nominal + upper and the re-machining
// condition "E<n> < " nominal - lower, the limits in the writer's real format and the bands
// joined by " || ". Nothing without a controller.
void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer, const std::vector<tolerance_band>& bands,
                            const cycle::parameter_ptr& upper, const cycle::parameter_ptr& lower);

// What the corner, rectangle, diameter and four-hole cycles hold alike besides their geometry.
struct target_settings {
    cycle::parameter_ptr safety_distance;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr probe_overtravel;
    cycle::parameter_ptr measuring_feed;
    cycle::parameter_ptr target_setpoint_1;
    cycle::parameter_ptr target_setpoint_2;
    cycle::parameter_ptr target_setpoint_3;
    cycle::parameter_ptr measured_value_1;
    cycle::parameter_ptr measured_value_2;
    cycle::parameter_ptr upper_tolerance;       // inspection only
    cycle::parameter_ptr lower_tolerance;       // inspection only
    cycle::parameter_ptr target_offset_linear;  // datum only
};

// "X", "Y", "Z" of the first position, then "X1=", "Y1=", "Z1=" of the second and so on (four
// positions at the most), in format 2.
void append_point_words(std::vector<nc_word>& words, const std::vector<utility::vector_3d>& positions);
// "C1=" the overtravel beyond the safety distance, "L2=" `gap`, "I2=0", "I3=" the retract, "I5="
// the offset (0 without it), "X1=", "Y1=", "Z1=" the setpoints and "O1=", "O2=" the first two
// measured values.
void append_target_words(std::vector<nc_word>& words, const target_settings& settings,
                         const cycle::parameter_ptr& retract_to_clearance, double gap);
// The tolerance branch over the first two measured values about the first two setpoints.
void write_target_tolerances(probe_cycle& cycle, probe_nci_writer& writer, const target_settings& settings);
// The target centre shifted with the feature it belongs to, so that its words and the bands about
// it lie in the frame.
void shift_target_centre(const probe_cycle& cycle, const target_settings& settings);
// The same for an inspection, whose targets are the feature's nominal; a datum's targets are the
// values the measured feature is given in the zero it sets, and stay as typed.
void shift_targets(const probe_cycle& cycle, const target_settings& settings);

}  // namespace probing::millplus_detail
