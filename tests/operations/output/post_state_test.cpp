/*
 * Checks how the state file written by the post changes a cycle and the application's post
 * settings. Each test writes Probing.PrbCfg and makes a mode 4 call, which reads its lines of the
 * form "code: values" in file order. Rotation, offset and the three post factors land on the
 * cycle, while sub name, version and language go to the settings. A new sub name or version also
 * means making the controller again, and the rotation is stored only if that succeeds. A bad line
 * does not fail the call: it leaves the values read before it in force and is reported by a trace
 * or by post_state_refusal.
 */
#include "operations/output/output_generation.h"

#include "output_generation_fixture.h"

#include <torvane/planes.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

namespace post_state_test {

// Mode 4 for the first cycle of a posted operation, after the post wrote its state file.
class PostState : public PostingFixture {
protected:
    void SetUp() override
    {
        PostingFixture::SetUp();
        id = add_probing({point});
        start_posting();
    }

    bool post_state(const std::string& lines)
    {
        // The stream is a temporary, so the file is closed and complete before the call below
        // reads it. Opening it also empties the file, so no line of an earlier call is left over.
        std::ofstream(nci_folder() / "Probing.PrbCfg", std::ios::binary) << lines;
        bool result = false;
        // Mode 4 answers nothing but the end marker; its effect is seen in the cycle, the settings
        // and the result flag.
        EXPECT_EQ(call(4, id, 1, &result), end());
        return result;
    }
    std::shared_ptr<probing::probe_cycle> cycle() { return cycle_of(id, 1); }

    // A matrix line turning by `degrees` about Z.
    static std::string matrix_line(double degrees, double tilt = 0.0)
    {
        // The matrix holds the inverse turn, hence the minus sign; the divisor is the number of
        // degrees in one radian. For 90 degrees the line is, apart from rounding noise, "0 -1 0 1
        // 0 0 0 0 1". A tilt other than zero changes the last three numbers, the Z axis, so that
        // it no longer matches.
        const double a = -degrees / 57.29577951308232;
        char text[256];
        std::snprintf(text, sizeof text, "11004: %.15g %.15g 0 %.15g %.15g %.15g 0 %.15g %.15g\r\n", std::cos(a),
                      std::sin(a), -std::sin(a), std::cos(a), tilt, -tilt, 1.0 - tilt);
        return text;
    }

    int id = 0;
};

TEST_F(PostState, RotationAndOffsetFollowTheLinesInFileOrder)
{
    // For a repeated code the last readable line wins: 30 then 45 gives 45, while 30 then "x"
    // keeps 30. The 11003 values are stored with the opposite sign. An angle taken from a matrix
    // loses its noise, so 89.99999 becomes 90 and -179.99999 becomes -180, but 30.5 stays as it
    // is.
    const struct {
        std::string lines;
        double rotation;
        utility::vector_3d offset;
    } cases[] = {
        {"11005: 90\r\n", 90.0, {}},
        {"11002: 1 2 3\r\n11006: fanuc\r\n", 0.0, {}},
        {"11005: 30\r\n11005: 45\r\n", 45.0, {}},
        {"11003: 1 2 3\r\n", 0.0, {-1, -2, -3}},
        {matrix_line(89.99999), 90.0, {}},
        {matrix_line(-179.99999), -180.0, {}},
        {matrix_line(30.5), 30.5, {}},
        // Not a code; the values start after the first blank; no colon; no blank.
        {"abc: 12\r\n11005 : 12.5\r\nno colon 11005 3\r\n11005:7\r\n", 0.0, {}},
        {"11005:  12.5\r\n", 12.5, {}},
        {"11005: 30\n11005: x\n", 30.0, {}},
    };
    for (const auto& c : cases) {
        // A leftover value that no row expects. It shows that a file without a usable rotation
        // line sets the rotation to 0 and does not keep the old one.
        cycle()->tool_plane_rotation = 77;
        EXPECT_TRUE(post_state(c.lines)) << c.lines;
        EXPECT_NEAR(cycle()->tool_plane_rotation, c.rotation, 1e-9) << c.lines;
        EXPECT_EQ(cycle()->tool_plane_offset, c.offset) << c.lines;
    }
}

TEST_F(PostState, ValuesThatAreNotFiniteOrAboveABillionAreRefusedAndSaidSo)
{
    // These numbers are finite but beyond the limit of 1e9 in either direction. One such value
    // refuses its whole line, as with the second of three in "11003: 1 2e10 3".
    const struct {
        std::string line;
        const wchar_t* trace;
    } cases[] = {
        {"11005: 1e307", L"Post state: line 11005 refused, a value is not finite or above 1e9: 1e307\n"},
        {"11005: 1e20", L"Post state: line 11005 refused, a value is not finite or above 1e9: 1e20\n"},
        {"11005: -1000000000.5", L"Post state: line 11005 refused, a value is not finite or above 1e9: -1000000000.5\n"},
        {"11003: 1 2e10 3", L"Post state: line 11003 refused, a value is not finite or above 1e9: 1 2e10 3\n"},
        {"11004: 1 0 0 0 1 0 0 0 1e12", L"Post state: line 11004 refused, a value is not finite or above 1e9: 1 0 0 0 1 0 0 0 1e12\n"},
        {"11011: 5e9", L"Post state: line 11011 refused, a value is not finite or above 1e9: 5e9\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        cycle()->tool_plane_rotation = 77;
        // The trace text is collected over calls, so it is emptied to keep a message of an earlier
        // row from satisfying this one.
        win32::clear_debug_output();
        // The line before the refused one stays in force.
        EXPECT_TRUE(post_state("11005: 12.5\r\n11003: 1 2 3\r\n" + c.line + "\r\n"));
        EXPECT_DOUBLE_EQ(cycle()->tool_plane_rotation, 12.5);
        EXPECT_EQ(cycle()->tool_plane_offset, utility::vector_3d(-1, -2, -3));
        // The 11011 row would change the second factor; refused, it leaves the factor at 1.
        EXPECT_EQ(cycle()->post_factors, (std::array<double, 3>{1.0, 1.0, 1.0}));
        EXPECT_NE(win32::debug_output().find(c.trace), std::wstring::npos) << utility::to_utf8(win32::debug_output());
    }
    // The bound itself is written as a plain number.
    EXPECT_TRUE(post_state("11005: -1e9\r\n"));
    EXPECT_DOUBLE_EQ(cycle()->tool_plane_rotation, -1e9);
}

// A line of these values that cannot be read as the numbers its code needs refuses the cycle's
// output by name, the first such line named; the next state file that reads whole lets it post.
TEST_F(PostState, ALineWhoseValuesCannotBeReadRefusesTheCycleByName)
{
    // The message quotes the line as written and names the count its code needs: one number for
    // 11005 and 11010 to 11012, three for 11003, nine for 11004. Too few values, words, nan, inf
    // and 1e300 are all treated alike.
    const std::pair<std::string, std::wstring> cases[] = {
        {"11005: nan", L"the post state line \"11005: nan\" is not one finite number of at most 1e9"},
        {"11005: inf", L"the post state line \"11005: inf\" is not one finite number of at most 1e9"},
        {"11005: 1e300", L"the post state line \"11005: 1e300\" is not one finite number of at most 1e9"},
        {"11005: x", L"the post state line \"11005: x\" is not one finite number of at most 1e9"},
        {"11003: 1 2", L"the post state line \"11003: 1 2\" is not 3 finite numbers of at most 1e9"},
        {"11003: 1 nan 3", L"the post state line \"11003: 1 nan 3\" is not 3 finite numbers of at most 1e9"},
        {"11004: 1 0 0 0 1 0 0 0 inf",
         L"the post state line \"11004: 1 0 0 0 1 0 0 0 inf\" is not 9 finite numbers of at most 1e9"},
        {"11010: nan", L"the post state line \"11010: nan\" is not one finite number of at most 1e9"},
        {"11011: -inf", L"the post state line \"11011: -inf\" is not one finite number of at most 1e9"},
        {"11012: 1e300", L"the post state line \"11012: 1e300\" is not one finite number of at most 1e9"},
    };
    for (const auto& [line, refusal] : cases) {
        SCOPED_TRACE(line);
        // The last line cannot be read either, but the refusal must name the earlier one. The good
        // line at the top still sets the rotation.
        EXPECT_TRUE(post_state("11005: 12.5\r\n" + line + "\r\n11003: a\r\n"));
        EXPECT_EQ(cycle()->post_state_refusal, refusal);
        EXPECT_DOUBLE_EQ(cycle()->tool_plane_rotation, 12.5);
        // The refusal belongs to the last file read, so a file without unreadable lines clears it.
        EXPECT_TRUE(post_state("11005: 90\r\n11003: 1 2 3\r\n11011: 2\r\n"));
        EXPECT_EQ(cycle()->post_state_refusal, L"");
    }
}

TEST_F(PostState, OffsetAndRotationAreTakenInTheCyclesToolPlane)
{
    auto& planes = Hvn::Globals::Planes::GetPlanes();
    Plane tool_plane;
    // The tool plane is turned by 90 degrees about Z: its X axis is the world's Y, its Y axis the
    // world's negative X.
    tool_plane.SetMatrix33(Matrix33(P3D{0, 1, 0}, P3D{-1, 0, 0}, P3D{0, 0, 1}));
    tool_plane.SetOriginPoint(P3D{10, 0, 0}, true);
    Plane wcs;
    wcs.SetOriginPoint(P3D{2, 0, 0}, true);
    cycle()->plane_id_ = planes.Add(tool_plane, false)->GetLongID();
    cycle()->wcs_id = planes.Add(wcs, false)->GetLongID();
    EXPECT_TRUE(post_state("11003: 1 2 3\r\n11004: 1 0 0 0 1 0 0 0 1\r\n"));
    // The tool plane's origin lies 10 - 2 = 8 along X from that of the WCS, which is (0, -8, 0)
    // along the tool plane's own axes. Adding the negated line, (-1, -2, -3), gives (-1, -10, -3).
    EXPECT_EQ(cycle()->tool_plane_offset, utility::vector_3d(-1, -10, -3));
    // The posted matrix is the identity, so the angle is the one between it and the tool plane.
    EXPECT_NEAR(cycle()->tool_plane_rotation, 90.0, 1e-12);
}

TEST_F(PostState, AMatrixWhoseZAxisDoesNotMatchKeepsTheRotationAndSaysSo)
{
    ::testing::internal::CaptureStderr();
    // The tilt of 0.1 makes the third row (0, -0.1, 0.9), which is not the Z axis of the cycle's
    // tool plane. The matrix is then dropped with a message, the 30 from the line before it stays,
    // and the call still succeeds.
    EXPECT_TRUE(post_state("11005: 30\r\n" + matrix_line(10.0, 0.1)));
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(cycle()->tool_plane_rotation, 30.0);
    EXPECT_NE(error.find(": Error: plane doesn't match.\n"), std::string::npos);
}

TEST_F(PostState, PostFactorsAreStoredAtOnceEvenWhenTheControllerCannotBeMade)
{
    const auto kept = app().controller;
    // The sub name on the 11007 line asks for a new controller, and this unknown control name
    // makes creating it fail.
    app().settings.post.control_name = L"no_such_control";
    cycle()->tool_plane_rotation = 5;
    EXPECT_FALSE(post_state("11010: -1\r\n11012: 2.5\r\n11005: 90\r\n11007: other\r\n"));
    // Codes 11010 to 11012 fill factors 0 to 2; the one without a line stays at 1. Factors and sub
    // name are stored while reading, so they survive the failure, but the rotation of 90 is not
    // stored and the old controller stays in use.
    EXPECT_EQ(cycle()->post_factors, (std::array<double, 3>{-1.0, 1.0, 2.5}));
    EXPECT_EQ(cycle()->tool_plane_rotation, 5.0);
    EXPECT_EQ(app().settings.post.control_sub_name, L"other");
    EXPECT_EQ(app().controller, kept);
}

TEST_F(PostState, ANewSubNameOrVersionRecreatesTheController)
{
    const auto before = app().controller;
    // The version line stands before the rotation line, and both take effect: the controller is
    // replaced and the rotation is still stored.
    EXPECT_TRUE(post_state("11010: 0.5\r\n11008: 7.1\r\n11005: 90\r\n"));
    EXPECT_EQ(app().settings.post.control_version, L"7.1");
    EXPECT_EQ(cycle()->post_factors[0], 0.5);
    EXPECT_NE(app().controller, before);
    EXPECT_EQ(context().controller, before);  // the context keeps its own for the labels
    EXPECT_EQ(cycle()->tool_plane_rotation, 90.0);
}

TEST_F(PostState, CodesOutsideTheTableChangeNothing)
{
    const auto kept = app().controller;
    // A copy, not a reference, so the checks below compare with the settings as they were before
    // the call.
    const auto settings = app().settings.post;
    EXPECT_TRUE(post_state("11006: fanuc\r\n11002: 1 2 3\r\n11001: 4\r\n11013: 5\r\n"));
    EXPECT_EQ(app().controller, kept);
    EXPECT_EQ(app().settings.post.control_name, settings.control_name);
    EXPECT_EQ(app().settings.post.control_sub_name, settings.control_sub_name);
    EXPECT_EQ(app().settings.post.control_version, settings.control_version);
    EXPECT_EQ(cycle()->post_factors, (std::array<double, 3>{1.0, 1.0, 1.0}));
}

TEST_F(PostState, LanguageWordsOfTheTableOrInTheFormOfACode)
{
    for (const char* code : {"de", "pt_br", "fr"})
        std::ofstream(install_folder() / "translation" / (std::string(code) + ".json"), std::ios::binary) << "{}";
    app().silent = true;  // a language that cannot be loaded says so in a box
    // A word outside the accepted forms is never loaded; a trace line names it.
    const struct {
        const char* word;
        const wchar_t* language;
        bool refused;
    } cases[] = {
        {"Deutsch", L"de", false}, {"en", L"en", false}, {"FRANCAIS", L"fr", false}, {"pt_br", L"pt_br", false},
        {"dansk", L"fr", false},  // a table word whose language file is missing
        {"xx-YY", L"fr", false},  // the form of a code, no file
        {"../../secret", L"fr", true}, {"EN", L"fr", true}, {"english1", L"fr", true}, {"de-DEU", L"fr", true},
    };
    for (const auto& c : cases) {
        // Set again for each word, because an accepted word replaces the language and the next row
        // relies on starting from fr.
        app().settings.post.control_language = L"fr";
        win32::clear_debug_output();
        EXPECT_TRUE(post_state(std::string("11009: ") + c.word + "\r\n")) << c.word;
        EXPECT_EQ(app().settings.post.control_language, c.language) << c.word;
        const std::wstring trace = L"Post state: language '" + utility::widen_all({c.word}).front() + L"' ignored\n";
        // Two kinds of failure are told apart. "dansk" and "xx-YY" have an accepted form but no
        // file, so the language stays without this trace. "EN", "english1" and "de-DEU" have no
        // accepted form and are named in it.
        EXPECT_EQ(win32::debug_output().find(trace) != std::wstring::npos, c.refused) << c.word;
    }
}

TEST_F(PostState, WithoutFileOrCycleNothingIsStored)
{
    cycle()->tool_plane_rotation = 5;
    bool result = true;
    // No state file has been written yet, so the call answers its end marker with a false result.
    EXPECT_EQ(call(4, id, 1, &result), end());
    EXPECT_FALSE(result);
    std::ofstream(nci_folder() / "Probing.PrbCfg", std::ios::binary) << "11005: 90\r\n";
    // Now the file is there but the operation has no cycle 2. The rotation of cycle 1 must not be
    // touched in its place.
    EXPECT_EQ(call(4, id, 2, &result), end());
    EXPECT_FALSE(result);
    EXPECT_EQ(cycle()->tool_plane_rotation, 5.0);
}

TEST_F(PostState, MillTurnPostingReadsTheFileInTheProbingFolder)
{
    app().mill_turn = true;
    std::ofstream(nc_folder() / "Probing" / "Probing.PrbCfg", std::ios::binary) << "11005: 180\r\n";
    // Called directly instead of through call(), because here the answer goes to a file in the
    // Probing folder, named after mode, operation id and cycle number.
    EXPECT_TRUE(app().dispatch_post_call(4, id, 1));
    EXPECT_EQ(read_file(nc_folder() / "Probing" / ("4_" + std::to_string(id) + "_1_Probing.PrbNci")), end());
    EXPECT_EQ(cycle()->tool_plane_rotation, 180.0);
}

}  // namespace post_state_test
