/*
 * Runs a probing cycle that measures a rectangular block from outside, from its parameters to its
 * toolpath and NC text. build_parameters creates the centre, the two sizes and the clearances that
 * the later steps read. When a rectangle is picked, on_parameters_updated and on_parameter_input
 * carry values from the parameters to it, and on_geometry_updated carries them back. The toolpath
 * and the NC text then work from the parameters alone, so they do not need a picked rectangle.
 */
#include "probing/cnc_definition/roeders/cycle_probe_srawblock.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/rectangle.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

namespace {

// Only the setpoints are defined here. The actual values, deviations and status results come from
// the Heidenhain factories, so a change there also reaches this cycle.
std::vector<std::shared_ptr<measurement_result>> block_results()
{
    return {make_measurement_result(3, L"x_axis_setpoint", L"Setpoint: Center X-Axis", true),
            make_measurement_result(4, L"y_axis_setpoint", L"Setpoint: Center Y-Axis", true),
            make_measurement_result(6, L"width_setpoint", L"Setpoint: Width", true),
            make_measurement_result(7, L"height_setpoint", L"Setpoint: Height", true),
            heidenhain::make_result_x_axis_actual(),
            heidenhain::make_result_y_axis_actual(),
            heidenhain::make_result_width_actual(),
            heidenhain::make_result_height_actual(),
            heidenhain::make_result_x_axis_deviation(),
            heidenhain::make_result_y_axis_deviation(),
            heidenhain::make_result_width_deviation(),
            heidenhain::make_result_height_deviation(),
            heidenhain::make_result_within_tolerance(),
            heidenhain::make_result_rework_required(),
            heidenhain::make_result_scrap()};
}

}  // namespace

// This cycle is not a point_cycle: its geometry is a centre with two sizes rather than a list of
// points, so it sets its identity itself and has its own update handlers.
Roeders::Cycle_PROBE_SRAWBLOCK::Cycle_PROBE_SRAWBLOCK(const CycleCategory& category)
{
    roeders::apply_identity(*this, category,
                            {L"SRAWBLOCK", {measure_type::rectangle_od, L"rectangle_od"}, L"SRAWBLOCK", 2014});
}

Roeders::Cycle_PROBE_SRAWBLOCK::~Cycle_PROBE_SRAWBLOCK() = default;

std::shared_ptr<Roeders::Cycle_PROBE_SRAWBLOCK> Roeders::make_cycle_probe_srawblock(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_SRAWBLOCK>(category);
}

bool Roeders::Cycle_PROBE_SRAWBLOCK::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    tool_list_shown = true;
    results_shown = false;
    measurement_results = block_results();
    validation_shown = true;
    std::tie(x1, y1, z1) = roeders::make_point_parameters(1);
    width = roeders::make_parameter_width(L"");
    height = roeders::make_parameter_height(L"");
    setup_clearance = roeders::make_parameter_setup_clearance(L"");
    clearance_height = roeders::make_parameter_clearance_height(L"");
    additional_depth = roeders::make_parameter_additional_depth(L"");
    // The list and the members hold the same parameter objects, so a value set through width is
    // also the one in the list.
    parameters.insert(parameters.end(), {x1, y1, z1, width, height, setup_clearance, clearance_height,
                                         additional_depth});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SRAWBLOCK::create_instance() const
{
    // Passes on the category only; copy_instance goes through the copy constructor instead.
    return make_cycle_probe_srawblock(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SRAWBLOCK::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_SRAWBLOCK>(*this); }

void Roeders::Cycle_PROBE_SRAWBLOCK::on_parameters_updated()
{
    // Without a picked rectangle there is nothing to update, and the parameters stand on their
    // own.
    const auto rectangle = geometry::as_rectangle(geometry_);
    if (!rectangle)
        return;
    const roeders::coordinates center{x1, y1, z1};
    roeders::give_coordinate(center, rectangle->center, 0);
    roeders::give_coordinate(center, rectangle->center, 1);
    rectangle->set_width(width->value);
    rectangle->set_height(height->value);
    roeders::give_coordinate(center, rectangle->center, 2);
}

void Roeders::Cycle_PROBE_SRAWBLOCK::on_parameter_input(int id, const std::wstring&)
{
    const auto rectangle = geometry::as_rectangle(geometry_);
    if (!rectangle)
        return;
    // The sizes are matched by their own ids first. What remains is taken as a coordinate, which
    // works because the ids of X1, Y1 and Z1 are 0, 1 and 2, the same as the axis numbers of the
    // centre.
    if (id == width->id)
        rectangle->set_width(width->value);
    else if (id == height->id)
        rectangle->set_height(height->value);
    else
        roeders::give_coordinate({x1, y1, z1}, rectangle->center, id);
}

void Roeders::Cycle_PROBE_SRAWBLOCK::on_geometry_updated(bool)
{
    const auto rectangle = geometry::as_rectangle(geometry_);
    if (!rectangle)
        return;
    x1->set_value(rectangle->center.x());
    y1->set_value(rectangle->center.y());
    // Has to be read before z1 is overwritten, or the old distance is lost. A clearance height of
    // 50 over Z 0 gives 50, and a pick at Z 10 then moves the clearance height to 60.
    const double above = roeders::value(clearance_height) - roeders::value(z1);
    z1->set_value(rectangle->center.z());
    clearance_height->set_value(roeders::value(z1) + above);
    width->set_value(rectangle->width());
    height->set_value(rectangle->height());
}

bool Roeders::Cycle_PROBE_SRAWBLOCK::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(z1, clearance_height))
        return false;
    // Unlike the clearance check above, these two calls do not end the method: their outcome is
    // not tested and the path is still requested.
    cycle::note_size_not_above_zero(width);
    cycle::note_size_not_above_zero(height);
    return path.measure_rectangle_with_options(roeders::position({x1, y1, z1}), 2, 1, roeders::value(width),
                                               roeders::value(height), roeders::approach_offset(*this, setup_clearance),
                                               roeders::value(clearance_height), false, true);
}

bool Roeders::Cycle_PROBE_SRAWBLOCK::on_prepare_output()
{
    // Only positions are shifted. Width, height, set-up clearance and additional depth are
    // lengths, which a moved origin does not change.
    heidenhain_detail::add_output_shift(*this, {{x1, 0}, {y1, 1}, {z1, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_SRAWBLOCK::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const utility::vector_3d center = roeders::position({x1, y1, z1});
    // The touch starts on the block's +X side at the centre's y.
    const utility::vector_3d start{center.x() + roeders::value(width) / 2, center.y(), center.z()};
    // The cycle itself is placed at the block's centre, while the start on the +X side goes only
    // into the touch list. Width is written as the size in X and height as the size in Y, so the
    // height parameter is not a vertical measure.
    roeders::write_cycle_text(writer, *this, center.x(), center.y(), roeders::clearance_level(*this, clearance_height),
                              {roeders::dashed_word(L"WX=", roeders::value(width), roeders::coordinate_format,
                                                    written_role::size_x),
                               roeders::dashed_word(L"WY=", roeders::value(height), roeders::coordinate_format,
                                                    written_role::size_y),
                               roeders::dashed_word(L"D=", roeders::value(additional_depth), roeders::coordinate_format,
                                                    written_role::value),
                               {{L"-X=0"}}, {{L"-Y=0"}}, {{L"-Z=0"}},
                               roeders::touch_list(1, start, roeders::point_style::dashed)},
                              L"// Probe Raw Block");
    return true;
}

}  // namespace probing::cnc_definition
