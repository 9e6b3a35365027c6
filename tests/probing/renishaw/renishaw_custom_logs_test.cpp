/*
 * Checks the report logs that the extension builds by default for a given controller id. The table
 * of expected reports holds one row per log, and expect_reports compares a returned list with it
 * position by position. logs_of supplies that list from a fresh extension and controller, while
 * the last test keeps one extension alive across calls. The controller id decides whether the list
 * is empty and whether the print line is framed by an open and a close line.
 */
#include "doubles/definition_doubles.h"

#include "probing/extensions/renishaw/extension.h"

#include <gtest/gtest.h>

namespace renishaw_custom_logs_test {

using namespace probing;
using probing::testing::test_controller;

// One expected log. The pointers refer to string literals, which live for the whole program, so
// the rows own nothing but their strategy lists.
struct expected_report {
    const wchar_t* id;
    std::vector<std::wstring> strategies;
    const wchar_t* line;
};

// Row order is part of the expectation, because logs are matched by index. Strategies do not
// identify a row: point_one_axis occurs under two reports. The closing \r\n belongs to the
// compared text.
const expected_report reports[] = {
    {L"Report Diameter",
     {L"circle_id", L"circle_od"},
     L"DPRNT[*{op.id}*{op.cut_number}*{result.center_x_deviation}[14]*{result.center_y_deviation}[14]*{result."
     L"diameter_deviation}[14]*{prm.dimension_tolerance}*-{prm.dimension_tolerance}]\r\n"},
    {L"Report Corner",
     {L"corner_id", L"corner_od"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.corner}*{result.corner_x_deviation}[14]*{result.corner_y_deviation}[14]]"
     L"\r\n"},
    {L"Report Point",
     {L"point_one_axis", L"surface_point"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.meas_axis_3d}*{prm.meas_direction}*{result.coordinate_deviation}[14]*{prm."
     L"dimension_tolerance}*-{prm.dimension_tolerance}]\r\n"},
    {L"Report Point 3D",
     {L"point_3d"},
     L"DPRNT[{op.id}*{op.cut_number}*{result.x_deviation}[14]*{result.y_deviation}[14]*{result.z_deviation}[14]*{prm."
     L"dimension_tolerance}*-{prm.dimension_tolerance}]\r\n"},
    {L"Report Point At Angle",
     {L"point_one_axis"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.meas_angle}*{result.x_deviation}[14]*{result.y_deviation}[14]*{prm."
     L"dimension_tolerance}*-{prm.dimension_tolerance}]\r\n"},
    {L"Report Width",
     {L"ridge_id", L"ridge_od"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.meas_axis_2d}*{result.coordinate_deviation}[14]*{result.width_deviation}["
     L"14]*{prm.width_tolerance}*-{prm.width_tolerance}]\r\n"},
    {L"Report Width At Angle",
     {L"ridge_id_at_angle", L"ridge_od_at_angle"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.meas_angle}*{result.center_x_deviation}[14]*{result.center_y_deviation}[14]"
     L"*{result.width_deviation}[14]*{prm.width_tolerance}*-{prm.width_tolerance}]\r\n"},
    {L"Report Rectangle",
     {L"rectangle_id", L"rectangle_od"},
     L"DPRNT[{op.id}*{op.cut_number}*{result.center_x_deviation}*{result.center_y_deviation}[14]*{mapped.width_"
     L"deviation}[14]*{mapped.height_deviation}[14]]\r\n"},
};

// Returns the list by value, so it stays usable after the local extension and controller are gone.
std::vector<custom_log> logs_of(const std::wstring& controller_id)
{
    const auto controller = std::make_shared<test_controller>(controller_id);
    third_party::renishaw::extension package;
    package.cnc_definition_ = controller;
    return package.default_custom_logs();
}

void expect_reports(const std::vector<custom_log>& logs, bool framed)
{
    // The loop indexes the table with the log's position, so a longer list would read past its
    // end. ASSERT leaves this helper, not the calling test.
    ASSERT_EQ(logs.size(), std::size(reports));
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const custom_log& log = logs[i];
        SCOPED_TRACE(reports[i].id);
        EXPECT_EQ(log.id, reports[i].id);
        EXPECT_EQ(log.name, L"");
        EXPECT_TRUE(log.cycle_ids.empty());
        EXPECT_EQ(log.categories, std::vector<std::wstring>{L"inspection"});
        EXPECT_EQ(log.strategies, reports[i].strategies);
        EXPECT_FALSE(log.use_sequence_number);
        // Framed output has three entries, the report line being the middle one; unframed output
        // has that line alone.
        const std::vector<std::wstring> lines = framed ? std::vector<std::wstring>{L"POPEN", reports[i].line, L"PCLOS"}
                                                       : std::vector<std::wstring>{reports[i].line};
        EXPECT_EQ(log.output_lines, lines);
    }
}

TEST(RenishawCustomLogs, EightFramedReportsOnTheFanucStyleKinds)
{
    for (const wchar_t* id :
         {L"Brother", L"fanuc", L"milltronics", L"giddingslewis", L"hurco", L"mazak", L"doosan", L"matsuura"}) {
        SCOPED_TRACE(id);
        expect_reports(logs_of(id), true);
    }
}

TEST(RenishawCustomLogs, HaasPrintsTheReportLineAlone)
{
    expect_reports(logs_of(L"haas"), false);
}

// An id outside the supported set and an extension with no controller assigned both give an empty
// list, not an error.
TEST(RenishawCustomLogs, NoReportsForOkumaOrAnUnknownController)
{
    EXPECT_TRUE(logs_of(L"okuma").empty());
    EXPECT_TRUE(logs_of(L"mitsubishi").empty());
    third_party::renishaw::extension orphan;
    EXPECT_TRUE(orphan.default_custom_logs().empty());
}

TEST(RenishawCustomLogs, EveryCallBuildsANewList)
{
    const auto controller = std::make_shared<test_controller>(L"fanuc");
    third_party::renishaw::extension package;
    package.cnc_definition_ = controller;
    std::vector<custom_log> first = package.default_custom_logs();
    // Emptying, renaming and removing entries of the first list must leave the next call's result
    // untouched.
    first[0].output_lines.clear();
    first[0].id = L"changed";
    first.pop_back();
    expect_reports(package.default_custom_logs(), true);
    // The id changes on the controller the extension already holds, so the framing has to be
    // worked out again at each call.
    controller->id = L"haas";
    expect_reports(package.default_custom_logs(), false);
}

}  // namespace renishaw_custom_logs_test
