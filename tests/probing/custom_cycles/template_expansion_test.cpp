/*
 * Checks how bracket groups such as "[{a}+1]" in a custom cycle's text are filled with parameter
 * values and evaluated. The fixture loads one cycle with parameters, and the output and value
 * helpers pass a text, a format kind and a nesting depth to the two expanders of custom_cycle.
 * Expansions within one test share the cycle, the writer and the label pool: labels are used up,
 * and changed formats and flags stay, so the order of the calls matters there. The tests with an
 * application object take their labels from its pool instead of the module's own.
 */
#include "template_fixture.h"

#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/cycles/builtin_variables.h"

#include "app/application.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/point.h"
#include "probing/output/nci_writer_fixture.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace custom_cycles_test {

namespace {

// Each key serves a case the expander has to tell apart: n is negative, s is text, off, f and r
// are disabled but hold a nonzero value, and p, q and p2 carry formattings. Changing a value here
// shifts the expected texts of many tests below.
class TemplateExpansion : public TemplateFixture {
protected:
    void SetUp() override
    {
        TemplateFixture::SetUp();
        add(L"a", 2, 2.5);
        add(L"n", 2, -2.5);
        add(L"zero", 2, 0.0);
        add(L"i", 1, 3);
        add(L"s", 6, L"T1");
        add(L"v", 5, utility::variant());
        // back() is the parameter added on the line before, so nothing may be added between the
        // two.
        cycle_.parameters.back()->value = utility::vector_3d(1, -2, 3);
        add(L"off", 1, 7, false);
        add(L"f", 2, 7.5, false);
        add(L"r", 4, 7.5, false);
        // The value 9 and the formatting's result 2.5*2 = 5 differ on purpose: the expected text
        // tells whether {p} or ${p} was read.
        add(L"p", 2, 9.0).formatting = L"[{a}*2]";
        // This flag decides whether ${p} yields its formatting here. q has a formatting but no
        // flag, so "[${q}]" gives "0." and not 2.5.
        cycle_.find_parameter(L"p")->always_outputted = true;
        add(L"q", 2, 1.0).formatting = L"[{a}]";
        // Refers to p's formatting, not its value, so expanding ${p2} takes two levels and can
        // show what the depth limit does.
        add(L"p2", 2, 4.0).formatting = L"[${p}]";
        cycle_.find_parameter(L"p2")->always_outputted = true;
        // A formatting may use its own parameter's value: {...} reads the 4 without expanding the
        // formatting again, so the result is 12. The key also checks that names outside ASCII
        // match after conversion from UTF-8.
        add(L"l\u00e4ngd", 2, 4.0).formatting = L"[{l\u00e4ngd}*3]";
        cycle_.find_parameter(L"l\u00e4ngd")->always_outputted = true;
        add(L"cv", 2, 2.26).custom_value_formatting = L"%.1f mm";
        // In printf, %n prints nothing and stores a count through a pointer. The expected text is
        // the plain "2.26", so this format is not applied.
        add(L"bad", 2, 2.26).custom_value_formatting = L"%n";
    }
};

}  // namespace

TEST_F(TemplateExpansion, ExpandsGroupsByTheDefaultFormats)
{
    // Most groups are evaluated: "X[{n}+1]" is -2.5+1, so "X-1.5". A leading {s} puts "T1" into
    // the group, which then is no expression and comes out as its substituted text; this shows how
    // numbers are wrapped. A negative one becomes "(0-2.5)" and zero becomes "(00.)", so that a
    // sign cannot collide with an operator before it. A group without its closing bracket runs to
    // the end of the text, and a backslash at the very end becomes "]".
    const std::pair<const char*, const char*> cases[] = {
        // text outside groups
        {"G1 X{a} Y{b}", "G1 X{a} Y{b}"},
        {"", ""},
        {"A\\]B", "A]B"},
        {"x\\", "x]"},
        {"\\[x [{a}]", "[x 2.5"},
        {"\\[x", "[x"},
        {"C:\\nc\\ [{a}]", "C:\\nc\\ 2.5"},
        {"X[{a}+1] Y[{a}", "X3.5 Y2.5"},
        // numbers wrapped for the evaluator
        {"X[{n}+1]", "X-1.5"},
        {"[{s}{n}|{zero}|{i}]", "T1(0-2.5)|(00.)|3"},
        {"X[{nothing}]", "X0."},
        {"X[]", "X0."},
        // text parameters and vectors
        {"X[{s}]", "XT1"},
        {"[{s}+1]", "T1+1"},
        {"[{v}]", "1. -2. 3."},
        {"[{v.x}+{v.y}]", "-1."},
        {"[{s}{v.x}{v.y}{v.w}]", "T11.(0-2.)"},
        {"[{v.w}]", "0."},
        // enabled states
        {"[#{i}]", "1."},
        {"[#{off}]", "0."},
        {"[#{nothing}+2]", "0."},  // "#+2": a sign without a left value
        {"[{s}#{nothing}]", "T1#"},
        // parameter formattings
        {"[2+${off}]", "2."},
        {"[2+${f}]", "0."},
        {"[{s}${r}]", "T10.0"},
        {"[${p}]", "5."},
        {"[${q}]", "0."},
        {"[1+${nothing}]", "0."},
        {"[${p2}]", "5."},
        {"[{l\xc3\xa4ngd}+1] [${l\xc3\xa4ngd}]", "5. 12."},
        // own value formats
        {"X[{cv}]", "X2.3 mm"},
        {"X[{bad}]", "X2.26"},
        // built-in variables
        {"[{Cycle_Constant_Pi}]", "3.1416"},
        {"[{s}{Cycle_Constant_Pi.x} {Cycle_Constant_Degree_To_Rad} {Cycle_Constant_Rad_To_Degree} "
         "{Cycle_Constant_Epsilon}]",
         "T13.1415926536 0.0174532925 57.2957795131 0.0000000010"},
        {"[{s}{Cycle_Vector_X_Component_Magnitude_Positive}]", "T10."},
        {"[&{p1.x1}]", "0."},
        {"[$3]", "3."},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(output(text), expected) << text;
    // Expanding p2 uses up the one level, so the ${p} inside it gives p's value 9. With the
    // default depth the same text gives 5.
    EXPECT_EQ(output("[${p2}]", 2, 1), "9.") << "${p} read as {p} once the depth is used up";
    EXPECT_EQ(output("[${p}]", 2, 0), "9.");
    // The expanders return their text; for the variables used here nothing goes to the writer.
    EXPECT_EQ(writer_.nc_text, L"");
}

TEST_F(TemplateExpansion, ASignedFormatWrapsPositiveValuesButNotBuiltInVariables)
{
    // With a plus format, positive numbers carry a sign too and need the wrapping: 2.5 becomes
    // "(0+2.5)". In "X[{a}+1]" the group is still computed, 2.5+1, and its result gets the sign as
    // "+3.5". The feedrate, a built-in variable, goes in as a bare "+100.".
    ASSERT_TRUE(writer_.number_formats.parse(L"+1.4", 2));
    ASSERT_TRUE(writer_.number_formats.parse(L"+1.4", 4));
    cycle_.operation_tool.feedrate_measuring = 100;
    EXPECT_EQ(output("[{s}{a}{n}{v.x}{v.w}{Cycle_Tool_Feedrate}]"), "T1(0+2.5)(0-2.5)(0+1.)(0)+100.");
    EXPECT_EQ(output("X[{a}+1]"), "X+3.5");
}

TEST_F(TemplateExpansion, LabelVariablesShareThePostingPool)
{
    // The current label is read without being taken, while the next one is taken from the pool.
    // Both show 1999000 here, and the pool then stands at 1999001.
    EXPECT_EQ(output("[{Cycle_Current_Label_Number}] [{Cycle_Next_Label_Number}]", 1), "1999000 1999000");
    EXPECT_EQ(probing::cnc_definition::posting_labels().next, 1999001u);
    EXPECT_EQ(output("[{Cycle_Current_Label_Number_As_String}]L[{Cycle_Next_Label_Number_As_String}]"),
              "1999001L1999001");
    EXPECT_EQ(output("[{Cycle_Next_Label_Number}]"), "1999002.");
    // Asked for a name without the "_As_String" ending, label_number_text gives nothing and takes
    // no label: the pool stays at 1999003, where the line above left it.
    EXPECT_EQ(custom_cycle::label_number_text("Cycle_Next_Label_Number"), "");
    EXPECT_EQ(probing::cnc_definition::posting_labels().next, 1999003u);
}

TEST_F(TemplateExpansion, OutputNextLabelNumberWritesASequenceNumberThroughTheWriter)
{
    // The variable has no text of its own, so "A" and "B" join in both runs. Its effect is the
    // sequence number sent to the writer, which text_mode keeps in nc_text.
    EXPECT_EQ(output("A[{Cycle_Output_Next_Label_Number}]B"), "AB");
    EXPECT_EQ(writer_.nc_text, L"") << "a writer that is not open writes nothing";
    writer_.text_mode = true;
    EXPECT_EQ(output("A[{Cycle_Output_Next_Label_Number}]B"), "AB");
    EXPECT_EQ(writer_.nc_text, L"N") << "without an application object";
}

TEST_F(TemplateExpansion, VectorVariablesServeThePoint3dStrategy)
{
    // The points are (10, 0, 0) and (4, 0, 8). The positive vector is the first minus the second,
    // (6, 0, -8), of length 10, so its normalized parts are 0.6 and -0.8. The negative variables
    // turn the signs round.
    add(L"x1_axis", 2, 10.0);
    add(L"y1_axis", 2, 0.0);
    add(L"x2_axis", 2, 4.0);
    add(L"z2_axis", 2, 8.0);  // no y2_axis and no z1_axis: both read as 0
    cycle_.strategy() = {probing::measure_type::point_3d, L"point_3d"};
    const std::pair<const char*, const char*> cases[] = {
        {"Cycle_Vector_X_Component_Magnitude_Positive", "6."},
        {"Cycle_Vector_Y_Component_Magnitude_Positive", "0."},
        {"Cycle_Vector_Z_Component_Magnitude_Positive", "(0-8.)"},
        {"Cycle_Vector_X_Component_Magnitude_Negative", "(0-6.)"},
        {"Cycle_Vector_Z_Component_Magnitude_Negative", "8."},
        {"Cycle_Vector_X_Component_Normalized_Positive", "0.6"},
        {"Cycle_Vector_Z_Component_Normalized_Positive", "(0-0.8)"},
        {"Cycle_Vector_X_Component_Normalized_Negative", "(0-0.6)"},
        {"Cycle_Vector_Z_Component_Normalized_Negative", "0.8"},
    };
    // The leading {s} keeps the group from being computed, so the wrapping of negative parts can
    // be seen.
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(output(std::string("[{s}{") + name + "}]"), std::string("T1") + expected) << name;
    EXPECT_EQ(output("[{Cycle_Vector_X_Component_Magnitude_Negative}+10]"), "4.");
    // The axis parameters are still there; the strategy alone turns the component into 0.
    cycle_.strategy() = {probing::measure_type::point_one_axis, L"point_one_axis"};
    EXPECT_EQ(output("[{s}{Cycle_Vector_X_Component_Magnitude_Negative}]"), "T10.");
}

TEST_F(TemplateExpansion, ToolAndRotationVariablesUseFormat2)
{
    cycle_.operation_tool.diameter = 6;
    cycle_.operation_tool.feedrate_transitioning = 2000;
    cycle_.operation_tool.feedrate_measuring = 150;
    cycle_.tool_plane_rotation = -90;
    EXPECT_EQ(output("[{s}{Cycle_Tool_EffectiveRadius} {Cycle_Tool_EffectiveDiameter} {Cycle_Tool_Plungerate} "
                     "{Cycle_Tool_Feedrate} {Cycle_Post_Rotation}]"),
              "T13. 6. 2000. 150. (0-90.)");
    // With a corner radius of 1.5 the effective diameter is twice that radius, 3, and no longer
    // the tool's diameter 6.
    cycle_.operation_tool.corner_radius = 1.5;
    EXPECT_EQ(output("[{Cycle_Tool_EffectiveDiameter}]"), "3.");
}

TEST_F(TemplateExpansion, CustomGeometryValuesOnlyInExpandValue)
{
    auto custom = std::make_shared<probing::geometry::custom_geometry>();
    auto point = probing::geometry::make_point();
    point->actual = utility::vector_3d(1.5, -2, 0);
    // The map key is the part of the name before the dot. The part after it picks the coordinate
    // of actual: p1.x1 is 1.5 and p1.y1 is -2.
    custom->geometries["p1"] = point;
    cycle_.geometry_ = custom;
    cycle_.strategy() = {probing::measure_type::custom_geometry, L"custom_geometry"};
    EXPECT_EQ(value("[&{p1.x1}]"), "1.5");
    EXPECT_EQ(value("[&{p1.y1}+5]"), "3.");
    EXPECT_EQ(value("[{s}&{p1.x1}&{p1.y1}&{p1.z1}&{zz.x1}]"), "T11.5(0-2.)(00.)(00.)");
    // expand_output does not read geometry references: the "&" stays as text and {p1.x1}, which
    // names no parameter, leaves nothing.
    EXPECT_EQ(output("[{s}&{p1.x1}]"), "T1&");
    cycle_.strategy() = {probing::measure_type::point_3d, L"point_3d"};
    EXPECT_EQ(value("[{s}&{p1.x1}]"), "T1");
}

TEST_F(TemplateExpansion, ANonFiniteGroupIsNeverWrittenAndIsReportedWithATraceLine)
{
    // Just the group is dropped; the "X" before it stays.
    EXPECT_EQ(output("X[1/0]"), "X");
    EXPECT_TRUE(writer_.number_formats.refused_non_finite);
    // The flag stays set once a value was refused, so it is cleared to show that expand_value sets
    // it as well. The debug text is not cleared, and the check at the end expects one line from
    // each expander, in call order.
    writer_.number_formats.refused_non_finite = false;
    EXPECT_EQ(value("[q(0-1)]"), "");
    EXPECT_TRUE(writer_.number_formats.refused_non_finite);
    EXPECT_EQ(win32::debug_output(),
              L"custom_cycle::expand_output() - Expression is not a finite number: 'X[1/0]'\n"
              L"custom_cycle::expand_value() - Expression is not a finite number: '[q(0-1)]'\n");
}

TEST_F(TemplateExpansion, ConditionsDecideFormattingOutput)
{
    // The value 4 and the formatting's result 3 differ, so "3." means that the formatting was
    // used. With a at 2.5, "> 2" holds and "> 3" fails: requiring both gives 0, requiring one
    // gives 3. The reference g stays valid because the cycle shares ownership of the parameter.
    auto& g = add(L"g", 1, 4);
    g.formatting = L"[{i}]";
    g.all_conditions_must_be_valid = true;
    g.set_conditions(condition_list({{"[{a}]", ">", "2"}}));
    EXPECT_EQ(output("[${g}]"), "3.");
    g.set_conditions(condition_list({{"[{a}]", ">", "2"}, {"[{a}]", ">", "3"}}));
    EXPECT_EQ(output("[${g}]"), "0.");
    g.all_conditions_must_be_valid = false;
    EXPECT_EQ(output("[${g}]"), "3.");
}

TEST_F(TemplateExpansion, ConditionsThatNameTheirOwnParameterEnd)
{
    // Checking the condition expands ${self}, which checks the condition again. The depth limit is
    // what ends this.
    auto& self = add(L"self", 2, 0.0);
    self.formatting = L"[1]";
    self.set_conditions(condition_list({{"[${self}]", "=", "0"}}));
    // Inside the condition ${self} reaches the depth where "$" is text, reads {self} as 0,
    // holds there and gives 1, so the outer condition fails.
    EXPECT_EQ(output("[${self}]"), "0.");
    EXPECT_EQ(value("[${self}]"), "0.");
}

class TemplateWithApplication : public NciWriterFixture {};

TEST_F(TemplateWithApplication, LabelsComeFromTheApplicationPool)
{
    template_cycle cycle;
    probing::probe_nci_writer writer;
    // The first expansion takes 500 and the sequence number takes 501, so the pool ends at 502.
    // "N501" goes to the writer, while the returned text keeps just "G1".
    probing_app()->labels.reset(500, 600);
    EXPECT_EQ(custom_cycle::expand_output("[{Cycle_Next_Label_Number}]", writer, 1, cycle, 3), "500");
    writer.text_mode = true;
    EXPECT_EQ(custom_cycle::expand_output("G1[{Cycle_Output_Next_Label_Number}]", writer, 2, cycle, 3), "G1");
    EXPECT_EQ(writer.nc_text, L"N501");
    EXPECT_EQ(probing_app()->labels.next, 502u);
}

}  // namespace custom_cycles_test

namespace custom_cycles_test {

TEST_F(TemplateFixture, EveryBuiltInNameButTheSequenceNumberHasAText)
{
    // The first and last names pin the ends of the list, and the count in the loop rejects
    // duplicates. The sequence number is the one name with an empty text, because its result goes
    // to the writer.
    const auto& names = probing::cnc_definition::custom_cycles::builtin_variable_names();
    EXPECT_EQ(names.front(), "Cycle_Tool_EffectiveRadius");
    EXPECT_EQ(names.back(), "Cycle_Vector_Z_Component_Normalized_Negative");
    for (const std::string_view name : names) {
        const std::string text = custom_cycle::builtin_variable(std::string(name), writer_, cycle_);
        EXPECT_EQ(text.empty(), name == "Cycle_Output_Next_Label_Number") << name;
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
    // Names match by case: "pi" is not "Pi" and gives an empty text.
    EXPECT_EQ(custom_cycle::builtin_variable("Cycle_Constant_pi", writer_, cycle_), "");
}

}  // namespace custom_cycles_test

namespace custom_cycles_test {

// Every character at the start, inside and at the end of an id: "[{" id "}]" reads the
// parameter's value in both twins whenever the id holds no placeholder mark, and every
// character that keeps it from reading is a mark. The marks are the reader's working
// characters: "[", "{" and "\\" read back alone but open a group or a name, or escape one.
TEST_F(TemplateFixture, AnIdWithoutAPlaceholderMarkReadsBackAsItsParameter)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    add(L"plain", 2, 11.0);
    // What a readable id must give, taken once from a plain name for both expanders; the other
    // parameters hold the same 11, so their texts can be compared with it.
    const std::string shown_output = output("[{plain}]"), shown_value = value("[{plain}]");
    ASSERT_EQ(shown_output, "11.");
    std::string unread, marks;
    for (char c = ' '; c <= '~'; ++c) {
        if (custom::placeholder_mark(std::string(1, c)) == c)
            marks += c;
        for (const std::string& id : {std::string(1, c) + "p", "p" + std::string(1, c) + "q", "p" + std::string(1, c)}) {
            // Skips an id that exists already. For the letter "p" the first and the third form are
            // both "pp", and adding it twice would leave two parameters with one key.
            if (cycle_.find_parameter(utility::to_wstring(id, CP_UTF8)))
                continue;
            add(utility::to_wstring(id, CP_UTF8), 2, 11.0);
            const bool read = output("[{" + id + "}]") == shown_output && value("[{" + id + "}]") == shown_value;
            EXPECT_TRUE(read || custom::placeholder_mark(id) == c) << id;
            // A character can fail in up to three positions but is recorded once. The loop runs
            // upwards through ASCII, which fixes the order of the two strings compared at the end.
            if (!read && unread.find(c) == std::string::npos)
                unread += c;
        }
    }
    EXPECT_EQ(unread, "#$&.]}");
    EXPECT_EQ(marks, "#$&.[\\]{}");
}

}  // namespace custom_cycles_test
