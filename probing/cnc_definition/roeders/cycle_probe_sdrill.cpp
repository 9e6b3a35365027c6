/*
 * Measures the centre of a hole by touching its wall at four angles from inside. Centre, height
 * and diameter are kept both as parameters and as a circle geometry: the two parameter handlers
 * write to the circle, and on_geometry_updated reads it back. The path and the written text use
 * the parameters only, so they also work when there is no circle. The parameters must have been
 * created by build_parameters before any of this.
 */
#include "probing/cnc_definition/roeders/cycle_probe_sdrill.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

Roeders::Cycle_PROBE_SDRILL::Cycle_PROBE_SDRILL(const CycleCategory& category)
{
    // The cycle is named SCDRILL here, while the class and its factory say SDRILL, so a search for
    // one spelling misses the other.
    roeders::apply_identity(*this, category, {L"SCDRILL", {measure_type::circle_id, L"circle_id"}, L"SCDRILL", 2003});
}

Roeders::Cycle_PROBE_SDRILL::~Cycle_PROBE_SDRILL() = default;

std::shared_ptr<Roeders::Cycle_PROBE_SDRILL> Roeders::make_cycle_probe_sdrill(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_SDRILL>(category);
}

bool Roeders::Cycle_PROBE_SDRILL::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    center_x = roeders::make_parameter_center_x1(L"");
    center_y = roeders::make_parameter_center_y1(L"");
    measuring_height = roeders::make_parameter_measuring_height(L"");
    nominal_diameter = roeders::make_parameter_nominal_diameter(L"");
    clearance_height = roeders::make_parameter_clearance_height(L"");
    parameters.insert(parameters.end(), {center_x, center_y, measuring_height, nominal_diameter, clearance_height});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SDRILL::create_instance() const
{
    return make_cycle_probe_sdrill(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SDRILL::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_SDRILL>(*this); }

void Roeders::Cycle_PROBE_SDRILL::on_parameters_updated()
{
    if (const auto circle = geometry::as_circle(geometry_))
        roeders::give_circle({center_x, center_y, measuring_height}, nominal_diameter, *circle);
}

void Roeders::Cycle_PROBE_SDRILL::on_parameter_input(int id, const std::wstring&)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    // The order of this triple fixes the index given below: 0 is X, 1 is Y and 2 is the measuring
    // height as Z. The clearance height matches no branch and leaves the circle unchanged.
    const roeders::coordinates center{center_x, center_y, measuring_height};
    if (id == center_x->id)
        roeders::give_coordinate(center, circle->center, 0);
    else if (id == center_y->id)
        roeders::give_coordinate(center, circle->center, 1);
    else if (id == measuring_height->id)
        roeders::give_coordinate(center, circle->center, 2);
    else if (id == nominal_diameter->id)
        circle->set_diameter(nominal_diameter->value);
}

void Roeders::Cycle_PROBE_SDRILL::on_geometry_updated(bool)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    center_x->set_value(circle->center_x());
    center_y->set_value(circle->center_y());
    // Keeps the clearance at the same distance above the measuring height, so it must be taken
    // before that height changes. With a height of -5 and a clearance of 50 the gap is 55; a hole
    // picked at -20 then gets a clearance of 35. Taken one line later, the gap would be 70 and the
    // clearance would not move.
    const double above = roeders::value(clearance_height) - roeders::value(measuring_height);
    measuring_height->set_value(circle->center_z());
    clearance_height->set_value(roeders::value(measuring_height) + above);
    nominal_diameter->set_value(circle->diameter());
}

bool Roeders::Cycle_PROBE_SDRILL::on_generate_toolpath(toolpath& path)
{
    // Without enough clearance no path is made and the caller gets false.
    if (!cycle::clearance_above(measuring_height, clearance_height))
        return false;
    const double diameter = roeders::value(nominal_diameter);
    // The outcome is not used, so the path is still requested for a diameter of zero or less. The
    // approach offset passed on is measured from the wall: a diameter of 20 gives 9.8 of the
    // radius 10, so each touch begins 0.2 from the centre.
    cycle::note_size_not_above_zero(nominal_diameter);
    // Inside the hole, 0.01 of the diameter from its centre.
    return path.measure_circle(roeders::position({center_x, center_y, measuring_height}), diameter,
                               {0.0, 90.0, 180.0, 270.0}, 0.49 * diameter,
                               roeders::clearance_level(*this, clearance_height), true, false, true, false);
}

bool Roeders::Cycle_PROBE_SDRILL::on_prepare_output()
{
    // The diameter is a size, not a position, so it takes no shift; the clearance height goes with
    // Z.
    heidenhain_detail::add_output_shift(
        *this, {{center_x, 0}, {center_y, 1}, {measuring_height, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_SDRILL::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const utility::vector_3d center = roeders::position({center_x, center_y, measuring_height});
    // The words handed over are a fixed text and the centre as touch list 1. Neither the nominal
    // diameter nor the four touch angles are among them, so a change to those in the path does not
    // show here.
    roeders::write_cycle_text(writer, *this, center.x(), center.y(), roeders::clearance_level(*this, clearance_height),
                              {{{L"-A=z"}}, roeders::touch_list(1, center, roeders::point_style::plain)},
                              L"// SCDRILL");
    return true;
}

}  // namespace probing::cnc_definition
