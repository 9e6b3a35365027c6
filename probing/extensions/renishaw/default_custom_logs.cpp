/*
 * Builds the predefined report logs from a fixed table, one log for each row and in the order of
 * the rows. The controller kind decides two things: whether there are logs at all, and whether the
 * report line is wrapped in an opening and a closing line. The texts in braces are passed on as
 * they stand; nothing here fills them in.
 */
#include "probing/extensions/renishaw/default_custom_logs.h"

namespace probing::third_party::renishaw {

namespace {

// The pointers refer to string literals, so a row owns only its strategies.
struct report {
    const wchar_t* id;
    std::vector<std::wstring> strategies;
    const wchar_t* line;
};

// The rows hold vectors, so the table is filled during start-up and default_custom_logs must run
// after that. A minus sign before a placeholder is plain text of the line.
const report reports[] = {
    {L"Report Diameter",
     {L"circle_id", L"circle_od"},
     L"DPRNT[*{op.id}*{op.cut_number}*{result.center_x_deviation}[14]*{result.center_y_deviation}[14]*"
     L"{result.diameter_deviation}[14]*{prm.dimension_tolerance}*-{prm.dimension_tolerance}]"},
    {L"Report Corner",
     {L"corner_id", L"corner_od"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.corner}*{result.corner_x_deviation}[14]*"
     L"{result.corner_y_deviation}[14]]"},
    {L"Report Point",
     {L"point_one_axis", L"surface_point"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.meas_axis_3d}*{prm.meas_direction}*"
     L"{result.coordinate_deviation}[14]*{prm.dimension_tolerance}*-{prm.dimension_tolerance}]"},
    {L"Report Point 3D",
     {L"point_3d"},
     L"DPRNT[{op.id}*{op.cut_number}*{result.x_deviation}[14]*{result.y_deviation}[14]*"
     L"{result.z_deviation}[14]*{prm.dimension_tolerance}*-{prm.dimension_tolerance}]"},
    // The direction angle of the point at an angle is "meas_angle".
    {L"Report Point At Angle",
     {L"point_one_axis"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.meas_angle}*{result.x_deviation}[14]*{result.y_deviation}[14]*"
     L"{prm.dimension_tolerance}*-{prm.dimension_tolerance}]"},
    {L"Report Width",
     {L"ridge_id", L"ridge_od"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.meas_axis_2d}*{result.coordinate_deviation}[14]*"
     L"{result.width_deviation}[14]*{prm.width_tolerance}*-{prm.width_tolerance}]"},
    {L"Report Width At Angle",
     {L"ridge_id_at_angle", L"ridge_od_at_angle"},
     L"DPRNT[{op.id}*{op.cut_number}*{prm.meas_angle}*{result.center_x_deviation}[14]*"
     L"{result.center_y_deviation}[14]*{result.width_deviation}[14]*{prm.width_tolerance}*"
     L"-{prm.width_tolerance}]"},
    {L"Report Rectangle",
     {L"rectangle_id", L"rectangle_od"},
     L"DPRNT[{op.id}*{op.cut_number}*{result.center_x_deviation}*{result.center_y_deviation}[14]*"
     L"{mapped.width_deviation}[14]*{mapped.height_deviation}[14]]"},
};

}  // namespace

std::vector<custom_log> default_custom_logs(int kind)
{
    // Kinds 0 to 6, 8 and 9 pass; -1, 7 and 10 give an empty list.
    if (kind < 0 || kind > 9 || kind == 7)
        return {};
    std::vector<custom_log> logs;
    for (const report& entry : reports) {
        custom_log log;
        log.id = entry.id;
        log.categories = {L"inspection"};
        log.strategies = entry.strategies;
        log.use_sequence_number = false;
        const std::wstring line = std::wstring(entry.line) + L"\r\n";
        // Kind 5 gets one output line, the other accepted kinds three, with the report in the
        // middle.
        log.output_lines =
            kind == 5 ? std::vector<std::wstring>{line} : std::vector<std::wstring>{L"POPEN", line, L"PCLOS"};
        logs.push_back(std::move(log));
    }
    return logs;
}

}  // namespace probing::third_party::renishaw
