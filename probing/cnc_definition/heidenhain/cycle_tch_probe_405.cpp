/*
 * Keeps ten Q parameters and a picked circle in step and turns them into four touches on that
 * circle. build_parameters must run first, because it binds the members that later methods
 * dereference without a check. Values then flow both ways: parameter changes write the circle, and
 * a geometry update writes the parameters. The toolpath is computed from the parameters alone,
 * on_prepare_output shifts the datum members, and on_output_after_coordinates writes the block.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_405.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_405::Cycle_TCH_PROBE_405(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"ROT IN C-AXIS", &CycleCategory::alignment,
                                       {measure_type::circle_id, L"circle_id"}, 2022, L"generic_405_ROT_IN_C_AXIS"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_405::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    // Q337 is in the list but is bound to no member, as no method here computes with it.
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{321, &make_parameter_q321, L"generic_center_x1_text"},
                                        {322, &make_parameter_q322, L"generic_center_y1_text"},
                                        {262, &make_parameter_q262, L"generic_diameter_text"},
                                        {325, &make_parameter_q325, L"generic_starting_angle_text"},
                                        {247, &make_parameter_q247, L"generic_incremental_angle_text"},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {301, &make_parameter_q301, L"generic_do_retract_text"},
                                        {337, &make_parameter_q337, L"generic_set_to_zero_text"}});
    using heidenhain_detail::bind;
    // Binding has to follow append_cut_list, which gives the cycle the parameters that bind looks
    // up by number.
    datum = heidenhain_detail::bind_datum_members(*this);
    q262 = bind(*this, 262);
    q325 = bind(*this, 325);
    q247 = bind(*this, 247);
    q320 = bind(*this, 320);
    q301 = bind(*this, 301);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_405::create_instance() const
{
    return make_cycle_tch_probe_405(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_405::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_405>(*this); }

void heidenhain::Cycle_TCH_PROBE_405::on_parameters_updated()
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    circle->center.set_x(datum.center_x->value);
    circle->center.set_y(datum.center_y->value);
    // The circle keeps an actual size and a relative part, so the entered diameter is stored as
    // the difference: an actual diameter of 50 and Q262 = 52 give 2. The starting angle works the
    // same way.
    circle->diameter_relative = q262->value.to_double() - circle->diameter_actual;
    circle->start_angle_relative = q325->value.to_double() - circle->start_angle_actual;
    circle->center.set_z(datum.measuring_height->value);
}

void heidenhain::Cycle_TCH_PROBE_405::on_parameter_input(int id, const std::wstring&)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    // Writes just the part of the circle that the changed parameter governs. Q247, Q260, Q301,
    // Q320 and Q337 have no counterpart in the circle and fall to default.
    switch (id) {
    case 261: circle->center.set_z(datum.measuring_height->value); break;
    case 262: circle->diameter_relative = q262->value.to_double() - circle->diameter_actual; break;
    case 321: circle->center.set_x(datum.center_x->value); break;
    case 322: circle->center.set_y(datum.center_y->value); break;
    case 325: circle->start_angle_relative = q325->value.to_double() - circle->start_angle_actual; break;
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_405::on_geometry_updated(bool)
{
    const auto circle = geometry::as_circle(geometry_);
    if (!circle)
        return;
    datum.center_x->set_value(circle->center_x());
    datum.center_y->set_value(circle->center_y());
    // Both heights are passed with the new Z, since on_generate_toolpath refuses a pair that fails
    // clearance_above.
    heidenhain_detail::move_heights(datum.measuring_height, datum.clearance_height, circle->center_z());
    q262->set_value(circle->diameter());
    q325->set_value(circle->start_angle());
}

bool heidenhain::Cycle_TCH_PROBE_405::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clearance_above(datum.measuring_height, datum.clearance_height))
        return false;
    const double start = q325->value.to_double();
    const double step = q247->value.to_double();
    // Four angles, each one step on from the last: Q325 = 10 and Q247 = 90 give 10, 100, 190 and
    // 280.
    const std::vector<double> angles = {start, start + step, start + 2 * step, start + 3 * step};
    // This call does not stop the method: the path is still requested, and the result comes from
    // measure_circle.
    cycle::note_size_not_above_zero(q262);
    // Q301 = 0 passes true for the flag after the clearance height, any other value false.
    return path.measure_circle({datum.center_x->value.to_double(), datum.center_y->value.to_double(),
                                datum.measuring_height->value.to_double()},
                               q262->value.to_double(), angles, heidenhain_detail::safety_distance(*this, q320),
                               datum.clearance_height->value.to_double(), q301->value.to_int() == 0, false, false,
                               true);
}

bool heidenhain::Cycle_TCH_PROBE_405::on_prepare_output()
{
    heidenhain_detail::shift_datum(*this, datum);
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_405::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition
