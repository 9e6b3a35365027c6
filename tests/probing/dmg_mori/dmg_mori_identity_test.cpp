/*
 * Pins the lookups that the package relies on: composing a cycle key, turning a key into its
 * number, and deriving the dialect from the controller. The tests share no state, and failed
 * lookups are expected to answer -1 rather than throw.
 */
#include "dmg_mori_fixture.h"

#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/makino.h"
#include "probing/extensions/dmg_mori/extension.h"
#include "probing/extensions/dmg_mori/identity.h"

#include <gtest/gtest.h>

namespace dmg_mori_identity_test {

using namespace probing::third_party::dmg_mori;

// The key is the dmg_mori_ prefix, the stem, an underscore and the category's own key, which is
// the form that the id table below expects.
TEST(DmgMoriIdentity, KeysJoinStemAndCategory)
{
    EXPECT_EQ(cycle_type_key(L"width_inside", CycleCategory::datum()), L"dmg_mori_width_inside_datum");
    EXPECT_EQ(cycle_type_key(L"point", CycleCategory::inspection()), L"dmg_mori_point_inspection");
}

// Twenty keys have a number, and the last three rows must miss: an upper-case spelling, the
// kinematic cycle's key and the empty key. Inspection numbers lie ten above their alignment or
// datum partner, as 10001 and 10011 show.
TEST(DmgMoriIdentity, TableOfTwentyIdsIsCaseSensitive)
{
    const struct {
        const wchar_t* key;
        int id;
    } rows[] = {
        {L"dmg_mori_angle_two_points_alignment", 10001},        {L"dmg_mori_width_inside_datum", 10002},
        {L"dmg_mori_width_outside_datum", 10003},               {L"dmg_mori_rectangle_inside_datum", 10004},
        {L"dmg_mori_rectangle_outside_datum", 10005},           {L"dmg_mori_diameter_inside_datum", 10006},
        {L"dmg_mori_diameter_outside_datum", 10007},            {L"dmg_mori_circle_segment_inside_datum", 10008},
        {L"dmg_mori_circle_segment_outside_datum", 10009},      {L"dmg_mori_point_datum", 10010},
        {L"dmg_mori_angle_two_points_inspection", 10011},       {L"dmg_mori_width_inside_inspection", 10012},
        {L"dmg_mori_width_outside_inspection", 10013},          {L"dmg_mori_rectangle_inside_inspection", 10014},
        {L"dmg_mori_rectangle_outside_inspection", 10015},      {L"dmg_mori_diameter_inside_inspection", 10016},
        {L"dmg_mori_diameter_outside_inspection", 10017},       {L"dmg_mori_circle_segment_inside_inspection", 10018},
        {L"dmg_mori_circle_segment_outside_inspection", 10019}, {L"dmg_mori_point_inspection", 10020},
        {L"DMG_MORI_WIDTH_INSIDE_DATUM", -1},                   {L"dmg_mori_cycl_def_393", -1},
        {L"", -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(cycle_type_id(row.key), row.id) << std::wstring(row.key);
}

// The two lookups do not overlap: a datum key misses here, just as the kinematic key misses in the
// general table. Case counts here too.
TEST(DmgMoriIdentity, KinematicCycleHasItsOwnLookup)
{
    EXPECT_EQ(hh_cycle_type_id(L"dmg_mori_cycl_def_393"), 11001);
    EXPECT_EQ(hh_cycle_type_id(L"DMG_MORI_CYCL_DEF_393"), -1);
    EXPECT_EQ(hh_cycle_type_id(L"dmg_mori_point_datum"), -1);
    const CycleCategory category = kinematic_calibration_category();
    EXPECT_EQ(category.key, L"kinematic_calibration");
    EXPECT_EQ(category.text, L"Kinematic Calibration");
    EXPECT_EQ(category.picture, -1);
    EXPECT_EQ(category.orientation_text, L"");
    EXPECT_EQ(category.orientation, 2);
}

// The whole id is compared after lower-casing, not a prefix of it: FANUC gives 0, but
// fanuc_dmg_mori gives -1.
TEST(DmgMoriIdentity, DialectByLowerCasedControllerId)
{
    using namespace probing::cnc_definition;
    const struct {
        std::shared_ptr<base> controller;
        const wchar_t* id;  // null keeps the controller's own
        int dialect;
    } rows[] = {
        {std::make_shared<fanuc>(), nullptr, 0},      {std::make_shared<fanuc>(), L"FANUC", 0},
        {std::make_shared<heidenhain>(), nullptr, 1}, {std::make_shared<heidenhain>(), L"HeidenHain", 1},
        {std::make_shared<makino>(), nullptr, -1},    {std::make_shared<fanuc>(), L"fanuc_dmg_mori", -1},
    };
    for (const auto& row : rows) {
        // Each row owns its controller, so overwriting the id cannot affect another row.
        if (row.id)
            row.controller->id = row.id;
        // The controller is assigned directly and initialise is not called, so the dialect has to
        // come from the controller alone.
        auto package = std::make_shared<extension>();
        package->cnc_definition_ = row.controller;
        EXPECT_EQ(package->dialect(), row.dialect) << row.controller->id;
    }
    // A package without a controller answers like one with an unknown controller.
    EXPECT_EQ(extension().dialect(), -1);
}

}  // namespace dmg_mori_identity_test
