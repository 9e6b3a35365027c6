/*
 * Follows the KineticControl controller from its creation out of the settings to the records its
 * writers leave. kinetic goes through the registry, as the settings would, while the writer tests
 * construct a controller directly and call its output methods on the fixture's writer. Those tests
 * read back records or lines and call fresh between cases, which also restarts the label numbers.
 * The controller's cycle list holds prototypes: create_instance makes a cycle from one, and
 * initialise ties it to the controller before its output is prepared. The silent flag belongs to
 * the application and is shared, so the test that sets it puts it back.
 */
#include "probing/iso/iso_fixture.h"

#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/kinetic_control/catalogue.h"
#include "probing/cnc_definition/kinetic_control/measure_circle_segment.h"
#include "probing/cnc_definition/kinetic_control/measure_corner.h"
#include "probing/cnc_definition/kinetic_control/measure_diameter.h"
#include "probing/cnc_definition/kinetic_control/measure_point.h"
#include "probing/cnc_definition/kinetic_control/measure_rectangle.h"
#include "probing/cnc_definition/kinetic_control/measure_width.h"
#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cycle_category.h"
#include "probing/macro_argument.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <gtest/gtest.h>
#include <win32_standin.h>

#include <typeinfo>

namespace kinetic_control_controller_test {

using namespace iso_test;
using probing::cnc_definition::KineticControl;
using strings = std::vector<std::string>;
namespace kc = probing::cnc_definition::kinetic_control;

// Makes whichever controller the registry chooses for the name. The settings are taken by value,
// so writing the name into them leaves the caller's copy alone.
std::shared_ptr<probing::cnc_definition::base> made_for(const std::wstring& control_name, ProbingAppSettings settings = {})
{
    settings.post.control_name = control_name;
    // The scope must be alive while the controller is created, and it ends when this function
    // returns.
    const probing::cnc_definition::settings_scope scope(settings);
    std::shared_ptr<probing::cnc_definition::base> made;
    probing::create_cnc_definition(settings, made);
    return made;
}

// Gives a null pointer if the registry chose another class or none, so a test that relies on it
// asserts it first.
std::shared_ptr<KineticControl> kinetic(ProbingAppSettings settings = {})
{
    return std::dynamic_pointer_cast<KineticControl>(made_for(L"KineticControl", std::move(settings)));
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class KineticControlController : public IsoFixture {};

TEST(KineticControlRegistry, AControlNameBeginningWithTheIdMakesTheController)
{
    // Case is ignored and anything may follow the id, but nothing may come before it, as the
    // refused name below shows.
    for (const wchar_t* name : {L"KineticControl", L"kineticcontrol", L"KineticControl_5axis"})
        EXPECT_TRUE(std::dynamic_pointer_cast<KineticControl>(made_for(name))) << utility::to_utf8(name);
    EXPECT_FALSE(std::dynamic_pointer_cast<KineticControl>(made_for(L"my_kineticcontrol")));
}

TEST(KineticControlRegistry, InitialiseSetsOffsetsPrefixRangesAndToolTipFlag)
{
    const auto controller = kinetic();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->display_name(), L"KineticControl");
    // The numbers run on without a gap from G59 = 6 to G59.1 = 7. These numbers are stored as the
    // parameter's value and appear later as the P word of a shift.
    const std::vector<std::pair<int, std::wstring>> offsets = {{1, L"G54"},   {2, L"G55"},   {3, L"G56"},
                                                               {4, L"G57"},   {5, L"G58"},   {6, L"G59"},
                                                               {7, L"G59.1"}, {8, L"G59.2"}, {9, L"G59.3"}};
    // An assertion, because the loop below indexes the controller's list by the length of the
    // expected one.
    ASSERT_EQ(controller->work_offsets.size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_EQ(controller->work_offsets[i].value, utility::variant(offsets[i].first));
        EXPECT_EQ(controller->work_offsets[i].name, offsets[i].second);
        EXPECT_TRUE(controller->work_offsets[i].linked_value_options.empty());
    }
    EXPECT_EQ(controller->default_work_offset, utility::variant(1));
    EXPECT_EQ(controller->variable_prefix, L"#");
    // This range applies when the settings name none. Ranges from the settings replace it and are
    // not added to it, as the second controller below shows.
    EXPECT_EQ(controller->variable_ranges, (std::vector<probing::cnc_definition::variable_range>{{600, 699}}));
    EXPECT_TRUE(controller->shift_by_stylus_radius);
    EXPECT_TRUE(controller->surface_cycles.empty());
    EXPECT_TRUE(controller->calibration_cycles.empty());
    EXPECT_TRUE(controller->tool_setter_cycles.empty());

    ProbingAppSettings settings;
    settings.variable_ranges = {{100, 199}, {500, 550}};
    // The flag works in reverse: a tooltip centre of 1 switches the shift by the stylus radius
    // off, and 0 leaves it on, as it is with untouched settings.
    settings.post.tooltip_center = 1;  // "Yes"
    const auto with_settings = kinetic(settings);
    EXPECT_EQ(with_settings->variable_ranges,
              (std::vector<probing::cnc_definition::variable_range>{{100, 199}, {500, 550}}));
    EXPECT_FALSE(with_settings->shift_by_stylus_radius);
    settings.post.tooltip_center = 0;  // "No"
    EXPECT_TRUE(kinetic(settings)->shift_by_stylus_radius);
}

TEST(KineticControlCatalogue, KeysOfTheTableAndNoOthers)
{
    // The order is part of the test, since an id is 25001 plus the position of its key. The point
    // datum key stands eighteenth and so has 25018. A key inserted in the middle would renumber
    // those after it.
    const wchar_t* const keys[] = {
        L"kinetic_control_angle_alignment", L"kinetic_control_angle_PK_alignment",
        L"kinetic_control_4th_axis_x_alignment", L"kinetic_control_4th_axis_y_alignment",
        L"kinetic_control_two_points_alignment", L"kinetic_control_width_inside_datum",
        L"kinetic_control_width_outside_datum", L"kinetic_control_angled_width_inside_datum",
        L"kinetic_control_angled_width_outside_datum", L"kinetic_control_rectangle_inside_datum",
        L"kinetic_control_rectangle_outside_datum", L"kinetic_control_diameter_inside_datum",
        L"kinetic_control_diameter_outside_datum", L"kinetic_control_circle_segment_inside_datum",
        L"kinetic_control_circle_segment_outside_datum", L"kinetic_control_corner_inside_datum",
        L"kinetic_control_corner_outside_datum", L"kinetic_control_point_datum",
        L"kinetic_control_point_at_angle_datum", L"kinetic_control_pcd_inside_datum",
        L"kinetic_control_pcd_outside_datum", L"kinetic_control_angle_inspection",
        L"kinetic_control_angle_PK_inspection", L"kinetic_control_4th_axis_x_inspection",
        L"kinetic_control_4th_axis_y_inspection", L"kinetic_control_width_inside_inspection",
        L"kinetic_control_width_outside_inspection", L"kinetic_control_rectangle_inside_inspection",
        L"kinetic_control_rectangle_outside_inspection", L"kinetic_control_diameter_inside_inspection",
        L"kinetic_control_diameter_outside_inspection", L"kinetic_control_circle_segment_inside_inspection",
        L"kinetic_control_circle_segment_outside_inspection", L"kinetic_control_corner_inside_inspection",
        L"kinetic_control_corner_outside_inspection", L"kinetic_control_point_inspection",
        L"kinetic_control_point_at_angle_inspection", L"kinetic_control_two_points_inspection",
        L"kinetic_control_pcd_inside_inspection", L"kinetic_control_pcd_outside_inspection",
    };
    int id = 25001;
    for (const wchar_t* key : keys)
        EXPECT_EQ(kc::cycle_type_id(key), id++) << utility::to_utf8(key);
    // The 40 keys use 25001 to 25040, so the counter stops one further on.
    EXPECT_EQ(id, 25041);
    // Unlike the control name, a cycle key must match exactly: other capitals, a beginning of a
    // key and the empty text all give -1.
    for (const wchar_t* other : {L"Kinetic_Control_Point_Datum", L"kinetic_control_point", L""})
        EXPECT_EQ(kc::cycle_type_id(other), -1) << utility::to_utf8(other);
    // A full key is put together from the common prefix, the feature and the category.
    EXPECT_EQ(kc::cycle_type_key(L"corner_outside", CycleCategory::datum()), L"kinetic_control_corner_outside_datum");
}

// The 22 prototypes: the eleven rows of each half, datum first.
TEST_F(KineticControlController, TheCatalogueHoldsEveryRowInItsPlaceWithItsIdentity)
{
    using cycles = KineticControl::cycles;
    // Kept for the whole test, since every prototype is asked below whether it belongs to this
    // controller.
    const auto controller = kinetic();
    // Stands for the cycle class in the table, so that a row can name it as a plain value.
    enum kind { width, rectangle, diameter, segment, corner, point };
    // Each row serves twice, once as a datum cycle and once as an inspection cycle. What differs
    // between the two, namely the key, the number, the category and the start of the full name, is
    // worked out in the loop.
    const struct {
        kind cls;
        const wchar_t* feature;
        const wchar_t* display;
        int icon;
        const wchar_t* image;
        const wchar_t* description;
        const wchar_t* strategy;
    } rows[] = {
        {width, L"width_inside", L"Width Inside", 2024, L"IDB_TCH_O9812_inside_display_image",
         L"Cycle Width Inside (O9812)", L"ridge_id"},
        {width, L"width_outside", L"Width Outside", 2025, L"IDB_TCH_O9812_outside_display_image",
         L"Cycle Width Outside (O9812)", L"ridge_od"},
        {rectangle, L"rectangle_inside", L"Rectangle Inside", 2013, L"IDB_TCH_O9812_inside_display_image",
         L"Cycle Rectangle Inside (O9812)", L"rectangle_id"},
        {rectangle, L"rectangle_outside", L"Rectangle Outside", 2014, L"IDB_TCH_O9812_outside_display_image",
         L"Cycle Rectangle Outside (O9812)", L"rectangle_od"},
        {diameter, L"diameter_inside", L"Diameter Inside 4-Points", 2003, L"IDB_TCH_O9814_inside_display_image",
         L"Cycle Diameter Inside 4-Points (O9814)", L"circle_id"},
        {diameter, L"diameter_outside", L"Diameter Outside 4-Points", 2005, L"IDB_TCH_O9814_outside_display_image",
         L"Cycle Diameter Outside 4-Points (O9814)", L"circle_od"},
        {segment, L"circle_segment_inside", L"Diameter Inside 3-Points", 2002, L"IDB_TCH_O9823_inside_display_image",
         L"Cycle Diameter Inside 3-Points (O9823)", L"circle_id"},
        {segment, L"circle_segment_outside", L"Diameter Outside 3-Points", 2004,
         L"IDB_TCH_O9823_outside_display_image", L"Cycle Diameter Outside 3-Points (O9823)", L"circle_od"},
        {corner, L"corner_inside", L"Corner Inside", 1999, L"IDB_TCH_O9815_inside_display_image",
         L"Cycle Corner Inside (O9815)", L"corner_id"},
        {corner, L"corner_outside", L"Corner Outside", 2001, L"IDB_TCH_O9816_outside_display_image",
         L"Cycle Corner Outside (O9816)", L"corner_od"},
        {point, L"point", L"Point One Axis", 1972, L"IDB_TCH_O9811_1_point_display_image",
         L"Cycle Point One Axis (O9811)", L"undefined"},
    };
    // Finds the class by trying the casts in turn. A cycle of none of these classes fails the
    // expectation before the last return, so it cannot pass for a point.
    const auto class_of = [](const probing::probe_cycle& c) {
        if (dynamic_cast<const cycles::measure_width*>(&c))
            return width;
        if (dynamic_cast<const cycles::measure_rectangle*>(&c))
            return rectangle;
        if (dynamic_cast<const cycles::measure_diameter*>(&c))
            return diameter;
        if (dynamic_cast<const cycles::measure_circle_segment*>(&c))
            return segment;
        if (dynamic_cast<const cycles::measure_corner*>(&c))
            return corner;
        EXPECT_TRUE(dynamic_cast<const cycles::measure_point*>(&c));
        return point;
    };
    // The base class is named because KineticControl has a nested type that is also called cycles
    // and would hide the member.
    const auto& list = controller->probing::cnc_definition::base::cycles;
    // The size must be checked before the loop, which takes its count from the list: 2 * 11 = 22.
    ASSERT_EQ(list.size(), 2 * std::size(rows));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first eleven entries are the datum half. Entry 13 is past them, so it is an
        // inspection cycle and takes row 13 % 11 = 2, the inside rectangle.
        const bool datum = i < std::size(rows);
        const auto& row = rows[i % std::size(rows)];
        const probing::probe_cycle& c = *list[i];
        const std::wstring key = std::wstring(L"kinetic_control_") + row.feature + (datum ? L"_datum" : L"_inspection");
        SCOPED_TRACE(utility::to_utf8(key));
        EXPECT_EQ(class_of(c), row.cls);
        EXPECT_EQ(c.id, key);
        // The number comes from the key table and not from the place in this list. The table also
        // has keys without a prototype here, so the two do not run in step.
        EXPECT_EQ(c.number, kc::cycle_type_id(key));
        EXPECT_EQ(c.category.key, datum ? L"datum" : L"inspection");
        // The stored name is the untranslated text, which serves as the key for the translation;
        // display_name looks it up each time.
        EXPECT_EQ(c.display_name_, row.display);
        EXPECT_EQ(c.display_name(), probing::translate(row.display));
        EXPECT_EQ(c.picture_id(), row.icon);
        EXPECT_EQ(c.help_image, row.image);
        EXPECT_EQ(c.help_text, row.description);
        EXPECT_EQ(c.strategy().second, row.strategy);
        EXPECT_EQ(c.full_name_, std::wstring(datum ? L"Work offset: " : L"Measurement: ") + row.display);
        EXPECT_EQ(c.cnc_definition(), controller);
        // Neighbouring prototypes must each own their category. If they shared one object, a
        // change made through one cycle would reach the other. The first entry has no neighbour
        // before it.
        if (i > 0) {
            EXPECT_NE(&c.category, &list[i - 1]->category);
        }
    }
    // Two spot checks with plain numbers, since the loop compares with cycle_type_id and would
    // follow an error made there.
    EXPECT_EQ(list[9]->number, 25017);
    EXPECT_EQ(list[9]->full_name_, L"Work offset: Corner Outside");
    EXPECT_EQ(list[13]->number, 25028);
    // The short help text stored in a cycle is itself a translation key, and what the user reads
    // is this longer sentence.
    EXPECT_EQ(probing::translate(L"Cycle Width Inside (O9812)"),
              L"Width Inside measures a Pocket feature by using two probing moves along the X or Y Axis");
}

TEST_F(KineticControlController, ClonesKeepTheCategoryAndTakeTheSideFromTheStrategy)
{
    using cycles = KineticControl::cycles;
    const CycleCategory inspection = CycleCategory::inspection();
    // The second argument chooses the side, and false gives the inside form, as the id of its
    // clone shows.
    cycles::measure_width inside(inspection, false);
    EXPECT_EQ(inside.create_instance()->id, L"kinetic_control_width_inside_inspection");
    cycles::measure_width changed(inspection, false);
    // This strategy is not the plain inside one, so the clone goes outside, even though the
    // strategy's name contains id.
    changed.strategy() = {probing::measure_type::ridge_id_at_angle, L"ridge_id_at_angle"};
    const auto outside = changed.create_instance();
    EXPECT_EQ(outside->id, L"kinetic_control_width_outside_inspection");
    // Cloning the clone shows that the side has settled. The second clone carries the regular
    // outside strategy ridge_od, so the strategy put in by hand decided the side but was not
    // copied.
    const auto again = outside->create_instance();
    EXPECT_EQ(again->id, L"kinetic_control_width_outside_inspection");
    EXPECT_EQ(again->number, 25027);
    EXPECT_EQ(again->strategy().second, L"ridge_od");

    // Each sided class takes its inside strategy to inside and any other to outside.
    const CycleCategory datum = CycleCategory::datum();
    // Both sides and both categories occur among these, each made with its regular strategy.
    const std::shared_ptr<probing::probe_cycle> sided[] = {
        std::make_shared<cycles::measure_rectangle>(datum, false), std::make_shared<cycles::measure_rectangle>(datum, true),
        std::make_shared<cycles::measure_diameter>(inspection, false),
        std::make_shared<cycles::measure_circle_segment>(datum, true),
        std::make_shared<cycles::measure_corner>(inspection, false), std::make_shared<cycles::measure_corner>(datum, true)};
    for (const auto& c : sided) {
        SCOPED_TRACE(utility::to_utf8(c->id));
        const auto clone = c->create_instance();
        // typeid gives the real class only for the object itself; applied to the shared pointers
        // it would compare the pointer types, which are equal for all of these.
        const auto& made = *clone;
        const auto& original = *c;
        EXPECT_EQ(typeid(made), typeid(original));
        EXPECT_EQ(clone->id, c->id);
        EXPECT_EQ(clone->number, c->number);
        // Changed only after the first clone has been checked. The point strategy is nobody's
        // inside strategy, so each of the sided classes, the inside ones too, must now clone to
        // outside.
        c->strategy() = {probing::measure_type::point_one_axis, L"point_one_axis"};
        EXPECT_EQ(c->create_instance()->id.find(L"_outside_") != std::wstring::npos, true);
    }

    // The point cycle has no side, so a foreign strategy changes neither the class, the id nor the
    // number of its clone.
    cycles::measure_point point(CycleCategory::datum());
    point.strategy() = {probing::measure_type::ridge_od, L"ridge_od"};
    const auto cloned = point.create_instance();
    EXPECT_TRUE(std::dynamic_pointer_cast<cycles::measure_point>(cloned));
    EXPECT_EQ(cloned->id, L"kinetic_control_point_datum");
    EXPECT_EQ(cloned->number, 25018);
}

// Its own frame: the records 8002 and 8003 and the comments as translated.
TEST_F(KineticControlController, ProbeTriggeredBranchRecordForRecord)
{
    KineticControl controller;
    // The block lists pairs of entry and action. Entry 3 rules the path for a triggered probe,
    // here a stop with M00, and entry 4 the path for one that was not triggered, here a jump to
    // the end of the program.
    EXPECT_TRUE(controller.output_probe_triggered_branch(writer(), 12, 1, block_with({{3, 1}, {4, 4}}),
                                                         L"[#149 EQ 1]", L"[#149 EQ 0]"));
    // Both conditions are tested first and each jumps to its own label. The triggered path then
    // jumps to the continue label so that it does not run into the other path. The second path
    // already leaves for 1999999, so it needs no such jump.
    EXPECT_EQ(records(), joined({{"8000 validation_start|"},
                                 line({"IF", "[#149 EQ 1]", "GOTO", "1999000"}),
                                 line({"IF", "[#149 EQ 0]", "GOTO", "1999001"}),
                                 label_line({"N1999000", "(Probe triggered)"}),
                                 {"8002 validation_scrap|", "8007 validation_option_stop_m00|"},
                                 line({"M00"}),
                                 line({"GOTO", "1999002"}),
                                 label_line({"N1999001", "(Probe Not triggered)"}),
                                 {"8003 validation_re_machining|", "8009 validation_option_goto_program_end|"},
                                 line({"GOTO", "1999999", "(END LABEL)"}),
                                 label_line({"N1999002", "(Continue)"}),
                                 {"8005 validation_continue|", "8001 validation_end|"}}));
    // One branch uses three labels: 1999000 and 1999001 for the paths and 1999002 to continue.
    EXPECT_EQ(labels().next_label(), 1999003u);
}

TEST_F(KineticControlController, ProbeTriggeredBranchGate)
{
    KineticControl controller;
    // An action in entry 5 only: written in full, entries 3 and 4 continue.
    EXPECT_TRUE(controller.output_probe_triggered_branch(writer(), 1, 1, block_with({{5, 1}}), L"[a]", L"[b]"));
    EXPECT_EQ(record_lines(), (strings{"N IF [a] GOTO 1999000", "N IF [b] GOTO 1999001", "N1999000 (Probe triggered)",
                                       "N GOTO 1999002", "N1999001 (Probe Not triggered)", "N GOTO 1999002",
                                       "N1999002 (Continue)"}));
    fresh();
    probing::cycle::validation_block inactive = block_with({{3, 1}});
    // The action is still there, but the switched-off block has to keep it from being written.
    inactive.active = false;
    // True here means that the request was dealt with, not that something was written. A block
    // without actions is treated the same way.
    EXPECT_TRUE(controller.output_probe_triggered_branch(writer(), 1, 1, inactive, L"[a]", L"[b]"));
    EXPECT_TRUE(controller.output_probe_triggered_branch(writer(), 1, 1, block_with({}), L"[a]", L"[b]"));
    EXPECT_TRUE(records().empty());
    // No labels were taken either, so later label numbers do not depend on branches that were left
    // out.
    EXPECT_EQ(labels().next_label(), 1999000u);
}

TEST_F(KineticControlController, ToolToleranceAndGotoOptionAreNotSupported)
{
    KineticControl controller;
    // False tells the caller that the controller has no such branch, in contrast to the true given
    // for a branch with nothing to do.
    EXPECT_FALSE(controller.output_tool_tolerance_branch(writer(), 1, 1, block_with({{6, 1}}), L"[a]", L"[b]"));
    EXPECT_FALSE(controller.output_goto_option_branch(writer(), 1, 1, block_with({{5, 1}})));
    EXPECT_TRUE(records().empty());
}

TEST_F(KineticControlController, TheIsoWritersAsBound)
{
    KineticControl controller;
    // The first condition leads to scrap and the second to re-machining; if neither holds, the
    // jump after them leads to the part that is within tolerance. With that third path the branch
    // takes four labels, 1999000 to 1999003. The M00 stands only in the scrap path, since entry 0
    // is the one with an action.
    EXPECT_TRUE(controller.output_tolerance_branch(writer(), 1, 1, block_with({{0, 1}}), L"[#143 LT -0.05]",
                                                   L"[#143 GT 0.05]"));
    EXPECT_EQ(record_lines(), (strings{"N IF [#143 LT -0.05] GOTO 1999000", "N IF [#143 GT 0.05] GOTO 1999001",
                                       "N GOTO 1999002", "N1999000 (SCRAP)", "N M00", "N GOTO 1999003",
                                       "N1999001 (RE-MACHINING)", "N GOTO 1999003", "N1999002 (WITHIN TOLERANCE)",
                                       "N GOTO 1999003", "N1999003 (CONTINUE)"}));
    // Restarts the labels as well, which is why the restart label below is 1999000 again.
    fresh();
    // The comment in the label shows the second argument, 3, and not the first.
    EXPECT_TRUE(controller.output_operation_label(5, 3, writer()));
    // The end label has the fixed number 1999999, the one that a jump to the end of the program
    // aims at, and is not drawn from the running count.
    EXPECT_TRUE(controller.output_operation_end_label(writer()));
    EXPECT_EQ(record_lines(), (strings{"N1999000 (RESTART LABEL - OPERATION 3)", "N1999999 (END LABEL)"}));
}

// Mended: G59.1 to G59.3 are the offsets 7 to 9, set with L2 like the others.
TEST_F(KineticControlController, WorkOffsetShiftWordsByNumber)
{
    KineticControl controller;
    probing::cycle::macro_arguments axes;
    // The value is given as plain text and is written with a sign and a decimal point, so 2
    // becomes X+2.
    probing::cycle::add_macro_argument(axes, 'X', L"2");
    const struct {
        int number;
        // Number 0 has a P word but no L2. The numbers 1 to 9 get both, and the ones just outside,
        // -1 and 10, are refused.
        const char* words;  // "-": nothing written, false
    } rows[] = {{-1, "-"}, {0, "P0"}, {1, "L2 P1"}, {6, "L2 P6"}, {7, "L2 P7"}, {8, "L2 P8"}, {9, "L2 P9"}, {10, "-"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        fresh();
        const bool none = std::string(row.words) == "-";
        // A refused number must return false and also leave no partly written line behind.
        EXPECT_EQ(controller.output_work_offset_shift(writer(), false, row.number, axes), !none);
        EXPECT_EQ(record_lines(), none ? strings{} : strings{"N G10 " + std::string(row.words) + " X+2."});
    }
    fresh();
    // The second argument asks for an incremental shift. G91 holds beyond its own line, so a G90
    // has to follow, or the moves after it would be read as incremental too.
    EXPECT_TRUE(controller.output_work_offset_shift(writer(), true, 8, axes));
    EXPECT_EQ(record_lines(), (strings{"N G91 G10 L2 P8 X+2.", "N G90"}));
    // Without an axis word there is nothing to shift, so even a valid number gives false.
    EXPECT_FALSE(controller.output_work_offset_shift(writer(), false, 1, {}));
}

TEST_F(KineticControlController, PlaneMessagesAreRecordedUnlessSilent)
{
    const auto controller = kinetic();
    // Both passes run the same cycles and must refuse the same ones; the flag may change only what
    // is shown.
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        probing_app()->silent = silent;
        // Cleared for each pass, so that boxes of the first do not count in the second.
        win32::clear_message_boxes();
        std::vector<std::wstring> refused;
        for (const auto& prototype : controller->probing::cnc_definition::base::cycles) {
            // A new cycle is made from each prototype, so the rotation set below does not stay in
            // the controller's list for the next pass.
            const auto c = prototype->create_instance();
            ASSERT_TRUE(c->initialise(controller, {}, 0));
            // Not every cycle has this parameter, so it is set only where it is found.
            if (const auto axis = c->find_parameter(L"meas_axis_3d"))
                axis->set_value(1);
            c->tool_plane_rotation = 30.0;
            // A refusal is noted by id and the loop goes on, so the list keeps the catalogue
            // order: datum first, then inspection.
            if (!c->on_prepare_output())
                refused.push_back(c->id);
        }
        // Width, diameter and corner warn twice each, the point along X twice; the rectangles are
        // refused by name, with the posting's box.
        EXPECT_EQ(refused, (std::vector<std::wstring>{
                               L"kinetic_control_rectangle_inside_datum", L"kinetic_control_rectangle_outside_datum",
                               L"kinetic_control_rectangle_inside_inspection",
                               L"kinetic_control_rectangle_outside_inspection"}));
        // The count fits one message for each of the 22 cycles, less the four rectangles, which
        // are refused, and the four circle segments, which turn their angles without a message: 22
        // - 4 - 4 = 14.
        const std::vector<std::wstring> expected(14, L"Probe cycle movements were modified due to tool plane alignment.");
        std::vector<std::wstring> shown;
        for (const auto& box : win32::message_boxes()) {
            EXPECT_EQ(box.caption, L"Torvane Probing");
            shown.push_back(box.text);
        }
        EXPECT_EQ(shown, silent ? std::vector<std::wstring>{} : expected);
    }
    // The flag outlives this test, so it is put back for those that run after it in the same
    // process.
    probing_app()->silent = false;
}

}  // namespace kinetic_control_controller_test
