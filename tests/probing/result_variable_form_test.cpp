// The form of a result variable for each built-in controller, as its initialise sets the
// variable prefix and ranges, and for a custom control's own prefix.
#include "probing/cnc_definition/base.h"
#include "probing/registry.h"
#include "probing/result_variable.h"
#include "tests/probing/settings_for.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace result_variable_form_test {

using namespace probing;

// One controller's expectations. valid has to be accepted as it stands, bare has to be refused,
// and form is the exact text expected back. For most rows bare is valid without its prefix (#650
// and 650). MillPlus is the other way round: its variable is the number alone, so there bare
// carries an extra letter, E12.
struct form_row {
    const wchar_t* control_name;
    const wchar_t* valid;
    const wchar_t* bare;
    const wchar_t* form;
};

TEST(ResultVariableForm, EachControllerTakesItsPrefixAndAWholeNumber)
{
    const form_row rows[] = {
        {L"Fanuc_31i", L"#650", L"650", L"# followed by a whole number, such as #600"},
        {L"Brother", L"#650", L"650", L"# followed by a whole number, such as #600"},
        {L"haas_ngc", L"#10050", L"10050", L"# followed by a whole number, such as #10000"},
        {L"mazak", L"#650", L"650", L"# followed by a whole number, such as #600"},
        {L"makino", L"#650", L"650", L"# followed by a whole number, such as #600"},
        {L"KineticControl", L"#650", L"650", L"# followed by a whole number, such as #600"},
        {L"heidenhain_tnc640", L"Q1650", L"1650", L"Q followed by a whole number, such as Q1600"},
        {L"okuma_osp", L"VC60", L"60", L"VC followed by a whole number, such as VC50"},
        {L"roeders", L"Q3050", L"3050", L"Q followed by a whole number, such as Q3000"},
        {L"MillPlus", L"12", L"E12", L"a whole number, such as 1"},
    };
    for (const form_row& row : rows) {
        SCOPED_TRACE(row.control_name);
        std::shared_ptr<cnc_definition::base> controller;
        // A fatal check, because controller is dereferenced right below. A name that can't be
        // created ends the whole test, so the rows after it aren't tried.
        ASSERT_TRUE(create_cnc_definition(settings_for(row.control_name), controller));
        EXPECT_EQ(result_variable_form(*controller), row.form);
        EXPECT_TRUE(is_result_variable(*controller, row.valid));
        const std::wstring v = row.valid;
        // The whole text has to be one variable, not just begin with one. For Fanuc_31i, "#650"
        // passes while "#650 M30", "#650;" and " #650" fail, as do another word, the number
        // without its prefix, blanks and the empty string.
        for (const std::wstring& text : {v + L" M30", v + L"\nM30", v + L")", v + L"(", v + L";", v + L"~", L" " + v,
                                         std::wstring(L"M30"), std::wstring(row.bare), std::wstring(L"   "),
                                         std::wstring(L"")})
            EXPECT_FALSE(is_result_variable(*controller, text)) << text;
    }
}

// A custom control's prefix and range come from its definition; a prefix that would split a
// block gives no variable at all, and a suffix is written behind the number.
TEST(ResultVariableForm, ACustomPrefixIsTakenAsItStandsWhenItIsOneWord)
{
    // The test doesn't call initialise on this control. It fills in the prefix, suffix and ranges
    // by hand below, so the overrides only need to exist.
    struct custom : cnc_definition::base {
        bool initialise() override { return true; }
        bool output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                     const std::wstring&) override { return false; }
        bool output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                           const std::wstring&, const std::wstring&) override { return false; }
        bool output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                          const std::wstring&, const std::wstring&) override { return false; }
        bool output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&) override
        {
            return false;
        }
        bool output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&,
                                      const cycle::macro_arguments&) override { return false; }
    } control;
    control.variable_prefix = L"V";
    // The start of the range supplies the number in the example text, V700. It is no limit on what
    // is accepted: V5 lies outside 700 to 799 and still passes.
    control.variable_ranges = {{700, 799}};
    EXPECT_EQ(result_variable_form(control), L"V followed by a whole number, such as V700");
    EXPECT_TRUE(is_result_variable(control, L"V5"));
    EXPECT_FALSE(is_result_variable(control, L"#5"));
    // With a suffix the form names both parts, and a number without the closing part is refused:
    // V[5] passes, V[5 doesn't.
    control.variable_suffix = L"]";
    control.variable_prefix = L"V[";
    EXPECT_EQ(result_variable_form(control), L"V[, a whole number and ], such as V[700]");
    EXPECT_TRUE(is_result_variable(control, L"V[5]"));
    EXPECT_FALSE(is_result_variable(control, L"V[5"));
    for (const wchar_t* prefix : {L"V ", L"V;", L"(", L"~"}) {
        control.variable_prefix = prefix;
        // The suffix is still "]" from the step above. Left in place, it would make each text fail
        // for its missing end, and the loop would prove nothing about the prefix.
        control.variable_suffix.clear();
        EXPECT_FALSE(is_result_variable(control, std::wstring(prefix) + L"5")) << prefix;
    }
}

}  // namespace result_variable_form_test
