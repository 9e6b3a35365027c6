/*
 * Measures a pin by touching it at four angles from outside. Centre and diameter are mirrored
 * between the parameters and a circle geometry, while the path and the written text are made from
 * the parameters. Besides the parameters, build_parameters sets up the display flags and the list
 * of measurement results, so it must run before the cycle is used. The additional depth goes into
 * the text but plays no part in the path.
 */
#include "probing/cnc_definition/roeders/cycle_probe_spin.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

namespace {

// Builds a fresh list on each call. The diameter setpoint is made here, and the others come from
// the Heidenhain definition, so a change to those factories also changes this cycle: actual values
// first, then deviations, then the tolerance, rework and scrap states.
std::vector<std::shared_ptr<measurement_result>> pin_results()
{
    return {make_measurement_result(5, L"diameter_setpoint", L"Setpoint: Diameter", true),
            heidenhain::make_result_x_axis_actual(),
            heidenhain::make_result_y_axis_actual(),
            heidenhain::make_result_diameter_actual(),
            heidenhain::make_result_x_axis_deviation(),
            heidenhain::make_result_y_axis_deviation(),
            heidenhain::make_result_diameter_deviation(),
            heidenhain::make_result_within_tolerance(),
            heidenhain::make_result_rework_required(),
            heidenhain::make_result_scrap()};
}

}  // namespace

Roeders::Cycle_PROBE_SPIN::Cycle_PROBE_SPIN(const CycleCategory& category)
{
    roeders::apply_identity(*this, category, {L"SPIN", {measure_type::circle_od, L"circle_od"}, L"SPIN", 2005});
}

Roeders::Cycle_PROBE_SPIN::~Cycle_PROBE_SPIN() = default;

std::shared_ptr<Roeders::Cycle_PROBE_SPIN> Roeders::make_cycle_probe_spin(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_SPIN>(category);
}

bool Roeders::Cycle_PROBE_SPIN::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    tool_list_shown = true;
    // The results are hidden, yet the list is still filled on the next line, so code that reads it
    // must not take this flag to mean that it is empty.
    results_shown = false;
    measurement_results = pin_results();
    validation_shown = true;
    std::tie(x1, y1, z1) = roeders::make_point_parameters(1);
    additional_depth = roeders::make_parameter_additional_depth(L"");
    nominal_diameter = roeders::make_parameter_nominal_diameter(L"");
    setup_clearance = roeders::make_parameter_setup_clearance(L"");
    clearance_height = roeders::make_parameter_clearance_height(L"");
    parameters.insert(parameters.end(), {x1, y1, z1, additional_depth, nominal_diameter, setup_clearance,
                                         clearance_height});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SPIN::create_instance() const
{
    return make_cycle_probe_spin(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SPIN::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_SPIN>(*this); }

void Roeders::Cycle_PROBE_SPIN::on_parameters_updated()
{
    // Without a circle the parameters are kept and nothing is passed on.
    if (const auto circle = geometry::as_circle(geometry_))
        roeders::give_circle({x1, y1, z1}, nominal_diameter, *circle);
}

void Roeders::Cycle_PROBE_SPIN::on_parameter_input(int id, const std::wstring&)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    if (id == nominal_diameter->id)
        circle->set_diameter(nominal_diameter->value);
    else
        roeders::give_coordinate({x1, y1, z1}, circle->center, id);
}

void Roeders::Cycle_PROBE_SPIN::on_geometry_updated(bool)
{
    // Reads centre and diameter back from the circle; a geometry of another kind leaves the
    // parameters as they were.
    if (const auto circle = geometry::as_circle(geometry_)) {
        roeders::take_point({x1, y1, z1}, circle->center);
        nominal_diameter->set_value(circle->diameter());
    }
}

bool Roeders::Cycle_PROBE_SPIN::on_generate_toolpath(toolpath& path)
{
    // A clearance height that fails the check against z1 ends the method with false, before any
    // path is requested.
    if (!cycle::clearance_above(z1, clearance_height))
        return false;
    // This check does not decide anything here: its outcome is dropped and the path is requested
    // for any diameter.
    cycle::note_size_not_above_zero(nominal_diameter);
    // The four touches are a quarter turn apart, beginning at 0 degrees. The approach offset comes
    // from the setup clearance, so it does not grow with the diameter.
    return path.measure_circle(roeders::position({x1, y1, z1}), roeders::value(nominal_diameter),
                               {0.0, 90.0, 180.0, 270.0}, roeders::approach_offset(*this, setup_clearance),
                               roeders::clearance_level(*this, clearance_height), false, true, true, false);
}

bool Roeders::Cycle_PROBE_SPIN::on_prepare_output()
{
    // Positions shift by axis index, 0 to 2. The diameter, additional depth and setup clearance
    // are lengths and stay as entered.
    heidenhain_detail::add_output_shift(*this, {{x1, 0}, {y1, 1}, {z1, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_SPIN::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const utility::vector_3d center = roeders::position({x1, y1, z1});
    // The word "D=" carries the additional depth, not the diameter. The nominal diameter and the
    // setup clearance are not among the words passed, so editing them changes the path but not
    // these words. The cycle is positioned over the pin's centre at clearance level, and the
    // centre is also the one touch list.
    roeders::write_cycle_text(writer, *this, center.x(), center.y(), roeders::clearance_level(*this, clearance_height),
                              {roeders::dashed_word(L"D=", roeders::value(additional_depth), roeders::coordinate_format,
                                                    written_role::value),
                               roeders::touch_list(1, center, roeders::point_style::dashed)},
                              L"// Probe SPIN");
    return true;
}

}  // namespace probing::cnc_definition
