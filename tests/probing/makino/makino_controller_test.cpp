#include "tests/probing/makino/makino_fixture.h"

#include "app/translator.h"
#include "probing/cnc_definition/makino/measure_4th_axis.h"
#include "probing/cnc_definition/makino/measure_angle.h"
#include "probing/cnc_definition/makino/measure_circle_segment.h"
#include "probing/cnc_definition/makino/measure_diameter.h"
#include "probing/cnc_definition/makino/measure_point.h"
#include "probing/cnc_definition/makino/measure_rectangle.h"
#include "probing/cnc_definition/makino/measure_width.h"
#include "probing/output/label_pool.h"
#include "utility/text.h"

#include <functional>

namespace makino_controller_test {

using namespace makino_test;
using cycles = makino::cycles;

template <class T>
bool is(const probing::probe_cycle& cycle)
{
    return dynamic_cast<const T*>(&cycle) != nullptr;
}

struct catalogue_row {
    std::function<bool(const probing::probe_cycle&)> is_class;
    const wchar_t* category;
    const wchar_t* key;
    int id;
    const wchar_t* strategy;  // set by the constructor; empty for the classes that set it later
};

const std::vector<catalogue_row> catalogue = {
    {is<cycles::measure_angle>, L"alignment", L"makino_angle_alignment", 30001, L"undefined"},
    {is<cycles::measure_4th_axis>, L"alignment", L"makino_4th_axis_x_alignment", 30002, L"undefined"},
    {is<cycles::measure_4th_axis>, L"alignment", L"makino_4th_axis_y_alignment", 30003, L"undefined"},
    {is<cycles::measure_width>, L"datum", L"makino_width_inside_datum", 30004, L"ridge_id"},
    {is<cycles::measure_width>, L"datum", L"makino_width_outside_datum", 30005, L"ridge_od"},
    {is<cycles::measure_rectangle>, L"datum", L"makino_rectangle_inside_datum", 30006, L"rectangle_id"},
    {is<cycles::measure_rectangle>, L"datum", L"makino_rectangle_outside_datum", 30007, L"rectangle_od"},
    {is<cycles::measure_diameter>, L"datum", L"makino_diameter_inside_datum", 30008, L"circle_id"},
    {is<cycles::measure_diameter>, L"datum", L"makino_diameter_outside_datum", 30009, L"circle_od"},
    {is<cycles::measure_circle_segment>, L"datum", L"makino_circle_segment_inside_datum", 30010, L"circle_id"},
    {is<cycles::measure_circle_segment>, L"datum", L"makino_circle_segment_outside_datum", 30011, L"circle_od"},
    {is<cycles::measure_point>, L"datum", L"makino_point_datum", 30012, L"undefined"},
    {is<cycles::measure_angle>, L"inspection", L"makino_angle_inspection", 30013, L"undefined"},
    {is<cycles::measure_width>, L"inspection", L"makino_width_inside_inspection", 30016, L"ridge_id"},
    {is<cycles::measure_width>, L"inspection", L"makino_width_outside_inspection", 30017, L"ridge_od"},
    {is<cycles::measure_rectangle>, L"inspection", L"makino_rectangle_inside_inspection", 30018, L"rectangle_id"},
    {is<cycles::measure_rectangle>, L"inspection", L"makino_rectangle_outside_inspection", 30019, L"rectangle_od"},
    {is<cycles::measure_diameter>, L"inspection", L"makino_diameter_inside_inspection", 30020, L"circle_id"},
    {is<cycles::measure_diameter>, L"inspection", L"makino_diameter_outside_inspection", 30021, L"circle_od"},
    {is<cycles::measure_circle_segment>, L"inspection", L"makino_circle_segment_inside_inspection", 30022, L"circle_id"},
    {is<cycles::measure_circle_segment>, L"inspection", L"makino_circle_segment_outside_inspection", 30023,
     L"circle_od"},
    {is<cycles::measure_point>, L"inspection", L"makino_point_inspection", 30024, L"undefined"},
};

class MakinoController : public fixture {};

TEST_F(MakinoController, AnyMakinoNameMakesTheFanucStyleSetUp)
{
    for (const wchar_t* name : {L"makino", L"MAKINO_Pro6", L"Makino F"}) {
        settings_.post.control_name = name;
        make_controller();
        EXPECT_EQ(makino_->id, L"makino");
        EXPECT_EQ(makino_->display_name(), L"Makino");
        ASSERT_EQ(makino_->work_offsets.size(), 308u);
        EXPECT_EQ(makino_->work_offsets[0].value, variant(-1));
        EXPECT_EQ(makino_->work_offsets[0].name, probing::translate(L"Automatic"));
        EXPECT_EQ(makino_->work_offsets[1].value, variant(0));
        EXPECT_EQ(makino_->work_offsets[1].name, probing::translate(L"External"));
        EXPECT_EQ(makino_->work_offsets[2].name, L"G54");
        EXPECT_EQ(makino_->work_offsets[8].value, variant(7));
        EXPECT_EQ(makino_->work_offsets[8].name, L"G54.1 P01");
        EXPECT_EQ(makino_->work_offsets[307].value, variant(306));
        EXPECT_EQ(makino_->work_offsets[307].name, L"G54.1 P300");
        EXPECT_EQ(makino_->default_work_offset, variant(1));
        EXPECT_EQ(makino_->variable_prefix, L"#");
        EXPECT_EQ(makino_->variable_ranges, (std::vector<probing::cnc_definition::variable_range>{{600, 699}}));
        EXPECT_TRUE(makino_->calibration_cycles.empty());
        EXPECT_TRUE(makino_->tool_setter_cycles.empty());
    }
}

TEST_F(MakinoController, SettingsRangesAndTooltipCenterReplaceTheDefaults)
{
    settings_.variable_ranges = {{500, 549}, {700, 799}};
    make_controller();
    EXPECT_EQ(makino_->variable_ranges, (std::vector<probing::cnc_definition::variable_range>{{500, 549}, {700, 799}}));
    const std::pair<variant, bool> cases[] = {{variant(), true}, {variant(1), false}, {variant(0), true}};
    for (const auto& [value, flag] : cases) {
        settings_.post.tooltip_center = value;
        make_controller();
        EXPECT_EQ(makino_->shift_by_stylus_radius, flag) << value.to_wstring();
    }
}

TEST_F(MakinoController, TheCatalogueHoldsTheTwentyTwoRowsInOrderAndOneSurfaceCycle)
{
    const auto& list = makino_->probing::cnc_definition::base::cycles;
    ASSERT_EQ(list.size(), catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const catalogue_row& row = catalogue[i];
        const probing::probe_cycle& prototype = *list[i];
        SCOPED_TRACE(utility::to_utf8(row.key));
        EXPECT_TRUE(row.is_class(prototype));
        EXPECT_EQ(prototype.id, row.key);
        EXPECT_EQ(prototype.number, row.id);
        EXPECT_EQ(prototype.category.key, row.category);
        EXPECT_EQ(prototype.strategy().second, row.strategy);
        // The registry's working copy keeps class, identity, category and strategy.
        const auto working = cycle<probing::probe_cycle>(row.key);
        ASSERT_TRUE(working);
        EXPECT_TRUE(row.is_class(*working));
        EXPECT_EQ(working->id, row.key);
        EXPECT_EQ(working->number, row.id);
        EXPECT_EQ(working->category.key, row.category);
        if (std::wstring(row.strategy) != L"undefined") {
            EXPECT_EQ(working->strategy().second, row.strategy);
        }
    }
    ASSERT_EQ(makino_->surface_cycles.size(), 1u);
    const probing::probe_cycle& surface = *makino_->surface_cycles[0];
    EXPECT_TRUE(is<cycles::measure_point>(surface));
    EXPECT_EQ(surface.id, L"makino_point_inspection");
    EXPECT_EQ(surface.number, 30024);
    EXPECT_EQ(surface.category.key, L"inspection");
}

TEST_F(MakinoController, TheKeyTableIsExactAndCaseSensitive)
{
    EXPECT_EQ(makino::cycle_type_key(L"width_inside", CycleCategory::datum()), L"makino_width_inside_datum");
    EXPECT_EQ(makino::cycle_type_id(L"makino_width_inside_datum"), 30004);
    for (const catalogue_row& row : catalogue)
        EXPECT_EQ(makino::cycle_type_id(row.key), row.id) << utility::to_utf8(row.key);
    for (const wchar_t* key : {L"makino_4th_axis_x_inspection", L"makino_4th_axis_y_datum", L"Makino_angle_alignment",
                               L"makino_angle_alignment ", L""})
        EXPECT_EQ(makino::cycle_type_id(key), -1) << utility::to_utf8(key);
}

TEST_F(MakinoController, CreateInstanceMakesTheVariantOfTheIdOrStrategy)
{
    // The 4th-axis variant follows the id, not the constructor's flag.
    cycles::measure_4th_axis odd(CycleCategory::inspection(), true);
    EXPECT_EQ(odd.number, -1);
    odd.build_parameters(makino_, {}, 0);
    EXPECT_EQ(odd.parameters[0]->key, L"x_axis");  // the Y set
    const auto copy = std::dynamic_pointer_cast<cycles::measure_4th_axis>(odd.create_instance());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->id, L"makino_4th_axis_y_inspection");
    const auto y = cycle<cycles::measure_4th_axis>(L"makino_4th_axis_y_alignment");
    EXPECT_EQ(y->create_instance()->number, 30003);
    // A two-sided cycle's copy has default parameters.
    const auto web = cycle<cycles::measure_width>(L"makino_width_outside_inspection");
    set(web->slots.width, 12.0);
    const auto fresh = web->create_instance();
    EXPECT_EQ(fresh->id, L"makino_width_outside_inspection");
    EXPECT_TRUE(fresh->parameters.empty());
}

TEST_F(MakinoController, TheIsoWritersAreBoundUnchanged)
{
    probing::cnc_definition::posting_labels().reset(1999000, 1999999);
    EXPECT_TRUE(makino_->output_operation_label(7, 3, writer_));
    EXPECT_TRUE(makino_->output_operation_end_label(writer_));
    EXPECT_TRUE(makino_->output_work_offset_shift(writer_, true, variant(8), {{L'X', variant(L"1.5")}}));
    EXPECT_FALSE(makino_->output_work_offset_shift(writer_, false, variant(-1), {{L'X', variant(L"1.5")}}));
    probing::cycle::validation_block block;
    EXPECT_TRUE(makino_->output_goto_option_branch(writer_, 0, 0, block));  // all Continue: nothing
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{"N1999000,(RESTART LABEL - OPERATION 3)",
                                                           "N1999999,(END LABEL)", "G91,G10,L20,P2,X1.5", "G90"}));
}

TEST_F(MakinoController, TheResultMakersGiveTheirRowsOptionalAndUnticked)
{
    const struct {
        std::shared_ptr<probing::measurement_result> (*make)();
        int id;
        const wchar_t* key;
        const wchar_t* label;
    } rows[] = {
        {&makino::make_result_coordinate_setpoint, 0, L"coordinate_setpoint", L"Nominal: Coordinate"},
        {&makino::make_result_coordinate_machine, 3, L"coordinate_machine", L"Machine: Measured coordinate"},
        {&makino::make_result_center_x_setpoint, 4, L"center_x_setpoint", L"Nominal: Center X-Axis"},
        {&makino::make_result_center_x_actual, 5, L"center_x_actual", L"Actual: Center X-Axis"},
        {&makino::make_result_center_x_deviation, 6, L"center_x_deviation", L"Deviation: Center X-Axis"},
        {&makino::make_result_center_x_machine, 7, L"center_x_machine", L"Machine: Center X-Axis"},
        {&makino::make_result_center_y_setpoint, 8, L"center_y_setpoint", L"Nominal: Center Y-Axis"},
        {&makino::make_result_center_y_actual, 9, L"center_y_actual", L"Actual: Center Y-Axis"},
        {&makino::make_result_center_y_deviation, 10, L"center_y_deviation", L"Deviation: Center Y-Axis"},
        {&makino::make_result_center_y_machine, 11, L"center_y_machine", L"Machine: Center Y-Axis"},
        {&makino::make_result_width_setpoint, 18, L"width_setpoint", L"Nominal: Width"},
        {&makino::make_result_width_actual, 19, L"width_actual", L"Actual: Width"},
        {&makino::make_result_angle_actual, 25, L"angle_actual", L"Actual: Angle"},
        {&makino::make_result_dir_x_plus, 29, L"dir_x_plus", L"Direction: +X"},
        {&makino::make_result_dir_x_minus, 30, L"dir_x_minus", L"Direction: -X"},
        {&makino::make_result_dir_y_plus, 31, L"dir_y_plus", L"Direction: +Y"},
        {&makino::make_result_dir_y_minus, 32, L"dir_y_minus", L"Direction: -Y"},
        {&makino::make_result_diameter_x_actual, 33, L"diameter_x_actual", L"Actual: Diameter X"},
        {&makino::make_result_diameter_y_actual, 34, L"diameter_y_actual", L"Actual: Diameter Y"},
        {&makino::make_result_diameter_x_deviation, 35, L"diameter_x_deviation", L"Deviation: Diameter X"},
        {&makino::make_result_diameter_y_deviation, 36, L"diameter_y_deviation", L"Deviation: Diameter Y"},
    };
    for (const auto& row : rows) {
        const auto result = row.make();
        EXPECT_EQ(result->result_id, row.id);
        EXPECT_EQ(result->key, row.key);
        EXPECT_EQ(result->label, row.label);
        EXPECT_TRUE(result->optional);
        EXPECT_FALSE(result->is_selected());
        EXPECT_EQ(result->value, variant(-1));
        EXPECT_EQ(result->output, L"");
    }
}

}  // namespace makino_controller_test
