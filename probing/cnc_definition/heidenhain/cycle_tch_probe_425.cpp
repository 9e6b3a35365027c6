/*
 * Measures the width of a slot with two touches and keeps the cycle's parameters in step with a
 * picked ridge. build_parameters has to run first, because it binds the members that the handlers
 * dereference. Typed values reach the ridge through on_parameters_updated and on_parameter_input,
 * and on_geometry_updated carries the ridge back into the parameters. The toolpath and the output
 * shift work from the parameters and not from the ridge, so neither of them needs a pick.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_425.h"

#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_width_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/ridge.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_425::Cycle_TCH_PROBE_425(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"MEASURE INSIDE WIDTH", &CycleCategory::inspection,
                                       {measure_type::ridge_id, L"ridge_id"}, 2024,
                                       L"generic_425_MEASURE_INSIDE_WIDTH"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_425::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using heidenhain_detail::bind;
    heidenhain_detail::start_measuring_cycle(*this, true, heidenhain_detail::width_results(), true);
    // Q301 stands last in the list that goes in with parameter_count, and on_generate_toolpath
    // allows for it being absent.
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{328, &make_parameter_q328, L"generic_center_x_text"},
                                        {329, &make_parameter_q329, L"generic_center_y_text"},
                                        {310, &make_parameter_q310, L"generic_offset_text"},
                                        {272, &make_parameter_q272, L"generic_measuring_axis_xy_text"},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {311, &make_parameter_q311, L"generic_width_text"},
                                        {288, &make_parameter_q288, L"generic_maximum_dimension_text"},
                                        {289, &make_parameter_q289, L"generic_minimum_dimension_text"},
                                        {281, &make_parameter_q281, L"generic_meas_log_text"},
                                        {309, &make_parameter_q309, L"generic_pmg_stop_text"},
                                        heidenhain_detail::tool_entry(),
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {301, &make_parameter_q301, L"generic_setup_clearance_text"}});
    start_x = bind(*this, 328);
    start_y = bind(*this, 329);
    offset = bind(*this, 310);
    width = bind(*this, 311);
    measuring_axis = bind(*this, 272);
    measuring_height = bind(*this, 261);
    setup_clearance = bind(*this, 320);
    clearance_height = bind(*this, 260);
    rise_between = bind(*this, 301);
    minimum = bind(*this, 289);
    maximum = bind(*this, 288);
    tool = bind(*this, 330);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_425::create_instance() const
{
    return make_cycle_tch_probe_425(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_425::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_425>(*this); }

void heidenhain::Cycle_TCH_PROBE_425::on_tool_list_tool_selected(int)
{
    probing::follow_tool_list_tool(*this, tool);
}

void heidenhain::Cycle_TCH_PROBE_425::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, tool);
}

void heidenhain::Cycle_TCH_PROBE_425::on_parameters_updated()
{
    const auto ridge = geometry::as_ridge(geometry_);
    if (!ridge)
        return;
    // Writes the full set, where on_parameter_input writes the one typed value. The measuring axis
    // and the offset are not stored in the ridge; the toolpath takes them straight from the
    // parameters.
    ridge->set_center_x(start_x->value);
    ridge->set_center_y(start_y->value);
    ridge->set_width(width->value);
    ridge->center.set_mid_z(measuring_height->value);
}

void heidenhain::Cycle_TCH_PROBE_425::on_parameter_input(int id, const std::wstring&)
{
    // The limits belong to the width parameter and not to the ridge, so they are handled before
    // the ridge test and a typed width reaches them even when nothing is picked.
    if (id == 311)
        heidenhain_detail::move_limits(width, maximum, minimum);
    if (id == 330) {
        probing::clear_tool_list_tool(*this);
        return;
    }
    const auto ridge = geometry::as_ridge(geometry_);
    if (!ridge)
        return;
    switch (id) {
    case 261: ridge->center.set_mid_z(measuring_height->value); break;
    case 311: ridge->set_width(width->value); break;
    case 328: ridge->set_center_x(start_x->value); break;
    case 329: ridge->set_center_y(start_y->value); break;
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_425::on_geometry_updated(bool new_pick)
{
    const auto ridge = geometry::as_ridge(geometry_);
    if (!ridge)
        return;
    start_x->set_value(ridge->center.mid_x());
    start_y->set_value(ridge->center.mid_y());
    heidenhain_detail::move_heights(measuring_height, clearance_height, ridge->center.mid_z());
    width->set_value(ridge->width());
    // Comes after the new width is set, since move_limits is given the parameter itself and not a
    // number.
    heidenhain_detail::move_limits(width, maximum, minimum);
    // The width is measured across the ridge, so one that runs along Y is measured along X, value
    // 1, and otherwise along Y, value 2. Doing this for a new pick only keeps an axis the user has
    // chosen through later updates.
    if (new_pick)
        measuring_axis->set_value(ridge->runs_along_y() ? 1 : 2);
}

// The start lies half the offset across the measuring axis, so that with the builder's stagger
// one touch lies on the slot's middle line and the other the whole offset beside it.
bool heidenhain::Cycle_TCH_PROBE_425::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(measuring_height, clearance_height))
        return false;
    const double distance = heidenhain_detail::safety_distance(*this, setup_clearance);
    // True when Q301 is missing or 0; the pointer has to be tested before its value is read.
    const bool keep_down = !rise_between || rise_between->value.to_int() == 0;
    const bool along_y = measuring_axis->value.to_int() == 2;
    const double half_offset = offset->value.to_double() / 2;
    // With Q272 = 1, a start point at X50 Y20 and Q310 = 10, the path gets X50 Y25 and the touches
    // lie at Y20 and Y30. With Q272 = 2 the half offset goes to X and the angle becomes 90.
    const utility::vector_3d start{start_x->value.to_double() + (along_y ? half_offset : 0.0),
                                   start_y->value.to_double() + (along_y ? 0.0 : half_offset),
                                   measuring_height->value.to_double()};
    cycle::note_size_not_above_zero(width);
    return path.measure_ridge(start, along_y ? 90.0 : 0.0, width->value.to_double(), offset->value.to_double(),
                              distance, clearance_height->value.to_double(), keep_down, false, false);
}

bool heidenhain::Cycle_TCH_PROBE_425::on_prepare_output()
{
    heidenhain_detail::prepare_tool_parameter(*this, tool);
    // The number beside a parameter is its axis, 0 to 2 for X to Z. Width, offset and limits are
    // lengths that a shift does not change, so they are not listed.
    heidenhain_detail::add_output_shift(
        *this, {{start_x, 0}, {start_y, 1}, {measuring_height, 2}, {clearance_height, 2}});
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_425::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // These expressions belong to the results set up from width_results in build_parameters, so
    // the two must change together.
    return heidenhain_detail::write_block_and_results(*this, writer, heidenhain_detail::width_result_expressions());
}

}  // namespace probing::cnc_definition
