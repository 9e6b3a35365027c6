// The words of a block the add-in takes from a user, a file or a definition: the variables of each
// built-in controller in every form its writers name them by, as its initialise sets the prefix
// and ranges; a custom control's own prefix; and the bare words of each control.
#include "probing/cnc_definition/base.h"
#include "probing/nc_word.h"
#include "probing/registry.h"
#include "tests/probing/settings_for.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nc_word_test {

using namespace probing;

// The Siemens controller takes its variables once its software version is known.
std::shared_ptr<cnc_definition::base> controller_named(const wchar_t* name)
{
    ProbingAppSettings settings = settings_for(name);
    if (std::wstring(name) == L"siemens")
        settings.post.control_version = L"v4_7";
    std::shared_ptr<cnc_definition::base> controller;
    // A failed creation is recorded but does not stop the helper, which may then return null.
    // Callers therefore assert the pointer before they dereference it.
    EXPECT_TRUE(create_cnc_definition(settings, controller));
    return controller;
}

// One control with texts that must pass as its variable, texts that must not, and the exact
// wording that describes the form to the user.
struct form_row {
    const wchar_t* control_name;
    std::vector<std::wstring> valid;
    std::vector<std::wstring> refused;
    const wchar_t* form;
    // The default lets the other rows leave this out; the Siemens row alone sets it.
    bool names = false;  // the control's variables have names, of which a word ("abc") is one
};

// Checks a control's variable test from both sides: its own forms pass, while the same forms with
// something added, forms of other controls and plain words fail. A text that passes may go into a
// block as it stands, so a match on just the beginning of the text would not do.
TEST(NcWord, EachControllerTakesEveryFormOfItsVariables)
{
    // The same text can be valid on one control and refused on another: P701 passes for
    // milltronics though P650 fails for Fanuc_31i, and VS83 passes for okuma_osp but not for
    // milltronics. For Siemens, the name ending in _1234 has 31 characters and passes, while
    // _12345 makes 32 and fails. X1 and A1B fail because their second character is a digit,
    // whereas R30 passes through its own form. Keywords are refused in lower case too, as gotof
    // shows.
    const form_row rows[] = {
        {L"Fanuc_31i", {L"#650"}, {L"650", L"P650"}, L"# followed by a whole number, such as #600"},
        {L"Brother", {L"#650"}, {L"650"}, L"# followed by a whole number, such as #600"},
        {L"haas_ngc", {L"#10050"}, {L"10050"}, L"# followed by a whole number, such as #10000"},
        {L"mazak", {L"#650"}, {L"650"}, L"# followed by a whole number, such as #600"},
        {L"makino", {L"#650"}, {L"650"}, L"# followed by a whole number, such as #600"},
        {L"KineticControl", {L"#650"}, {L"650", L"#<x>"}, L"# followed by a whole number, such as #600"},
        {L"milltronics", {L"#650", L"P701", L"P93"}, {L"701", L"VS83"}, L"# or P followed by a whole number, such as #600"},
        {L"heidenhain_tnc640", {L"Q1650", L"QL5", L"QR499"}, {L"1650", L"QS1650", L"QL", L"QLR5", L"L5", L"QQ5"},
         L"Q, QL or QR followed by a whole number, such as Q1600"},
        {L"okuma_osp", {L"VC60", L"VS83", L"V83"}, {L"60", L"#60"}, L"VC, VS or V followed by a whole number, such as VC50"},
        {L"roeders", {L"Q3050"}, {L"3050"}, L"Q followed by a whole number, such as Q3000"},
        {L"MillPlus", {L"12", L"E12"}, {L"#12"}, L"a whole number or E followed by a whole number, such as 1"},
        {L"siemens",
         {L"R30", L"_OVR[4]", L"_RENC[43]", L"GUD1", L"_OVR4", L"PART_Z", L"gud1", L"GUD1[3]", L"MY_ARRAY[1,2]",
          L"ABCDEFGHIJKLMNOPQRSTUVWXYZ_1234"},
         {L"30", L"_OVR[]", L"X1", L"R", L"1AB", L"A1B", L"GUD-1", L"GUD1[]", L"GUD1[3", L"GUD1[,3]", L"GUD1[3,]",
          L"GUD1[a]", L"GUD1[3]X", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ_12345", L"IF", L"gotof", L"ENDIF", L"\u00C4BC"},
         L"R followed by a whole number, or _OVR[ or _RENC[, a whole number and ], or a name of up to 31 letters, "
         L"digits and underscores whose first two are letters or underscores, with whole numbers in brackets after "
         L"it or without, such as R30", true},
    };
    for (const form_row& row : rows) {
        SCOPED_TRACE(row.control_name);
        const auto controller = controller_named(row.control_name);
        ASSERT_TRUE(controller);
        EXPECT_EQ(variable_form(*controller), row.form);
        // An empty text means there is nothing to refuse, so the prefix of a built-in control must
        // be usable as it is.
        EXPECT_EQ(variable_prefix_refusal(*controller), L"");
        for (const std::wstring& v : row.valid) {
            EXPECT_TRUE(is_control_variable(*controller, v)) << v;
            // Each tail or leading blank turns a valid variable into something more than one word,
            // or into the start of a comment or an assignment. The line break matters as much as
            // the blank, as the M30 behind it would become a block of its own.
            for (const std::wstring& text : {v + L" M30", v + L"\nM30", v + L")", v + L"(", v + L";", v + L"~",
                                             L" " + v, v + L"=", v + L","})
                EXPECT_FALSE(is_control_variable(*controller, text)) << text;
            // Skipped where variables have names, because letters joined on can form another valid
            // name: GUD1M30 is one.
            if (!row.names) {
                EXPECT_FALSE(is_control_variable(*controller, v + L"M30")) << v;
            }
        }
        for (const std::wstring& text : row.refused)
            EXPECT_FALSE(is_control_variable(*controller, text)) << text;
        EXPECT_EQ(is_control_variable(*controller, L"abc"), row.names);
        // M30 is refused even where names are allowed, since its second character is a digit.
        // Blank and empty texts are no variable on any row.
        for (const std::wstring& text : {std::wstring(L"M30"), std::wstring(L"   "), std::wstring()})
            EXPECT_FALSE(is_control_variable(*controller, text)) << text;
    }
}

// A bare word holds no blank, line break or other control character, nor a mark that ends the
// control's block or opens its comment.
TEST(NcWord, ABareWordLeavesOutTheMarksOfItsControl)
{
    // The marks depend on how a control writes comments. Parentheses are refused for fanuc and
    // okuma_osp, but (12) is an ordinary word for heidenhain_tnc640. For roeders a single slash
    // passes, as in T1/2, and just the double one is refused.
    const struct {
        const wchar_t* control_name;
        const wchar_t* marks;
        std::vector<std::wstring> words;
        std::vector<std::wstring> refused;
    } rows[] = {
        {L"fanuc", L"blanks, line breaks, \";\", \"~\", \"(\" or \")\"", {L"T5", L"T#150", L"P12", L"1"},
         {L"T5 M30", L"T5;M30", L"T5)", L"(T5", L"T5~"}},
        {L"okuma_osp", L"blanks, line breaks, \";\", \"~\", \"(\" or \")\"", {L"PT=5"}, {L"PT=5(", L"PT=5 "}},
        {L"heidenhain_tnc640", L"blanks, line breaks, \";\" or \"~\"", {L"P12", L"(12)"}, {L"1;M30", L"1~"}},
        {L"siemens", L"blanks, line breaks, \";\" or \"~\"", {L"T1"}, {L"T1;"}},
        {L"MillPlus", L"blanks, line breaks, \";\" or \"~\"", {L"E12"}, {L"E12;"}},
        {L"roeders", L"blanks, line breaks, \";\", \"~\" or \"//\"", {L"T1/2"}, {L"T1//2"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control_name);
        const auto controller = controller_named(row.control_name);
        ASSERT_TRUE(controller);
        EXPECT_EQ(bare_word_marks_text(controller.get()), row.marks);
        for (const std::wstring& word : row.words)
            EXPECT_TRUE(is_bare_word(controller.get(), word)) << word;
        for (const std::wstring& text : row.refused)
            EXPECT_FALSE(is_bare_word(controller.get(), text)) << text;
        // These fail on each row whatever its marks are: a word cannot be empty, and a tab or line
        // break is refused inside it or at its end.
        for (const wchar_t* text : {L"", L" ", L"   ", L"1\n", L"1\t2", L"1\r"})
            EXPECT_FALSE(is_bare_word(controller.get(), text)) << text;
    }
    // The function takes a pointer and accepts null. Without a control it gives the stricter list,
    // the one that includes parentheses.
    EXPECT_EQ(bare_word_marks_text(nullptr), L"blanks, line breaks, \";\", \"~\", \"(\" or \")\"");
}

// A custom control's prefix and range come from its definition; a prefix that would split a
// block gives no variable at all and says so, and a suffix is written behind the number.
TEST(NcWord, ACustomPrefixIsTakenAsItStandsWhenItIsOneWord)
{
    // The base class is abstract, so the test needs a type of its own. The overrides are stubs
    // that return false, or true for initialise, and set nothing, so prefix, suffix and ranges
    // come from the assignments below.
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
    control.parenthesis_comments = true;
    control.variable_prefix = L"V";
    // The first number of the range supplies the example in the description, V700. It does not
    // limit what is recognised: V5 passes below although it lies outside 700 to 799.
    control.variable_ranges = {{700, 799}};
    EXPECT_EQ(variable_form(control), L"V followed by a whole number, such as V700");
    EXPECT_TRUE(is_control_variable(control, L"V5"));
    EXPECT_FALSE(is_control_variable(control, L"#5"));
    // With a suffix the variable has a part on both sides of the number, and the description
    // changes its wording to name both. The closing bracket then belongs to the variable, so V[5
    // alone is refused.
    control.variable_suffix = L"]";
    control.variable_prefix = L"V[";
    EXPECT_EQ(variable_form(control), L"V[, a whole number and ], such as V[700]");
    EXPECT_TRUE(is_control_variable(control, L"V[5]"));
    EXPECT_FALSE(is_control_variable(control, L"V[5"));
    // Cleared so that the refusals below come from the prefix alone.
    control.variable_suffix.clear();
    // A prefix with a blank or a mark in it makes no variable at all, not even for a text that
    // begins with exactly that prefix. The last entry stays set after the loop, and the two checks
    // that follow rely on it, so the order of this list matters.
    for (const wchar_t* prefix : {L"V ", L"V;", L"(", L"~", L"#1 M30 ("}) {
        control.variable_prefix = prefix;
        EXPECT_FALSE(is_control_variable(control, std::wstring(prefix) + L"5")) << prefix;
        EXPECT_FALSE(is_variable_prefix(prefix)) << prefix;
    }
    EXPECT_EQ(variable_prefix_refusal(control),
              L"its variable prefix \"#1 M30 (\" makes no variable: a prefix takes no blanks, line breaks, \";\", "
              L"\"~\", \"(\" or \")\"");
    // With an unusable prefix there is no form to describe, so the description gives the reason
    // for the refusal instead.
    EXPECT_EQ(variable_form(control), variable_prefix_refusal(control));
    // An empty prefix is allowed, which fits a control that names its variables by a bare number.
    // A square bracket is not among the marks, so R[ passes where a parenthesis would not.
    for (const wchar_t* prefix : {L"", L"#", L"VC", L"R["})
        EXPECT_TRUE(is_variable_prefix(prefix)) << prefix;
}

}  // namespace nc_word_test
