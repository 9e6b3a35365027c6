/*
 * Gives the MillPlus cycles their shared setup, keeps picked points and parameters in step, and
 * writes the measuring block and the tolerance branch. Parameters that belong to one category are
 * made only for that category, and later steps read an unset handle as "not offered". On output, a
 * cycle first shifts its values, then collects its words with the append functions and hands them
 * to write_cycle_output; the tolerance branch reads the same parameters. The shift must come first
 * because words and limits are taken from the parameter values at the time of the call.
 */
#include "probing/cnc_definition/millplus/cycle_support.h"

#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/millplus.h"
#include "probing/geometry/point.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"

#include <algorithm>
#include <iterator>

namespace probing::millplus_detail {

using cnc_definition::millplus;

// The name must be one that millplus::cycle_type_id knows; any other leaves the cycle with the
// number -1.
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity)
{
    cycle.category = category;
    // The key is set before the number, which is looked up from it.
    cycle.id = millplus::cycle_type_key(identity.name, category);
    cycle.number = millplus::cycle_type_id(cycle.id);
    cycle.full_name_ = identity.title;
    cycle.display_name_ = identity.title;
    cycle.help_image = identity.picture;
    cycle.picture_id_ = identity.icon;
    cycle.strategy_ = identity.strategy;
    cycle.takes_shift_alone = true;
}

// Categories are compared by key, so two separately made objects of the same category match.
bool is_category(const probe_cycle& cycle, CycleCategory (*category)())
{
    return cycle.category.key == category().key;
}

void set_cycle_flags(probe_cycle& cycle)
{
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = false;
    // Outside inspection these two flags are left as they were, not cleared.
    if (is_category(cycle, CycleCategory::inspection)) {
        cycle.tool_list_shown = true;
        cycle.validation_shown = true;
    }
}

// In other categories the handles stay untouched; write_tolerance_branch takes a null handle as a
// reason to write nothing.
void append_tolerances(probe_cycle& cycle, cycle::parameter_ptr& upper, cycle::parameter_ptr& lower)
{
    if (!is_category(cycle, CycleCategory::inspection))
        return;
    upper = millplus::make_parameter_upper_tolerance(millplus::keys::empty(), millplus::keys::generic_lower_tolerance());
    lower = millplus::make_parameter_lower_tolerance(millplus::keys::empty(), millplus::keys::generic_upper_tolerance());
    cycle.parameters.push_back(upper);
    cycle.parameters.push_back(lower);
}

// The category must already be set on the cycle, which apply_identity does; the same holds for the
// other append functions that test it.
void append_target_offset(probe_cycle& cycle, cycle::parameter_ptr& offset)
{
    if (!is_category(cycle, CycleCategory::alignment))
        return;
    offset = millplus::make_parameter_target_offset(millplus::keys::empty(), L"millplus_generic_offset");
    cycle.parameters.push_back(offset);
}

// A handle left null here makes append_target_words write "I5=0".
void append_linear_offset(probe_cycle& cycle, cycle::parameter_ptr& offset)
{
    if (!is_category(cycle, CycleCategory::datum))
        return;
    offset = millplus::make_parameter_target_offset_linear(millplus::keys::empty(), millplus::keys::generic_offset_linear());
    cycle.parameters.push_back(offset);
}

// The order is setpoints, actual values, deviations, each with the coordinate before the width.
std::vector<std::shared_ptr<measurement_result>> coordinate_and_width_results()
{
    return {millplus::make_result_coordinate_setpoint(), millplus::make_result_width_setpoint(),
            cycle::make_result_coordinate_actual(),      millplus::make_result_width_actual(),
            cycle::make_result_coordinate_deviation(),   millplus::make_result_width_deviation()};
}

// All three handles must be set; they are read without a check.
utility::vector_3d position_of(const point_parameters& parameters)
{
    return {parameters.x->value.to_double(), parameters.y->value.to_double(), parameters.z->value.to_double()};
}

// An empty list of points counts as cleared.
bool clears_all(const cycle::parameter_ptr& clearance_height, const std::vector<point_parameters>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [&](const point_parameters& point) { return cycle::clearance_above(point.z, clearance_height); });
}

// Stops at the end of the shorter list, so a cycle with no picked points changes no parameter.
void take_points(const std::vector<point_parameters>& parameters, const std::vector<geometry::point*>& points)
{
    for (std::size_t i = 0; i < points.size() && i < parameters.size(); ++i) {
        parameters[i].x->set_value(points[i]->x());
        parameters[i].y->set_value(points[i]->y());
        parameters[i].z->set_value(points[i]->z());
    }
}

// The reverse of take_points, with the same stop at the shorter list. The values are handed over
// as they are held, without a conversion to double.
void move_points(const std::vector<geometry::point*>& points, const std::vector<point_parameters>& parameters)
{
    for (std::size_t i = 0; i < points.size() && i < parameters.size(); ++i) {
        points[i]->set_x(parameters[i].x->value);
        points[i]->set_y(parameters[i].y->value);
        points[i]->set_z(parameters[i].z->value);
    }
}

// Used when a single parameter changed, so that the other coordinates are not written again. An id
// that belongs to none of the points changes nothing.
void move_point_coordinate(const std::vector<geometry::point*>& points,
                           const std::vector<point_parameters>& parameters, int id)
{
    for (std::size_t i = 0; i < points.size() && i < parameters.size(); ++i) {
        const point_parameters& p = parameters[i];
        // At most one coordinate of a point is set, but the search goes on through the remaining
        // points.
        if (p.x->id == id)
            points[i]->set_x(p.x->value);
        else if (p.y->id == id)
            points[i]->set_y(p.y->value);
        else if (p.z->id == id)
            points[i]->set_z(p.z->value);
    }
}

// `sign` is used as the length too: start_offset passes a whole distance and gets an offset
// instead of a unit vector.
utility::vector_3d axis_direction(int axis, double sign)
{
    switch (axis) {
    case 2: return {0, sign, 0};
    case 3: return {0, 0, sign};
    default: return {sign, 0, 0};
    }
}

// With a safety distance of 5, axis 1 and direction -1 give (-5, 0, 0), while axis 3 and direction
// 1 give (0, 0, -5).
utility::vector_3d start_offset(int axis, int direction, double safety_distance)
{
    const double distance = direction * safety_distance;
    return axis_direction(axis, axis == 3 ? -distance : distance);
}

// An empty list succeeds.
bool touch_holes(toolpath& path, const std::vector<hole>& holes, double approach_distance, double clearance_height)
{
    for (const hole& each : holes)
        if (!path.measure_circle_hole_pattern(each.centre, each.diameter, {0, 90, 180, 270}, approach_distance,
                                              clearance_height, true, false, true, false, true, true))
            return false;
    return true;
}

void apply_origin_shift(const probe_cycle& cycle,
                        std::initializer_list<std::pair<cycle::parameter_ptr, int>> targets)
{
    heidenhain_detail::add_output_shift(cycle, targets);
}

// Both positioning blocks share one context, so the state of the G0 word carries over from the
// first to the second.
void write_cycle_output(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                        const utility::variant& clearance, const std::wstring& g_word,
                        const std::vector<nc_word>& words, bool force_rapid_after)
{
    // The context starts as if G0 had been written, which keeps the word out of the first
    // positioning block.
    millplus::cycle_writer context{writer, true};
    millplus::write_probe_on_block(writer);
    millplus::write_rapid_position(context, x, y, clearance, false);
    writer.write_sequence_number();
    writer.write_string(g_word, false);
    for (const nc_word& word : words) {
        // Format 0 joins address and text without number formatting, so "F2=" with the value text
        // 150 becomes F2=150.
        if (word.format == 0)
            writer.write_string(word.address + word.value.to_wstring(), false);
        else
            writer.write_word(word.address, word.value, word.format);
    }
    writer.end_line();
    // With x and y empty the block holds Z alone, so the probe rises straight to the clearance.
    millplus::write_rapid_position(context, {}, {}, clearance, force_rapid_after);
    millplus::write_probe_off_block(writer);
}

// Turns the bands into two conditions and leaves the jumps to the controller. With E parameter 7,
// nominal 10, upper 0.05 and lower 0.02, scrap is E7 > 10.05 and remachining is E7 < 9.98. A value
// exactly on a limit meets neither condition and stays within tolerance.
void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer, const std::vector<tolerance_band>& bands,
                            const cycle::parameter_ptr& upper, const cycle::parameter_ptr& lower)
{
    const cnc_definition_ptr controller = cycle.cnc_definition();
    // The handles are null outside inspection, so other categories end here.
    if (!upper || !lower || !cnc_definition::writes_branch(cycle.validation) || !controller)
        return;
    const auto limit = [&](double value) {
        return writer.number_formats.format(utility::variant(value).to_wstring(), 4);
    };
    std::wstring scrap, remachining;
    for (const tolerance_band& band : bands) {
        // The parameter's value is the number of the E parameter, not the measured size.
        const std::wstring e = L"E" + band.measured_value->value.to_wstring();
        // Testing the scrap text serves both conditions, since they grow together; it must happen
        // before either is extended.
        const std::wstring joint = scrap.empty() ? L"" : L" || ";
        scrap += joint + e + L" > " + limit(band.nominal + upper->value.to_double());
        // The lower tolerance is subtracted, so it is entered as a positive distance below the
        // nominal.
        remachining += joint + e + L" < " + limit(band.nominal - lower->value.to_double());
    }
    controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation, scrap,
                                        remachining);
}

// A second position of (1, 2, 3) gives X1=, Y1= and Z1= with these values.
void append_point_words(std::vector<nc_word>& words, const std::vector<utility::vector_3d>& positions)
{
    static constexpr const wchar_t* addresses[][3] = {
        {L"X", L"Y", L"Z"}, {L"X1=", L"Y1=", L"Z1="}, {L"X2=", L"Y2=", L"Z2="}, {L"X3=", L"Y3=", L"Z3="}};
    // Positions past the fourth have no addresses and are dropped.
    for (std::size_t i = 0; i < positions.size() && i < std::size(addresses); ++i)
        words.insert(words.end(), {{addresses[i][0], positions[i].x(), 2},
                                   {addresses[i][1], positions[i].y(), 2},
                                   {addresses[i][2], positions[i].z(), 2}});
}

// Every handle read here must be set except target_offset_linear. X1=, Y1= and Z1= carry the
// setpoints, while append_point_words uses the same addresses for a second position. An overtravel
// of 4 with a safety distance of 5 gives C1= the value 9.
void append_target_words(std::vector<nc_word>& words, const target_settings& settings,
                         const cycle::parameter_ptr& retract_to_clearance, double gap)
{
    const target_settings& t = settings;
    words.insert(words.end(),
                 {{L"C1=", t.probe_overtravel->value.to_double() + t.safety_distance->value.to_double(), 2},
                  {L"L2=", gap, 2},
                  {L"I2=", 0, 1},
                  {L"I3=", retract_to_clearance->value.to_int(), 1},
                  {L"I5=", t.target_offset_linear ? t.target_offset_linear->value.to_int() : 0, 1},
                  {L"X1=", t.target_setpoint_1->value.to_double(), 2},
                  {L"Y1=", t.target_setpoint_2->value.to_double(), 2},
                  {L"Z1=", t.target_setpoint_3->value.to_double(), 2},
                  {L"O1=", t.measured_value_1->value.to_double(), 2},
                  {L"O2=", t.measured_value_2->value.to_double(), 2}});
}

// The first two setpoints are read before it is known whether a branch is wanted, so they must be
// set in every category.
void write_target_tolerances(probe_cycle& cycle, probe_nci_writer& writer, const target_settings& settings)
{
    write_tolerance_branch(cycle, writer,
                           {{settings.measured_value_1, settings.target_setpoint_1->value.to_double()},
                            {settings.measured_value_2, settings.target_setpoint_2->value.to_double()}},
                           settings.upper_tolerance, settings.lower_tolerance);
}

// Adds to the present values, so a second call would shift the setpoints twice.
void shift_target_centre(const probe_cycle& cycle, const target_settings& settings)
{
    apply_origin_shift(cycle, {{settings.target_setpoint_1, 0},
                               {settings.target_setpoint_2, 1},
                               {settings.target_setpoint_3, 2}});
}

void shift_targets(const probe_cycle& cycle, const target_settings& settings)
{
    if (is_category(cycle, CycleCategory::inspection))
        shift_target_centre(cycle, settings);
}

}  // namespace probing::millplus_detail
