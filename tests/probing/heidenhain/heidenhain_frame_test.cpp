/*
 * Checks the identity of cycles 400, 403 and 404, the way a parameter count cuts their lists, and
 * what a new instance takes over from its prototype. A factory takes the count and the dialect and
 * returns a cycle without parameters; build_parameters has to run before ids or bound members can
 * be read. The first two tests walk through tables of expected values. The last one uses a small
 * local cycle, built with append_cut_list and bind, to try the top-point rule apart from any real
 * cycle.
 */
#include "probing/cnc_definition/heidenhain/cycle_frame.h"

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_400.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_403.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_404.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace heidenhain_frame_test {

using probing::cnc_definition::heidenhain;
using probing::probe_cycle;

// Keeps the order of the list, so a comparison with the result checks sequence and duplicates as
// well as content.
std::vector<int> ids_of(const probe_cycle& cycle)
{
    std::vector<int> ids;
    for (const auto& parameter : cycle.parameters)
        ids.push_back(parameter->id);
    return ids;
}

// One expected identity per cycle, valid for both dialects except for the two names. The
// std::function accepts factories whose return types differ, because each result converts to the
// base pointer. The toolpath field is compared with uses_plane.
struct identity_row {
    std::function<std::shared_ptr<probe_cycle>(std::uint64_t, bool)> make;
    const wchar_t* key;
    const wchar_t* name;
    const wchar_t* iso_name;
    probing::measure_type type;
    int picture_id;
    const wchar_t* text_key;
    bool toolpath;
};

const identity_row identity_rows[] = {
    {heidenhain::make_cycle_tch_probe_400, L"TCH_PROBE_400", L"TCH PROBE 400 BASIC ROTATION", L"G400 BASIC ROTATION",
     probing::measure_type::edge_one_axis, 1974, L"generic_400_BASIC_ROTATION", true},
    {heidenhain::make_cycle_tch_probe_403, L"TCH_PROBE_403", L"TCH PROBE 403 ROT IN C-AXIS", L"G403 ROT IN C-AXIS",
     probing::measure_type::edge_one_axis, 2021, L"generic_403_ROT_IN_ROTARY_AXIS", true},
    {heidenhain::make_cycle_tch_probe_404, L"TCH_PROBE_404", L"TCH PROBE 404 BASIC ROTATION", L"G404 BASIC ROTATION",
     probing::measure_type::undefined, 1976, L"generic_404_SET_BASIC_ROTATION", false},
};

TEST(HeidenhainFrame, IdentityInBothDialects)
{
    for (const identity_row& row : identity_rows) {
        for (const bool iso : {false, true}) {
            SCOPED_TRACE(std::wstring(row.key) + (iso ? L" iso" : L""));
            // The count plays no part in the identity checks; it only has to be accepted by
            // build_parameters further down.
            const auto cycle = row.make(2, iso);
            // The id is the same in both dialects, unlike the display name.
            EXPECT_EQ(cycle->id, row.key);
            EXPECT_EQ(cycle->display_name(), iso ? row.iso_name : row.name);
            EXPECT_EQ(cycle->full_name(), iso ? row.iso_name : row.name);
            // "TCH_PROBE" is 9 characters long, so the replace swaps just that prefix:
            // TCH_PROBE_400 becomes IDB_TCH_PROBE_400_CYCLE.
            EXPECT_EQ(cycle->help_image, std::wstring(row.key).replace(0, 9, L"IDB_TCH_PROBE") + L"_CYCLE");
            EXPECT_EQ(cycle->picture_id(), row.picture_id);
            EXPECT_EQ(cycle->help_text, row.text_key);
            EXPECT_EQ(cycle->strategy().first, row.type);
            EXPECT_EQ(cycle->category.key, CycleCategory::alignment().key);
            EXPECT_EQ(cycle->category.picture, CycleCategory::alignment().picture);
            // Has to come before build_parameters, as it shows that the factory alone creates no
            // parameters.
            EXPECT_TRUE(cycle->parameters.empty());
            EXPECT_TRUE(cycle->build_parameters({}, {}, 0));
            EXPECT_EQ(cycle->uses_plane, row.toolpath);
            EXPECT_TRUE(cycle->output_after_coordinates);
            EXPECT_FALSE(cycle->uses_top_geometry);
        }
    }
}

// The help texts of the parameters of 400, 403 and 404.
const std::map<int, std::wstring> edge_text_keys = {
    {263, L"generic_point_x1_text"},           {264, L"generic_point_y1_text"},
    {265, L"generic_point_x2_text"},           {266, L"generic_point_y2_text"},
    {272, L"generic_measuring_axis_text"},     {267, L"generic_measuring_direction_text"},
    {261, L"generic_measuring_height_text"},   {320, L"generic_safety_distance_text"},
    {260, L"generic_clearance_height_text"},   {301, L"generic_do_retract_text"},
    {307, L"generic_preset_basic_rotation_text"}, {305, L"generic_no_in_table_text"},
    {312, L"generic_compensation_axis_text"},  {337, L"generic_set_to_zero_text"},
    {303, L"generic_meas_value_transfer_text"}, {380, L"generic_reference_angle_text"}};

TEST(HeidenhainFrame, CountsCutTheListAndBindTheMembers)
{
    // The ids stand in list order. For cycle 400, a count of 11 drops the last id, 305, while 40
    // exceeds the list and gives the same 12 ids as a count of 12. Zero gives an empty list, and
    // building still succeeds.
    const struct {
        std::function<std::shared_ptr<probe_cycle>(std::uint64_t, bool)> make;
        std::uint64_t count;
        std::vector<int> ids;
    } rows[] = {
        {heidenhain::make_cycle_tch_probe_400, 0, {}},
        {heidenhain::make_cycle_tch_probe_400, 11, {263, 264, 265, 266, 272, 267, 261, 320, 260, 301, 307}},
        {heidenhain::make_cycle_tch_probe_400, 12, {263, 264, 265, 266, 272, 267, 261, 320, 260, 301, 307, 305}},
        {heidenhain::make_cycle_tch_probe_400, 40, {263, 264, 265, 266, 272, 267, 261, 320, 260, 301, 307, 305}},
        {heidenhain::make_cycle_tch_probe_403, 11, {263, 264, 265, 266, 272, 267, 261, 320, 260, 301, 312}},
        {heidenhain::make_cycle_tch_probe_403, 15,
         {263, 264, 265, 266, 272, 267, 261, 320, 260, 301, 312, 337, 305, 303, 380}},
        {heidenhain::make_cycle_tch_probe_404, 1, {307}},
        {heidenhain::make_cycle_tch_probe_404, 2, {307, 305}},
    };
    for (const auto& row : rows) {
        const auto cycle = row.make(row.count, false);
        // Packs cycle and count into one number for the failure message: cycle 403 with count 15
        // shows as 40315. This stays readable for counts below 100.
        SCOPED_TRACE(cycle->number * 100 + static_cast<int>(row.count));
        EXPECT_TRUE(cycle->build_parameters({}, {}, 0));
        EXPECT_EQ(ids_of(*cycle), row.ids);
        // The flags come with every count, an empty list too; the dialect changes no parameter.
        EXPECT_TRUE(cycle->output_after_coordinates);
        EXPECT_EQ(cycle->uses_plane, cycle->number != 404);
        const auto iso = row.make(row.count, true);
        EXPECT_TRUE(iso->build_parameters({}, {}, 0));
        EXPECT_EQ(ids_of(*iso), row.ids);
        EXPECT_EQ(iso->id, cycle->id);
        for (const auto& parameter : cycle->parameters) {
            EXPECT_EQ(parameter->help_image, probing::heidenhain_detail::parameter_image(cycle->number, parameter->id));
            // at throws for an id without an entry, so a new parameter in one of these lists needs
            // its text key in the map above.
            EXPECT_EQ(parameter->help_text, edge_text_keys.at(parameter->id)) << parameter->id;
        }
        // The cast gives null for a cycle of another type, and the member checks are then skipped.
        if (const auto* edge_cycle = dynamic_cast<heidenhain::Cycle_TCH_PROBE_400*>(cycle.get())) {
            const auto& e = edge_cycle->edge;
            // Ten members are checked, and the smallest nonzero count among the rows for 400 is
            // 11, which is enough to fill them all. A row with a count below ten would need an
            // expectation per member instead of this all-or-none check.
            for (const auto& member : {e.point_1_x, e.point_1_y, e.point_2_x, e.point_2_y, e.measuring_axis,
                                       e.direction, e.measuring_height, e.setup_clearance, e.clearance_height,
                                       e.rise_between}) {
                if (row.count == 0) {
                    EXPECT_FALSE(member);
                } else {
                    // Must stop here when the member is empty, because the next line reads its id.
                    ASSERT_TRUE(member);
                    // Looks the parameter up again by the member's own id, so the member has to be
                    // the very entry that stands in the list.
                    EXPECT_EQ(member, probing::heidenhain_detail::bind(*cycle, member->id));
                }
            }
        }
    }
}

TEST(HeidenhainFrame, CreateInstanceKeepsCountAndDialectOnly)
{
    const auto prototype = heidenhain::make_cycle_tch_probe_400(11, true);
    // Fills the prototype first; otherwise an empty list in the new instance would prove nothing.
    prototype->build_parameters({}, {}, 0);
    const auto copy = prototype->create_instance();
    // Points into the object that copy owns, so copy has to outlive its use.
    const auto* typed = dynamic_cast<heidenhain::Cycle_TCH_PROBE_400*>(copy.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->parameter_count, 11u);
    EXPECT_TRUE(typed->iso_dialect);
    EXPECT_EQ(copy->display_name(), L"G400 BASIC ROTATION");
    EXPECT_TRUE(copy->parameters.empty());
    EXPECT_FALSE(typed->edge.point_1_x);
    copy->build_parameters({}, {}, 0);
    // The full list for 400 has 12 entries, so 11 shows that the new instance cuts by the count it
    // took over.
    EXPECT_EQ(copy->parameters.size(), 11u);
}

// Minimal cycle with only Q381 to Q384, whose geometry hook does nothing but pass on to
// follow_top_point.
class fixture_cycle : public probe_cycle {
public:
    bool build_parameters(const probing::cnc_definition_ptr&, const probing::extension_ptr&, int) override
    {
        probing::heidenhain_detail::append_cut_list(*this, count,
                                                    {{381, &heidenhain::make_parameter_q381, L""},
                                                     {382, &heidenhain::make_parameter_q382, L""},
                                                     {383, &heidenhain::make_parameter_q383, L""},
                                                     {384, &heidenhain::make_parameter_q384, L""}});
        using probing::heidenhain_detail::bind;
        // Binding comes after the list is built, since bind searches the cycle's parameters. An id
        // that the count cut off leaves its member empty.
        top = {bind(*this, 381), bind(*this, 382), bind(*this, 383), bind(*this, 384)};
        return true;
    }
    void on_meas_top_geometry_updated(bool picked) override
    {
        probing::heidenhain_detail::follow_top_point(*this, top, picked);
    }
    // Four keeps the whole list. A test that wants a shorter one has to change this before
    // build_parameters runs.
    std::uint64_t count = 4;
    probing::heidenhain_detail::top_point_members top;
};

TEST(HeidenhainFrame, TopPointRule)
{
    fixture_cycle cycle;
    cycle.build_parameters({}, {}, 0);
    auto point = probing::geometry::make_point();
    point->set_actual({1, 2, 3});
    // Set after the actual position, this replaces x alone: the point now reads 4, 2, 3, which
    // lets the checks below tell the two sources apart.
    point->set_x(4.0);
    cycle.meas_top_geometry = point;
    // Starts from 0, so that a later 1 can only come from the hook.
    cycle.top.probe_in_tool_axis->set_value(0);

    // Without a pick, the coordinates are still copied but the switch Q381 keeps its value.
    cycle.on_meas_top_geometry_updated(false);
    EXPECT_EQ(cycle.top.probe_in_tool_axis->value.to_int(), 0);
    EXPECT_DOUBLE_EQ(cycle.top.first->value.to_double(), 4.0);
    EXPECT_DOUBLE_EQ(cycle.top.second->value.to_double(), 2.0);
    EXPECT_DOUBLE_EQ(cycle.top.third->value.to_double(), 3.0);

    // A picked point also turns the switch on.
    cycle.on_meas_top_geometry_updated(true);
    EXPECT_EQ(cycle.top.probe_in_tool_axis->value.to_int(), 1);

    fixture_cycle other;
    other.build_parameters({}, {}, 0);
    // A circle is not a point, so even a pick must leave both the switch and the coordinates as
    // they were built.
    other.meas_top_geometry = std::make_shared<probing::geometry::circle>();
    const std::vector<utility::variant> before = {other.top.first->value, other.top.second->value};
    other.on_meas_top_geometry_updated(true);
    EXPECT_EQ(other.top.probe_in_tool_axis->value, utility::variant(0));
    EXPECT_EQ(other.top.first->value, before[0]);

    fixture_cycle cut;
    // Cuts all four parameters, so every member in top is empty when the hook runs with a valid
    // point.
    cut.count = 0;
    cut.build_parameters({}, {}, 0);
    cut.meas_top_geometry = point;
    cut.on_meas_top_geometry_updated(true);  // no member: nothing, no fault
    EXPECT_TRUE(cut.parameters.empty());
}

}  // namespace heidenhain_frame_test
