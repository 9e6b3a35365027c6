/*
 * Pins how the Blum extension recognises its surroundings: which controller kind a package belongs
 * to, which macro version the settings ask for, and which number a cycle key stands for. Text from
 * outside goes in and a small integer comes out, with -1 for an unknown controller or key and 0
 * for another macro version. The remaining tests cover the building of cycle keys and the makers
 * of single measurement results.
 */
#include "tests/probing/blum/blum_fixture.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/extensions/blum/identity.h"

#include <gtest/gtest.h>

namespace blum_test {
namespace {

using namespace probing::third_party::blum;

class BlumIdentity : public BlumFixture {};

TEST_F(BlumIdentity, ControllerKindComparesTheLowerCasedIdWhole)
{
    extension package;
    for (const kind_row& row : supported_controllers()) {
        // The package does not keep its controller alive, so this local must own it until
        // controller_kind has read the id.
        const auto controller = row.make();
        package.cnc_definition_ = controller;
        EXPECT_EQ(controller_kind(package), row.kind) << utility::to_utf8(controller->id);
    }
    const auto controller = std::make_shared<probing::cnc_definition::fanuc>();
    package.cnc_definition_ = controller;
    // Case is ignored, but these rows only ask for some supported kind, not for which one.
    for (const wchar_t* id : {L"FANUC", L"Okuma", L"HAAS"}) {
        controller->id = id;
        EXPECT_NE(controller_kind(package), -1) << utility::to_utf8(id);
    }
    // Neither a prefix nor a trailing blank is enough: "fanuc_blum" and "fanuc " are both refused.
    for (const wchar_t* id : {L"fanuc_blum", L"fanuc ", L"doosan", L"mazak", L"heidenhain", L""}) {
        controller->id = id;
        EXPECT_EQ(controller_kind(package), -1) << utility::to_utf8(id);
    }

    package.cnc_definition_ = std::make_shared<probing::cnc_definition::heidenhain>();  // expires at once
    EXPECT_EQ(controller_kind(package), -1);
    package.cnc_definition_.reset();
    EXPECT_EQ(controller_kind(package), -1);
}

TEST_F(BlumIdentity, MacroVersionIs2008OnlyForExactlyThatTextAndIsReadOnEveryCall)
{
    const struct {
        const wchar_t* text;
        int version;
    } rows[] = {{L"2008", 2008}, {L"2009", 0}, {L"", 0}, {L" 2008", 0}, {L"2008 ", 0}, {L"V2008", 0}};
    // The row with 2008 comes first, so a version remembered from the first call would fail on the
    // next row, which expects 0.
    for (const auto& row : rows) {
        settings().post.macro_version = row.text;
        EXPECT_EQ(macro_version(), row.version) << utility::to_utf8(row.text);
    }
}

TEST_F(BlumIdentity, NineteenKeysHaveTheirNumbersAndEverythingElseIsMinusOne)
{
    // Datum and inspection of one shape lie 11 apart, as 10002 and 10013 for the point. The
    // numbers have gaps, such as 10007 and 10008, so an id can't be derived from the position in
    // the list.
    const std::pair<const wchar_t*, int> rows[] = {
        {L"blum_angle_alignment", 10001},
        {L"blum_point_datum", 10002},
        {L"blum_corner_datum", 10003},
        {L"blum_corner_3d_datum", 10004},
        {L"blum_width_inside_datum", 10005},
        {L"blum_width_outside_datum", 10006},
        {L"blum_diameter_inside_datum", 10009},
        {L"blum_diameter_outside_datum", 10010},
        {L"blum_circle_segment_inside_datum", 10011},
        {L"blum_circle_segment_outside_datum", 10012},
        {L"blum_point_inspection", 10013},
        {L"blum_corner_inspection", 10014},
        {L"blum_corner_3d_inspection", 10015},
        {L"blum_width_inside_inspection", 10016},
        {L"blum_width_outside_inspection", 10017},
        {L"blum_diameter_inside_inspection", 10020},
        {L"blum_diameter_outside_inspection", 10021},
        {L"blum_circle_segment_inside_inspection", 10022},
        {L"blum_circle_segment_outside_inspection", 10023},
    };
    for (const auto& [key, id] : rows)
        EXPECT_EQ(cycle_type_id(key), id) << utility::to_utf8(key);
    // Unlike the controller id, a key is compared with its case. The angle exists as alignment
    // only, so its datum key is unknown too.
    for (const wchar_t* key : {L"BLUM_POINT_DATUM", L"blum_point_datum ", L"blum_angle_datum", L"blum_point", L""})
        EXPECT_EQ(cycle_type_id(key), -1) << utility::to_utf8(key);
}

TEST_F(BlumIdentity, CycleKeyJoinsStemAndCategoryKey)
{
    EXPECT_EQ(cycle_type_key(L"width_inside", CycleCategory::inspection()), L"blum_width_inside_inspection");
    EXPECT_EQ(cycle_type_key(L"angle", CycleCategory::alignment()), L"blum_angle_alignment");
    EXPECT_EQ(cycle_type_key(L"corner_3d", CycleCategory::datum()), L"blum_corner_3d_datum");
}

TEST_F(BlumIdentity, ResultMakersGiveFreshOptionalResults)
{
    using maker = std::shared_ptr<probing::measurement_result> (*)();
    const struct {
        maker make;
        int id;
        const wchar_t* key;
        const wchar_t* label;
    } rows[] = {{make_result_center_y_deviation, 8, L"center_y_deviation", L"Deviation: Center Y-Axis"},
                {make_result_diameter_setpoint, 12, L"diameter_setpoint", L"Nominal: Diameter"},
                {make_result_diameter_actual, 13, L"diameter_actual", L"Actual: Diameter"},
                {make_result_diameter_deviation, 14, L"diameter_deviation", L"Deviation: Diameter"}};
    for (const auto& row : rows) {
        const auto result = row.make();
        EXPECT_EQ(result->result_id, row.id);
        EXPECT_EQ(result->key, row.key);
        EXPECT_EQ(result->label, row.label);
        EXPECT_TRUE(result->optional);
        EXPECT_FALSE(result->enabled);
        EXPECT_EQ(result->value, variant(-1));
        // A second call must give another object, so that enabling a result in one cycle leaves
        // the others alone.
        EXPECT_NE(row.make(), result);
    }
}

}  // namespace
}  // namespace blum_test
