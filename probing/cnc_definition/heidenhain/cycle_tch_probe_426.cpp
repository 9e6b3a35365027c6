/*
 * Measures the width of a ridge given by two points, with the same size held in three places: the
 * point pair, the width parameter and the picked ridge. on_parameter_input brings the others into
 * line with a typed width or a point typed along the measuring axis, and on_geometry_updated
 * rebuilds the pair from the ridge. The measuring axis decides which coordinates carry the width;
 * the other two hold the positions across it. build_parameters must bind the members before a
 * handler runs, and on_generate_toolpath reads the parameters, so it needs no ridge.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_426.h"

#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_width_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/ridge.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

#include <cmath>

namespace probing::cnc_definition {

namespace {

// Mean of two bound parameters. Both are converted to double first, so whole numbers such as 3 and
// 4 give 3.5.
utility::variant middle(const cycle::parameter_ptr& a, const cycle::parameter_ptr& b)
{
    return (a->value.to_double() + b->value.to_double()) / 2;
}

}  // namespace

heidenhain::Cycle_TCH_PROBE_426::Cycle_TCH_PROBE_426(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"MEASURE RIDGE WIDTH", &CycleCategory::inspection,
                                       {measure_type::ridge_od, L"ridge_od"}, 2026, L"generic_426_MEASURE_RIDGE_WIDTH"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_426::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using heidenhain_detail::bind;
    heidenhain_detail::start_measuring_cycle(*this, true, heidenhain_detail::width_results(), true);
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{263, &make_parameter_q263, L"generic_point_x1_text"},
                                        {264, &make_parameter_q264, L"generic_point_y1_text"},
                                        {265, &make_parameter_q265, L"generic_point_x2_text"},
                                        {266, &make_parameter_q266, L"generic_point_y2_text"},
                                        {272, &make_parameter_q272, L"generic_measuring_axis_xy_text"},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                        {320, &make_parameter_q320, L"generic_safety_distance_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {311, &make_parameter_q311, L"generic_width_text"},
                                        {288, &make_parameter_q288, L"generic_maximum_dimension_text"},
                                        {289, &make_parameter_q289, L"generic_minimum_dimension_text"},
                                        {281, &make_parameter_q281, L"generic_meas_log_text"},
                                        {309, &make_parameter_q309, L"generic_pmg_stop_text"},
                                        heidenhain_detail::tool_entry()});
    point_1_x = bind(*this, 263);
    point_1_y = bind(*this, 264);
    point_2_x = bind(*this, 265);
    point_2_y = bind(*this, 266);
    width = bind(*this, 311);
    measuring_axis = bind(*this, 272);
    measuring_height = bind(*this, 261);
    setup_clearance = bind(*this, 320);
    clearance_height = bind(*this, 260);
    minimum = bind(*this, 289);
    maximum = bind(*this, 288);
    tool = bind(*this, 330);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_426::create_instance() const
{
    return make_cycle_tch_probe_426(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_426::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_426>(*this); }

void heidenhain::Cycle_TCH_PROBE_426::on_tool_list_tool_selected(int)
{
    probing::follow_tool_list_tool(*this, tool);
}

void heidenhain::Cycle_TCH_PROBE_426::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, tool);
}

void heidenhain::Cycle_TCH_PROBE_426::on_parameters_updated()
{
    const auto ridge = geometry::as_ridge(geometry_);
    if (!ridge)
        return;
    // The centre comes from the points, but the width further down comes from Q311 and not from
    // their distance.
    ridge->set_center_x(middle(point_1_x, point_2_x));
    ridge->set_center_y(middle(point_1_y, point_2_y));
    ridge->center.set_mid_z(measuring_height->value);
    ridge->set_width(width->value);
}

void heidenhain::Cycle_TCH_PROBE_426::on_parameter_input(int id, const std::wstring&)
{
    // A missing ridge does not end the call, unlike in 425: points, width and limits still have to
    // follow one another when nothing is picked.
    const auto ridge = geometry::as_ridge(geometry_);
    switch (id) {
    case 261:
        if (ridge)
            ridge->center.set_mid_z(measuring_height->value);
        break;
    case 263:
    case 265:
    case 264:
    case 266: {
        // Q264 and Q266 are the Y coordinates, Q263 and Q265 the X ones. Typing either of a pair
        // moves the ridge's centre on that axis, whether or not it is the measured one.
        const bool y = id == 264 || id == 266;
        if (ridge && y)
            ridge->set_center_y(middle(point_1_y, point_2_y));
        else if (ridge)
            ridge->set_center_x(middle(point_1_x, point_2_x));
        // A point typed along the measuring axis sets the width between the two, so that every
        // update spreads the pair back to where it was typed.
        if (y == (measuring_axis->value.to_int() == 2)) {
            const cycle::parameter_ptr& first = y ? point_1_y : point_1_x;
            const cycle::parameter_ptr& second = y ? point_2_y : point_2_x;
            // With Q272 = 1, Q263 = 50 and Q265 = 10 the width becomes 40 and the centre 30, from
            // which on_geometry_updated gets 50 and 10 again. The absolute value keeps the width
            // from going negative when the first point is the smaller. A coordinate typed across
            // the axis does not come here and leaves the width as it is.
            width->set_value(std::abs(first->value.to_double() - second->value.to_double()));
            heidenhain_detail::move_limits(width, maximum, minimum);
            if (ridge)
                ridge->set_width(width->value);
        }
        break;
    }
    case 311: {
        // The pair spreads about its middle, the first point now on the negative side.
        heidenhain_detail::move_limits(width, maximum, minimum);
        if (ridge)
            ridge->set_width(width->value);
        const bool along_y = measuring_axis->value.to_int() == 2;
        const cycle::parameter_ptr& first = along_y ? point_1_y : point_1_x;
        const cycle::parameter_ptr& second = along_y ? point_2_y : point_2_x;
        // The middle has to be read before either point is overwritten. For points at 10 and 50
        // and a typed width of 20, u is 30, half is 10 and the points become 20 and 40.
        const double u = middle(first, second).to_double();
        const double half = width->value.to_double() / 2;
        first->set_value(u - half);
        second->set_value(u + half);
        if (ridge && along_y)
            ridge->set_center_y(u);
        else if (ridge)
            ridge->set_center_x(u);
        break;
    }
    case 330: probing::clear_tool_list_tool(*this); break;
    default: break;
    }
}

// A new pick sets the axis and the coordinates across it; every update spreads the pair along
// the axis with the first point on the positive side.
void heidenhain::Cycle_TCH_PROBE_426::on_geometry_updated(bool new_pick)
{
    const auto ridge = geometry::as_ridge(geometry_);
    if (!ridge)
        return;
    const geometry::line& center = ridge->center;
    if (new_pick) {
        // Set first, because the tests below read the axis back from the parameter. A ridge along
        // Y is measured along X, value 1.
        measuring_axis->set_value(ridge->runs_along_y() ? 1 : 2);
        if (measuring_axis->value.to_int() == 2) {
            // Both points get the same coordinate across the axis, so a new pick starts without
            // stagger; later updates leave a stagger the user has typed.
            point_1_x->set_value(center.mid_x());
            point_2_x->set_value(center.mid_x());
        } else {
            point_1_y->set_value(center.mid_y());
            point_2_y->set_value(center.mid_y());
        }
    }
    const double w = ridge->width();
    width->set_value(w);
    heidenhain_detail::move_limits(width, maximum, minimum);
    if (measuring_axis->value.to_int() == 2) {
        // A ridge centred at Y30 and 20 wide puts the points at 40 and 20.
        point_1_y->set_value(center.mid_y() + w / 2);
        point_2_y->set_value(center.mid_y() - w / 2);
    } else {
        point_1_x->set_value(center.mid_x() + w / 2);
        point_2_x->set_value(center.mid_x() - w / 2);
    }
    heidenhain_detail::move_heights(measuring_height, clearance_height, center.mid_z());
}

bool heidenhain::Cycle_TCH_PROBE_426::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(measuring_height, clearance_height))
        return false;
    const bool along_y = measuring_axis->value.to_int() == 2;
    // Points (10, 5) and (50, 9) with Q272 = 1 give the centre (30, 7) and a stagger of 5 - 9 =
    // -4. The sign is kept, as it tells which point lies further along the crossing axis.
    const utility::vector_3d centre{middle(point_1_x, point_2_x).to_double(), middle(point_1_y, point_2_y).to_double(),
                                    measuring_height->value.to_double()};
    const double stagger = along_y ? point_1_x->value.to_double() - point_2_x->value.to_double()
                                   : point_1_y->value.to_double() - point_2_y->value.to_double();
    cycle::note_size_not_above_zero(width);
    // The width comes from Q311, not from the points. The keep-down argument, which 425 derives
    // from Q301, is fixed to false because this cycle's list has no such parameter.
    return path.measure_ridge(centre, along_y ? 90.0 : 0.0, width->value.to_double(), stagger,
                              heidenhain_detail::safety_distance(*this, setup_clearance),
                              clearance_height->value.to_double(), false, true, false);
}

bool heidenhain::Cycle_TCH_PROBE_426::on_prepare_output()
{
    heidenhain_detail::prepare_tool_parameter(*this, tool);
    // Both points take the same shift, so their distance, the width and the limits stay valid
    // without being listed.
    heidenhain_detail::add_output_shift(*this, {{point_1_x, 0},
                                                {point_1_y, 1},
                                                {point_2_x, 0},
                                                {point_2_y, 1},
                                                {measuring_height, 2},
                                                {clearance_height, 2}});
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_426::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_block_and_results(*this, writer, heidenhain_detail::width_result_expressions());
}

}  // namespace probing::cnc_definition
