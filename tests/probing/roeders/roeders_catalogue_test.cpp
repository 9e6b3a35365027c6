/*
 * Pins the numbering and identity of the Roeders cycle types, then the text of the G0 line used
 * for rapid moves. The key test works on the lookup functions alone, while the identity tests take
 * their expectations from one shared table, class_rows(), and make cycles through its factory
 * functions. Numbers run in steps of three per name, one for each category, so the order
 * alignment, inspection, datum must be the same in the key loop, in the category array and in the
 * table's first numbers.
 */
#include "tests/probing/roeders/roeders_fixture.h"

#include <functional>

namespace roeders_catalogue_test {

using namespace roeders_test;

TEST(RoedersCycleKeys, TheTableHoldsThirtySixKeysInItsOrder)
{
    // The position in this list fixes the number: SCOUTSIDE has index 6, so its alignment key is
    // 45001 + 6 * 3 = 45019. A name inserted before the end would move the numbers of those after
    // it.
    const wchar_t* const names[] = {L"SPOINT",    L"SLINE",         L"POINT3D",     L"SPLANE",
                                    L"SCDRILL",   L"SCINSIDE",      L"SCOUTSIDE",   L"SRAWBLOCK",
                                    L"SCTDRILLS", L"SDRILL_CENTER", L"SDRILL_TURN", L"SPIN"};
    int number = 45001;
    for (const wchar_t* name : names)
        for (const wchar_t* category : {L"alignment", L"inspection", L"datum"})
            EXPECT_EQ(roeders::cycle_type_id(std::wstring(L"ROEDERS_") + name + L"_" + category), number++) << name;
    // The lookup is exact: another letter case, a name outside the list (SDRILL), a category
    // outside the three or an empty key gives -1.
    const std::vector<std::pair<std::wstring, int>> others = {
        {L"ROEDERS_SDRILL_CENTER_datum", 45030}, {L"ROEDERS_SCOUTSIDE_alignment", 45019},
        {L"ROEDERS_SCOUTSIDE_inspection", 45020}, {L"roeders_spoint_alignment", -1},
        {L"ROEDERS_SPOINT_Alignment", -1},       {L"ROEDERS_SDRILL_datum", -1},
        {L"ROEDERS_SPOINT_none", -1},            {L"", -1}};
    for (const auto& [key, id] : others)
        EXPECT_EQ(roeders::cycle_type_id(key), id) << key;
    EXPECT_EQ(roeders::cycle_type_key(L"SPIN", CycleCategory::datum()), L"ROEDERS_SPIN_datum");
}

// Expected identity of one cycle class. The factory sits in a std::function that returns the base
// pointer, so factories of different cycle types fit into one table.
struct class_row {
    std::function<std::shared_ptr<probing::probe_cycle>(const CycleCategory&)> make;
    const wchar_t* name;
    probing::measure_type strategy;
    const wchar_t* strategy_key;
    const wchar_t* image;
    int icon;
    int first_number;  // alignment; inspection and datum follow
};

// SCOUTSIDE, SDRILL_CENTER and SDRILL_TURN have a number but no row here, so first_number jumps
// from 45016 to 45022 and from 45025 to 45034. POINT3D shares the image and icon of SPOINT.
const std::vector<class_row>& class_rows()
{
    using probing::measure_type;
    static const std::vector<class_row> rows = {
        {Roeders::make_cycle_probe_spoint, L"SPOINT", measure_type::point_one_axis, L"point_one_axis",
         L"IDB_TCH_PROBE_SPOINT", 1972, 45001},
        {Roeders::make_cycle_probe_sline, L"SLINE", measure_type::edge_one_axis, L"edge_one_axis",
         L"IDB_TCH_PROBE_SLINE", 1974, 45004},
        {Roeders::make_cycle_probe_point3d, L"POINT3D", measure_type::point_3d, L"point_3d", L"IDB_TCH_PROBE_SPOINT",
         1972, 45007},
        {Roeders::make_cycle_probe_splane, L"SPLANE", measure_type::plane_3_points, L"plane_3_points",
         L"IDB_TCH_PROBE_SPLANE", 1970, 45010},
        {Roeders::make_cycle_probe_sdrill, L"SCDRILL", measure_type::circle_id, L"circle_id",
         L"IDB_TCH_PROBE_SCDRILL", 2003, 45013},
        {Roeders::make_cycle_probe_scinside, L"SCINSIDE", measure_type::ridge_id, L"ridge_id",
         L"IDB_TCH_PROBE_SCINSIDE", 1985, 45016},
        {Roeders::make_cycle_probe_srawblock, L"SRAWBLOCK", measure_type::rectangle_od, L"rectangle_od",
         L"IDB_TCH_PROBE_SRAWBLOCK", 2014, 45022},
        {Roeders::make_cycle_probe_sctdrills, L"SCTDRILLS", measure_type::circle_pair_id, L"circle_pair_id",
         L"IDB_TCH_PROBE_SCTDRILLS", 2019, 45025},
        {Roeders::make_cycle_probe_spin, L"SPIN", measure_type::circle_od, L"circle_od", L"IDB_TCH_PROBE_SPIN", 2005,
         45034},
    };
    return rows;
}

TEST(RoedersCycleIdentity, EachClassInEachCategory)
{
    const CycleCategory categories[] = {CycleCategory::alignment(), CycleCategory::inspection(),
                                        CycleCategory::datum()};
    for (const class_row& row : class_rows()) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(std::wstring(row.name) + L" " + categories[c].key);
            const auto cycle = row.make(categories[c]);
            EXPECT_EQ(cycle->id, std::wstring(L"ROEDERS_") + row.name + L"_" + categories[c].key);
            // The category's index is its offset: SPLANE starts at 45010, so its datum cycle is
            // 45012.
            EXPECT_EQ(cycle->number, row.first_number + c);
            EXPECT_EQ(cycle->full_name(), row.name);
            EXPECT_EQ(cycle->display_name(), row.name);
            EXPECT_EQ(cycle->category.key, categories[c].key);
            EXPECT_EQ(cycle->category.text, categories[c].text);
            EXPECT_EQ(cycle->category.picture, categories[c].picture);
            EXPECT_EQ(cycle->strategy().first, row.strategy);
            EXPECT_EQ(cycle->strategy().second, row.strategy_key);
            EXPECT_EQ(cycle->help_image, row.image);
            EXPECT_EQ(cycle->picture_id(), row.icon);
        }
    }
}

TEST(RoedersCycleIdentity, AClonedPrototypeIsAFreshCycleOfItsClassAndCategory)
{
    for (const class_row& row : class_rows()) {
        SCOPED_TRACE(row.name);
        const auto prototype = row.make(CycleCategory::inspection());
        prototype->build_parameters({}, {}, 0);
        // A value other than the default exposes a clone that shares or copies the prototype's
        // parameters: it would show 12.5 below instead of 0.
        prototype->parameters.front()->set_value(utility::variant(12.5));
        const auto clone = prototype->create_instance();
        ASSERT_TRUE(clone);
        // typeid of a reference to a polymorphic object gives the dynamic type, so this compares
        // the cycle classes and not the common base.
        const auto& made = *clone;
        const auto& original = *prototype;
        EXPECT_EQ(typeid(made), typeid(original));
        EXPECT_EQ(clone->number, row.first_number + 1);
        EXPECT_EQ(clone->category.text, L"Workpiece Inspection");
        // A clone starts without parameters, even from a built prototype; it needs its own
        // build_parameters() call before use.
        EXPECT_TRUE(clone->parameters.empty());
        clone->build_parameters({}, {}, 0);
        ASSERT_EQ(clone->parameters.size(), prototype->parameters.size());
        EXPECT_EQ(clone->parameters.front()->value, utility::variant(0.0));
        EXPECT_NE(clone->parameters.front(), prototype->parameters.front());
    }
}

TEST_F(RoedersOutput, RapidPositioningWritesItsPresentWordsOnly)
{
    // An argument of {} leaves its word out. The third call has no words and writes no line, so
    // four calls give three lines. Coordinates get three decimals and the feedrate two, after the
    // fixture's number formats.
    roeders::write_rapid_positioning(writer_, 10.0, -2.5, 53.0, {});
    roeders::write_rapid_positioning(writer_, {}, {}, 3.25, {});
    roeders::write_rapid_positioning(writer_, {}, {}, {}, {});
    roeders::write_rapid_positioning(writer_, {}, 1.0, {}, 250.0);
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"G0,X10.000,Y-2.500,Z53.000", "G0,Z3.250",
                                                           "G0,Y1.000,F250.00"}));
    // No sequence number before "G0".
    EXPECT_TRUE(records_starting("9200").empty());
}

}  // namespace roeders_catalogue_test
