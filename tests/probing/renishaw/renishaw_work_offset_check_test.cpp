/*
 * Checks that an automatic work offset on a plane without an offset of its own is replaced by G54
 * and reported in a message box. Each test builds a work-offset parameter, passes it with a plane
 * id to check_automatic_work_offset, and then looks at the parameter and at the recorded boxes.
 * The boxes are collected in shared state, so they are cleared before the calls that count them.
 */
#include "renishaw_fixture.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/work_offset_check.h"

namespace renishaw_work_offset_check_test {

using namespace probing::third_party::renishaw;
using utility::variant;

constexpr int plane_without_offset = 5;
// Zero is a real offset number; -1 in the table of SetUp is what marks a plane without one.
constexpr int plane_with_g54_offset = 6;  // work offset number 0
constexpr int plane_with_offset = 7;
// Must stay out of the table in SetUp, as it stands for an id that no plane has.
constexpr int missing_plane = 42;

class RenishawWorkOffsetCheck : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        set_planes_with_work_offsets(
            {{plane_without_offset, -1}, {plane_with_g54_offset, 0}, {plane_with_offset, 3}});
        // The expected box texts are the translated ones, so the built-in table has to be loaded
        // before a check runs.
        probing::ensure_global_translator().builtin_table = probing::load_builtin_translations();
        win32::clear_message_boxes();
    }

    // The work-offset parameter with the choices Automatic, G54, G55.
    static probing::cycle::parameter_ptr work_offset(const variant& value, bool optional = false)
    {
        const probing::cycle::option_list choices = {
            {variant(-1), L"Automatic", {}}, {variant(1), L"G54", {}}, {variant(2), L"G55", {}}};
        auto parameter = make_parameter_work_offset(L"", L"", choices, variant(-1), optional);
        // Assigned directly to the field, so a test can also plant values that are not among the
        // choices, such as 0 or null.
        parameter->value = value;
        return parameter;
    }

    static void expect_one_box()
    {
        // Ends this helper before the box is read if there is none; the calling test itself
        // carries on.
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        const win32::message_box_call& box = win32::message_boxes()[0];
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.text, L"Selected plane has no custom work offset, defaults to G54.");
        EXPECT_EQ(box.caption, L"Automatic Work Offset Issue");
        EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONERROR));
    }
};

TEST_F(RenishawWorkOffsetCheck, AutomaticOnAPlaneWithoutOffsetWarnsAndSetsG54)
{
    // Text and fractions count as automatic too: -1.5 is cut to -1. The old value must survive in
    // previous_value in its original type.
    for (const variant& value : {variant(-1), variant(L"-1"), variant(-1.0), variant(-1.5)}) {
        SCOPED_TRACE(value.to_wstring());
        win32::clear_message_boxes();
        const auto parameter = work_offset(value);
        check_automatic_work_offset(parameter, plane_without_offset);
        expect_one_box();
        EXPECT_EQ(parameter->value, variant(1));
        EXPECT_EQ(parameter->previous_value, value);
    }
}

// Every row breaks one condition of the check, so neither a box nor a change may follow.
TEST_F(RenishawWorkOffsetCheck, NothingHappensOtherwise)
{
    const struct {
        const char* name;
        probing::cycle::parameter_ptr parameter;
        int plane_id;
    } rows[] = {{"plane with its own offset", work_offset(variant(-1)), plane_with_offset},
                {"plane with offset number 0", work_offset(variant(-1)), plane_with_g54_offset},
                {"missing plane", work_offset(variant(-1)), missing_plane},
                {"switched off", work_offset(variant(-1), true), plane_without_offset},
                {"G54", work_offset(variant(1)), plane_without_offset},
                {"external", work_offset(variant(0)), plane_without_offset},
                {"null", work_offset(variant()), plane_without_offset},
                {"vector", work_offset(variant()), plane_without_offset}};
    // All three components are -1, so a check that looked at a single component would wrongly take
    // the vector for automatic.
    rows[7].parameter->value.set_vector(utility::vector_3d(-1.0, -1.0, -1.0));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const variant before = row.parameter->value;
        check_automatic_work_offset(row.parameter, row.plane_id);
        EXPECT_TRUE(win32::message_boxes().empty());
        EXPECT_EQ(row.parameter->value, before);
    }
    check_automatic_work_offset(nullptr, plane_without_offset);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// The counterpart of the "switched off" row: the same optional parameter is checked as soon as it
// is enabled.
TEST_F(RenishawWorkOffsetCheck, AnOptionalParameterSwitchedOnIsChecked)
{
    const auto parameter = work_offset(variant(-1), true);
    parameter->enabled = true;
    check_automatic_work_offset(parameter, plane_without_offset);
    expect_one_box();
    EXPECT_EQ(parameter->value, variant(1));
}

TEST_F(RenishawWorkOffsetCheck, AValueTheParameterRefusesStays)
{
    // The choices lack G54, so the value 1 is refused. The box still appears, and the parameter
    // stays on automatic.
    const probing::cycle::option_list choices = {{variant(-1), L"Automatic", {}}, {variant(2), L"G55", {}}};
    const auto parameter = make_parameter_work_offset(L"", L"", choices, variant(-1), false);
    check_automatic_work_offset(parameter, plane_without_offset);
    expect_one_box();
    EXPECT_EQ(parameter->value, variant(-1));
}

TEST_F(RenishawWorkOffsetCheck, SilentShowsNoBoxButSetsTheValue)
{
    // Silent mode suppresses the box alone; the correction to G54 must not depend on it.
    install_application().silent = true;
    const auto parameter = work_offset(variant(-1));
    check_automatic_work_offset(parameter, plane_without_offset);
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(parameter->value, variant(1));
}

}  // namespace renishaw_work_offset_check_test
