#include "doubles/definition_doubles.h"
#include "tests/probing/settings_for.h"
#include "renishaw_fixture.h"

#include "app/settings.h"
#include "app/translator.h"
#include "probing/registry.h"
#include "probing/extensions/renishaw/extension.h"

#include <win32_standin.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace renishaw_catalogue_test {

using namespace probing;
using controller_ptr = std::shared_ptr<cnc_definition::base>;
using prototype_list = probing_extension::prototype_list;

// One expected row of a prototype list. The tables are compared by position, so a row moved within
// its table fails the test just as a changed text does. The pointers refer to string literals,
// which live as long as the program, so rows can be copied freely.
struct expected_prototype {
    // The key that create_cycle takes. It is unique within a list but not across lists:
    // renishaw_angled_surface_point_inspection stands in both the cycle table and the surface
    // table.
    const wchar_t* id;
    // Neither unique nor ascending. Two angled width inspections and the point calibration share
    // -1, and the detection rows run 20049, 20054, 20055, 20050. Do not sort or look up rows by
    // it.
    int number;
    // Ends with the macro program in brackets, so the same measurement differs by category: Width
    // Inside shows O9812 as an inspection and O9810 as a detection.
    const wchar_t* display_name;
    // Category text, a colon and a short name without the program number. It can be ambiguous:
    // 20001 and 20002 both read "Alignment: Angle measurement", and just the id and the display
    // name tell them apart.
    const wchar_t* full_name;
    // The strategy key. expect_list also derives the expected measure type from it, so the table
    // needs no separate column for that type.
    const wchar_t* strategy;
};

// The cycle-probing list of a fanuc control with English texts, in order.
const expected_prototype fanuc_cycles[] = {
    {L"renishaw_angle_alignment", 20001, L"Angle measurement in the X/Y plane A-D (O9843)",
     L"Alignment: Angle measurement", L"edge_one_axis"},
    {L"renishaw_angle_PK_alignment", 20002, L"Angle measurement in the X/Y plane K (O9818)",
     L"Alignment: Angle measurement", L"edge_one_axis"},
    {L"renishaw_4th_axis_x_alignment", 20003, L"4th axis X measurement (O9818)", L"Alignment: 4th axis X measurement",
     L"edge_one_axis"},
    {L"renishaw_4th_axis_y_alignment", 20004, L"4th axis Y measurement (O9818)", L"Alignment: 4th axis Y measurement",
     L"edge_one_axis"},
    {L"renishaw_two_points_alignment", 20005, L"Two Points One Axis (O9811)", L"Alignment: Two Points One Axis",
     L"edge_one_axis"},
    {L"renishaw_width_inside_datum", 20006, L"Width Inside (O9812)", L"Work offset: Width Inside", L"ridge_id"},
    {L"renishaw_width_outside_datum", 20007, L"Width Outside (O9812)", L"Work offset: Width Outside", L"ridge_od"},
    {L"renishaw_angled_width_inside_datum", 20008, L"Angled Width Inside (O9822)", L"Work offset: Angled Width Inside",
     L"ridge_id_at_angle"},
    {L"renishaw_angled_width_outside_datum", 20009, L"Angled Width Outside (O9822)",
     L"Work offset: Angled Width Outside", L"ridge_od_at_angle"},
    {L"renishaw_rectangle_inside_datum", 20010, L"Rectangle Inside (O9812)", L"Work offset: Rectangle Inside",
     L"rectangle_id"},
    {L"renishaw_rectangle_outside_datum", 20011, L"Rectangle Outside (O9812)", L"Work offset: Rectangle Outside",
     L"rectangle_od"},
    {L"renishaw_rectangle_5_point_inside_datum", 20012, L"Rectangle 5 Point Inside (O9817)",
     L"Work offset: Rectangle 5 Point Inside", L"rectangle_id"},
    {L"renishaw_rectangle_5_point_outside_datum", 20013, L"Rectangle 5 Point Outside (O9817)",
     L"Work offset: Rectangle 5 Point Outside", L"rectangle_od"},
    {L"renishaw_diameter_inside_datum", 20014, L"Diameter Inside 4-Points (O9814)",
     L"Work offset: Diameter Inside 4-Points", L"circle_id"},
    {L"renishaw_diameter_outside_datum", 20015, L"Diameter Outside 4-Points (O9814)",
     L"Work offset: Diameter Outside 4-Points", L"circle_od"},
    {L"renishaw_circle_segment_inside_datum", 20016, L"Diameter Inside 3-Points (O9823)",
     L"Work offset: Diameter Inside 3-Points", L"circle_id"},
    {L"renishaw_circle_segment_outside_datum", 20017, L"Diameter Outside 3-Points (O9823)",
     L"Work offset: Diameter Outside 3-Points", L"circle_od"},
    {L"renishaw_corner_inside_datum", 20018, L"Corner Inside (O9815)", L"Work offset: Corner Inside", L"corner_id"},
    {L"renishaw_corner_outside_datum", 20019, L"Corner Outside (O9816)", L"Work offset: Corner Outside", L"corner_od"},
    {L"renishaw_point_datum", 20020, L"Point One Axis (O9811)", L"Work offset: Point One Axis", L"point_one_axis"},
    {L"renishaw_point_at_angle_datum", 20021, L"Point At Angle (O9821)", L"Work offset: Point At Angle",
     L"point_one_axis"},
    {L"renishaw_angle_inspection", 20024, L"Angle measurement in the X/Y plane A-D (O9843)",
     L"Measurement: Angle measurement", L"edge_one_axis"},
    {L"renishaw_angle_PK_inspection", 20025, L"Angle measurement in the X/Y plane K (O9818)",
     L"Measurement: Angle measurement", L"edge_one_axis"},
    {L"renishaw_4th_axis_x_inspection", 20026, L"4th axis X measurement (O9818)",
     L"Measurement: 4th axis X measurement", L"edge_one_axis"},
    {L"renishaw_4th_axis_y_inspection", 20027, L"4th axis Y measurement (O9818)",
     L"Measurement: 4th axis Y measurement", L"edge_one_axis"},
    {L"renishaw_width_inside_inspection", 20028, L"Width Inside (O9812)", L"Measurement: Width Inside", L"ridge_id"},
    {L"renishaw_width_outside_inspection", 20029, L"Width Outside (O9812)", L"Measurement: Width Outside", L"ridge_od"},
    {L"renishaw_angled_width_inside_inspection", -1, L"Angled Width Inside (O9822)",
     L"Measurement: Angled Width Inside", L"ridge_id_at_angle"},
    {L"renishaw_angled_width_outside_inspection", -1, L"Angled Width Outside (O9822)",
     L"Measurement: Angled Width Outside", L"ridge_od_at_angle"},
    {L"renishaw_rectangle_inside_inspection", 20030, L"Rectangle Inside (O9812)", L"Measurement: Rectangle Inside",
     L"rectangle_id"},
    {L"renishaw_rectangle_outside_inspection", 20031, L"Rectangle Outside (O9812)", L"Measurement: Rectangle Outside",
     L"rectangle_od"},
    {L"renishaw_rectangle_5_point_inside_inspection", 20032, L"Rectangle 5 Point Inside (O9817)",
     L"Measurement: Rectangle 5 Point Inside", L"rectangle_id"},
    {L"renishaw_rectangle_5_point_outside_inspection", 20033, L"Rectangle 5 Point Outside (O9817)",
     L"Measurement: Rectangle 5 Point Outside", L"rectangle_od"},
    {L"renishaw_diameter_inside_inspection", 20034, L"Diameter Inside 4-Points (O9814)",
     L"Measurement: Diameter Inside 4-Points", L"circle_id"},
    {L"renishaw_diameter_outside_inspection", 20035, L"Diameter Outside 4-Points (O9814)",
     L"Measurement: Diameter Outside 4-Points", L"circle_od"},
    {L"renishaw_circle_segment_inside_inspection", 20036, L"Diameter Inside 3-Points (O9823)",
     L"Measurement: Diameter Inside 3-Points", L"circle_id"},
    {L"renishaw_circle_segment_outside_inspection", 20037, L"Diameter Outside 3-Points (O9823)",
     L"Measurement: Diameter Outside 3-Points", L"circle_od"},
    {L"renishaw_corner_inside_inspection", 20038, L"Corner Inside (O9815)", L"Measurement: Corner Inside",
     L"corner_id"},
    {L"renishaw_corner_outside_inspection", 20039, L"Corner Outside (O9816)", L"Measurement: Corner Outside",
     L"corner_od"},
    {L"renishaw_point_inspection", 20040, L"Point One Axis (O9811)", L"Measurement: Point One Axis", L"point_one_axis"},
    {L"renishaw_point_at_angle_inspection", 20041, L"Point At Angle (O9821)", L"Measurement: Point At Angle",
     L"point_one_axis"},
    {L"renishaw_two_points_inspection", 20042, L"Two Points One Axis (O9811)", L"Measurement: Two Points One Axis",
     L"edge_one_axis"},
    {L"renishaw_pcd_inside_inspection", 20043, L"PCD Bore (O9819)", L"Measurement: PCD Bore", L"pcd_id"},
    {L"renishaw_pcd_outside_inspection", 20044, L"PCD Boss (O9819)", L"Measurement: PCD Boss", L"pcd_od"},
    {L"renishaw_angled_surface_point_inspection", 20064, L"Angled surface point (O9821)",
     L"Measurement: Angled surface point", L"point_3d"},
    {L"renishaw_contour_detection", 20045, L"Contour (O9810)", L"Probe Detection: Contour", L"contour"},
    {L"renishaw_width_inside_detection", 20046, L"Width Inside (O9810)", L"Probe Detection: Width Inside", L"ridge_id"},
    {L"renishaw_width_outside_detection", 20047, L"Width Outside (O9810)", L"Probe Detection: Width Outside",
     L"ridge_od"},
    {L"renishaw_angled_width_inside_detection", 20048, L"Angled Width Inside (O9810)",
     L"Probe Detection: Angled Width Inside", L"ridge_id_at_angle"},
    {L"renishaw_angled_width_outside_detection", 20049, L"Angled Width Outside (O9810)",
     L"Probe Detection: Angled Width Outside", L"ridge_od_at_angle"},
    {L"renishaw_diameter_inside_detection", 20054, L"Diameter Inside 4-Points (O9810)",
     L"Probe Detection: Diameter Inside 4-Points", L"circle_id"},
    {L"renishaw_diameter_outside_detection", 20055, L"Diameter Outside 4-Points (O9810)",
     L"Probe Detection: Diameter Outside 4-Points", L"circle_od"},
    {L"renishaw_circle_segment_inside_detection", 20050, L"Diameter Inside 3-Points (O9810)",
     L"Probe Detection: Diameter Inside 3-Points", L"circle_id"},
    {L"renishaw_circle_segment_outside_detection", 20051, L"Diameter Outside 3-Points (O9810)",
     L"Probe Detection: Diameter Outside 3-Points", L"circle_od"},
    {L"renishaw_point_detection", 20052, L"Point One Axis (O9810)", L"Probe Detection: Point One Axis",
     L"point_one_axis"},
    {L"renishaw_point_at_angle_detection", 20053, L"Point At Angle (O9810)", L"Probe Detection: Point At Angle",
     L"point_one_axis"},
};

// Surface cycles are a separate list with some overlap. The first row has the same display and
// full name as renishaw_point_inspection but its own id, number and strategy (surface_point
// instead of point_one_axis). The second row repeats the one in the cycle table, number 20064
// included.
const expected_prototype fanuc_surface_cycles[] = {
    {L"renishaw_surface_point_inspection", 20063, L"Point One Axis (O9811)", L"Measurement: Point One Axis",
     L"surface_point"},
    {L"renishaw_angled_surface_point_inspection", 20064, L"Angled surface point (O9821)",
     L"Measurement: Angled surface point", L"point_3d"},
};

// The inside variant comes before the outside one although its number is higher, for example 20057
// before 20056. The spacing inside the brackets differs between rows ("O9801K=1", "O9801 K=2") and
// is compared exactly, so keep it when editing.
const expected_prototype fanuc_calibration_cycles[] = {
    {L"renishaw_point_calibration", -1, L"Calibrating the probe's length (O9801K=1)",
     L"Probe Calibration: Calibrating the probe's length", L"point_one_axis"},
    {L"renishaw_diameter_offset_inside_calibration", 20057,
     L"Calibrating the stylus X and Y offsets inside (O9801 K=2)",
     L"Probe Calibration: Calibrating the stylus X and Y offsets inside", L"circle_id"},
    {L"renishaw_diameter_offset_outside_calibration", 20056,
     L"Calibrating the stylus X and Y offsets outside (O9801 K=2)",
     L"Probe Calibration: Calibrating the stylus X and Y offsets outside", L"circle_od"},
    {L"renishaw_diameter_radius_inside_calibration", 20059, L"Calibrating the stylus ball radius inside (O9801K=3)",
     L"Probe Calibration: Calibrating the stylus ball radius inside", L"circle_id"},
    {L"renishaw_diameter_radius_outside_calibration", 20058, L"Calibrating the stylus ball radius outside (O9801K=3)",
     L"Probe Calibration: Calibrating the stylus ball radius outside", L"circle_od"},
    {L"renishaw_diameter_vector_inside_calibration", 20061,
     L"Calibrating the vector stylus ball radius inside (O9801K=4)",
     L"Probe Calibration: Calibrating the vector stylus ball radius inside", L"circle_id"},
    {L"renishaw_diameter_vector_outside_calibration", 20060,
     L"Calibrating the vector stylus ball radius outside (O9801K=4)",
     L"Probe Calibration: Calibrating the vector stylus ball radius outside", L"circle_od"},
};

// Both rows describe the same measurement and differ in category and program: O9857 for setting,
// O9858 for breakage. Their strategy key is the word "undefined", and it goes through
// measure_type_of_key like the other keys.
const expected_prototype fanuc_tool_setter_cycles[] = {
    {L"renishaw_tool_extended_setting", 20069, L"Automatic length and diameter (O9857)",
     L"Tool Setting: Automatic length and diameter", L"undefined"},
    {L"renishaw_tool_extended_breakage", 20070, L"Automatic length and diameter (O9858)",
     L"Tool Breakage: Automatic length and diameter", L"undefined"},
};

// Reduces a prototype list to its ids in list order, for tests where the order and selection
// matter but the texts do not. The ids are copied, so the result stays valid after a temporary
// controller from attach is gone.
std::vector<std::wstring> ids_of(const prototype_list& list)
{
    std::vector<std::wstring> ids;
    for (const auto& prototype : list)
        ids.push_back(prototype->id);
    return ids;
}

class RenishawCatalogue : public RenishawFixture {
protected:
    // The controller of the control name with its one extension.
    static controller_ptr attach(const std::wstring& control_name)
    {
        // EXPECT is used because the fatal ASSERT macros of gtest need a function returning void.
        // The number of extensions is not checked here: an unsupported control such as mitsubishi
        // comes back with an empty list, so callers that read extensions[0] rely on a supported
        // name.
        controller_ptr controller;
        EXPECT_TRUE(create_cnc_definition(settings_for(control_name), controller)) << control_name;
        return controller;
    }

    // Compares a list with the table range [begin, end) row by row. Being a void helper, a failed
    // ASSERT leaves just this function; the calling test goes on to its next list, so one run can
    // report differences in several lists.
    static void expect_list(const prototype_list& list, const expected_prototype* begin, const expected_prototype* end,
                            const controller_ptr& controller, const extension_ptr& extension)
    {
        // This must stay fatal: the loop indexes the table with positions of the list, and a
        // longer list would read past the end of the table. The pointer difference is signed,
        // hence the cast.
        ASSERT_EQ(list.size(), static_cast<std::size_t>(end - begin));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const expected_prototype& expected = begin[i];
            const probe_cycle& prototype = *list[i];
            // Adds the expected id to each failure message of this pass; without it a wrong number
            // or text would not show which row it belongs to.
            SCOPED_TRACE(expected.id);
            EXPECT_EQ(prototype.id, expected.id);
            EXPECT_EQ(prototype.number, expected.number);
            EXPECT_EQ(prototype.display_name(), expected.display_name);
            EXPECT_EQ(prototype.full_name(), expected.full_name);
            EXPECT_EQ(prototype.strategy().second, expected.strategy);
            // The two halves of the strategy pair must agree: the measure type has to be the one
            // that the key maps to. The casts make both sides compare and print as plain numbers.
            EXPECT_EQ(static_cast<int>(prototype.strategy().first),
                      static_cast<int>(measure_type_of_key(expected.strategy)));
            // Compares identity, not content. A prototype has to point back to this very
            // controller and extension, not to an equal one made elsewhere.
            EXPECT_EQ(prototype.cnc_definition(), controller);
            EXPECT_EQ(prototype.extension(), extension);
        }
    }
};

// The full check for one controller: four lists with 56, 2, 7 and 2 rows, compared on each column
// of the tables. Other controllers are tested by count and id, so a change to texts, numbers or
// strategies shows up here first.
TEST_F(RenishawCatalogue, FanucGetsEveryPrototypeInOrderWithItsIdentity)
{
    const controller_ptr controller = attach(L"fanuc_renishaw");
    ASSERT_EQ(controller->extensions.size(), 1u);
    const extension_ptr extension = controller->extensions[0];
    // The list holds extensions by their base type. The cast proves that the concrete Renishaw
    // class was created, and being fatal it stops the test before the lists of some other
    // extension are compared.
    ASSERT_NE(dynamic_cast<third_party::renishaw::extension*>(extension.get()), nullptr);
    EXPECT_EQ(extension->display_name(), L"Fanuc Renishaw");
    expect_list(extension->cycles(), std::begin(fanuc_cycles), std::end(fanuc_cycles), controller, extension);
    expect_list(extension->surface_cycles(), std::begin(fanuc_surface_cycles), std::end(fanuc_surface_cycles),
                controller, extension);
    expect_list(extension->calibration_cycles(), std::begin(fanuc_calibration_cycles),
                std::end(fanuc_calibration_cycles), controller, extension);
    expect_list(extension->tool_setter_cycles(), std::begin(fanuc_tool_setter_cycles),
                std::end(fanuc_tool_setter_cycles), controller, extension);
    // A supported controller must load silently. An unsupported one writes a trace line, as the
    // mitsubishi test shows.
    EXPECT_TRUE(win32::debug_output().empty());
    EXPECT_TRUE(win32::message_boxes().empty());
}

// Pins the size of the four lists for ten controllers. The counts follow from the fanuc tables: 50
// is 56 less the six angle PK and 5 point rectangle cycles, and 49 also drops the angled surface
// point, which takes the surface count from 2 to 1 as well.
TEST_F(RenishawCatalogue, PrototypeCountsByControllerKind)
{
    const struct {
        const wchar_t* control_name;
        std::size_t cycles, surface, calibration, tool_setter;
    } rows[] = {{L"Brother renishaw", 56, 2, 7, 2},     {L"fanuc_renishaw", 56, 2, 7, 2},
                {L"milltronics_renishaw", 49, 1, 7, 0}, {L"giddingslewis_renishaw", 49, 1, 7, 0},
                {L"hurco_renishaw", 56, 2, 7, 2},       {L"Haas Renishaw", 49, 1, 7, 2},
                {L"mazak_renishaw", 56, 2, 7, 2},       {L"okuma_renishaw", 56, 2, 7, 0},
                {L"doosan_renishaw", 50, 2, 7, 2},      {L"MATSUURA RENISHAW", 56, 2, 7, 2}};
    // The names mix upper and lower case and use spaces as well as underscores; each of them still
    // has to lead to exactly one extension.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control_name);
        const controller_ptr controller = attach(row.control_name);
        ASSERT_EQ(controller->extensions.size(), 1u);
        auto& extension = *controller->extensions[0];
        EXPECT_EQ(extension.cycles().size(), row.cycles);
        EXPECT_EQ(extension.surface_cycles().size(), row.surface);
        EXPECT_EQ(extension.calibration_cycles().size(), row.calibration);
        EXPECT_EQ(extension.tool_setter_cycles().size(), row.tool_setter);
        // The first and last cycle are the same for the ten controllers, because the cycles that
        // some of them leave out lie in the middle of the list.
        EXPECT_EQ(extension.cycles().front()->id, L"renishaw_angle_alignment");
        EXPECT_EQ(extension.cycles().back()->id, L"renishaw_point_at_angle_detection");
        // Loops over pointers to the lists, which avoids copying them. A list with no entries,
        // such as the tool setter list of okuma, simply adds no checks.
        for (auto* list : {&extension.cycles(), &extension.surface_cycles(), &extension.calibration_cycles(),
                           &extension.tool_setter_cycles()})
            for (const auto& prototype : *list) {
                EXPECT_EQ(prototype->cnc_definition(), controller);
                EXPECT_EQ(prototype->extension(), controller->extensions[0]);
            }
    }
}

// Describes the smaller lists by subtraction from the fanuc table, so a cycle added to that table
// is expected on these controllers too unless it is named here.
TEST_F(RenishawCatalogue, TheSmallerControllersLeaveOutTheirMissingPrograms)
{
    // Takes the ids by value and leaves the caller's list untouched, so results can be chained.
    // The remaining ids keep their order. An id that is not in the list is ignored without a
    // message, so a misspelt one shows up later as a list mismatch.
    const auto without = [](std::vector<std::wstring> ids, std::initializer_list<const wchar_t*> left_out) {
        for (const wchar_t* id : left_out)
            std::erase(ids, id);
        return ids;
    };
    std::vector<std::wstring> fanuc_ids;
    for (const auto& row : fanuc_cycles)
        fanuc_ids.push_back(row.id);
    const std::vector<std::wstring> doosan = without(
        fanuc_ids, {L"renishaw_angle_PK_alignment", L"renishaw_angle_PK_inspection",
                    L"renishaw_rectangle_5_point_inside_datum", L"renishaw_rectangle_5_point_outside_datum",
                    L"renishaw_rectangle_5_point_inside_inspection", L"renishaw_rectangle_5_point_outside_inspection"});
    // Built from the doosan list, not the fanuc one, so it lacks seven ids in total: 56 - 6 - 1 =
    // 49.
    const std::vector<std::wstring> haas = without(doosan, {L"renishaw_angled_surface_point_inspection"});

    EXPECT_EQ(ids_of(attach(L"doosan_renishaw")->extensions[0]->cycles()), doosan);
    for (const wchar_t* name : {L"haas_renishaw", L"milltronics_renishaw", L"giddingslewis_renishaw"}) {
        const controller_ptr controller = attach(name);
        EXPECT_EQ(ids_of(controller->extensions[0]->cycles()), haas) << name;
        EXPECT_EQ(ids_of(controller->extensions[0]->surface_cycles()),
                  std::vector<std::wstring>{L"renishaw_surface_point_inspection"})
            << name;
    }
    // Tool setting on Haas uses other cycles than on fanuc: different ids, and program O9853 for
    // both setting and breakage instead of O9857 and O9858.
    const controller_ptr haas_controller = attach(L"haas_renishaw");
    EXPECT_EQ(ids_of(haas_controller->extensions[0]->tool_setter_cycles()),
              (std::vector<std::wstring>{L"renishaw_tool_setting", L"renishaw_tool_breakage"}));
    for (const auto& prototype : haas_controller->extensions[0]->tool_setter_cycles())
        EXPECT_EQ(prototype->display_name(), L"Automatic length and diameter (O9853)");
    EXPECT_EQ(haas_controller->extensions[0]->display_name(), L"Haas Renishaw");
}

// Two ways to be unsupported: a controller whose kind the extension does not handle, and an
// extension that has no controller at all. Both leave a trace line and neither opens a message box
// or throws.
TEST_F(RenishawCatalogue, UnsupportedControllersGetATraceLineAndNoExtension)
{
    const controller_ptr controller = attach(L"mitsubishi_renishaw");
    EXPECT_TRUE(controller->extensions.empty());
    EXPECT_EQ(win32::debug_output(), L"Renishaw - Unsupported cnc definition 'Mitsubishi'\n");
    EXPECT_TRUE(win32::message_boxes().empty());

    // The comparison below is exact, so the line written for mitsubishi has to be gone first.
    win32::clear_debug_output();
    const auto orphan = std::make_shared<third_party::renishaw::extension>();
    // With no controller the name between the quotes is empty, initialise reports failure and the
    // cycle list stays empty.
    EXPECT_FALSE(orphan->initialise());
    EXPECT_TRUE(orphan->cycles().empty());
    EXPECT_EQ(win32::debug_output(), L"Renishaw - Unsupported cnc definition ''\n");
}

// Uses a test double to try ids directly, without control settings. The whole id has to match with
// case ignored: "OKUMA" is accepted, while "fanuc2" is refused although it begins with a supported
// id.
TEST_F(RenishawCatalogue, ControllerIdsOutsideTheBuiltInOnes)
{
    const struct {
        const wchar_t* id;
        bool attached;
    } rows[] = {{L"Fanuc", true}, {L"fanuc2", false}, {L"OKUMA", true}, {L"test_control", false}};
    for (const auto& row : rows) {
        const auto controller = std::make_shared<probing::testing::test_controller>(row.id);
        create_extension(controller, L"renishaw");
        EXPECT_EQ(controller->extensions.size(), row.attached ? 1u : 0u) << row.id;
    }
}

// Follows the path from a stored key to a usable cycle: create_cycle gets the extension name and
// the prototype id, and the result has to agree with the prototype in type, identity and texts.
TEST_F(RenishawCatalogue, EveryCatalogueKeyMakesAWorkingCycleOfItsPrototype)
{
    const controller_ptr controller = attach(L"fanuc_renishaw");
    const extension_ptr extension = controller->extensions[0];
    // The angled surface point id is looked up twice, once from each list that holds it. That
    // works because both entries carry the same number, texts and strategy.
    for (auto* list : {&extension->cycles(), &extension->surface_cycles(), &extension->calibration_cycles(),
                       &extension->tool_setter_cycles()})
        for (const auto& prototype : *list) {
            SCOPED_TRACE(prototype->id);
            std::shared_ptr<probe_cycle> cycle;
            create_cycle(controller, cycle, L"renishaw", prototype->id, 0);
            ASSERT_NE(cycle, nullptr);
            // The cycle must be an object of its own; handing out the prototype would let edits to
            // one cycle change the catalogue.
            EXPECT_NE(cycle, prototype);
            // Named references keep the pointer dereference out of typeid, where compilers may
            // warn about an operand with side effects. For a polymorphic class typeid then yields
            // the type of the object itself, not that of the base.
            const auto& made = *cycle;
            const auto& original = *prototype;
            EXPECT_EQ(typeid(made), typeid(original));
            EXPECT_EQ(cycle->id, prototype->id);
            EXPECT_EQ(cycle->number, prototype->number);
            EXPECT_EQ(cycle->category.key, prototype->category.key);
            EXPECT_EQ(cycle->category.text, prototype->category.text);
            EXPECT_EQ(cycle->strategy(), prototype->strategy());
            EXPECT_EQ(cycle->display_name(), prototype->display_name());
            EXPECT_EQ(cycle->extension(), extension);
        }
}

}  // namespace renishaw_catalogue_test
