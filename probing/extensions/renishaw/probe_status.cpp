// The probe status variable and the stylus calibration variables.
#include "probing/extensions/renishaw/macro_call_writer.h"

namespace probing::third_party::renishaw {

namespace {

// One of the four stylus calibration variables, 0 to 3.
std::wstring calibration_variable(int kind, int index)
{
    // Kind 2 with index 3 gives P603 and kind 7 with index 0 gives VSTOD[21]. The index is not
    // checked, so callers must keep it within 0 to 3.
    switch (kind) {
    case 2:
        return L"P" + std::to_wstring(600 + index);
    case 5:
        return L"#" + std::to_wstring(556 + index);
    case 7:
        return L"VSTOD[" + std::to_wstring(21 + index) + L"]";
    default:
        // The kinds from 0 to 9 without a case of their own share the block from #500; this range
        // test keeps other kinds from getting a plausible number.
        return kind >= 0 && kind <= 9 ? L"#" + std::to_wstring(500 + index) : L"ERROR";
    }
}

}  // namespace

// 148 is a base number that result_variable shifts for the controller: #148 on kind 1, P98 on kind
// 2, VS88 on kind 7.
std::wstring macro_call_writer::probe_status_variable() const { return result_variable(148); }
std::wstring macro_call_writer::probe_triggered_value() const { return is_known_kind() ? L"7" : L"ERROR"; }
std::wstring macro_call_writer::probe_not_triggered_value() const { return is_known_kind() ? L"0" : L"ERROR"; }
std::wstring macro_call_writer::tool_check_value() const { return is_known_kind() ? L"0" : L"ERROR"; }

// The index order is both radii first, then both offsets, so X uses 0 and 2 and Y uses 1 and 3.
std::wstring macro_call_writer::calibration_x_radius_variable() const
{
    return calibration_variable(controller_kind, 0);
}
std::wstring macro_call_writer::calibration_y_radius_variable() const
{
    return calibration_variable(controller_kind, 1);
}
std::wstring macro_call_writer::calibration_x_offset_variable() const
{
    return calibration_variable(controller_kind, 2);
}
std::wstring macro_call_writer::calibration_y_offset_variable() const
{
    return calibration_variable(controller_kind, 3);
}
std::wstring macro_call_writer::calibration_x_setpoint_expression() const
{
    // The setpoint is calculated as radius minus offset, for example [#500-#502] on kind 1. An
    // unknown kind gives [ERROR-ERROR], not an empty text.
    return L"[" + calibration_x_radius_variable() + L"-" + calibration_x_offset_variable() + L"]";
}
std::wstring macro_call_writer::calibration_y_setpoint_expression() const
{
    return L"[" + calibration_y_radius_variable() + L"-" + calibration_y_offset_variable() + L"]";
}

void macro_call_writer::write_calibration_results(const result_list& results) const
{
    for (const auto& result : results) {
        std::wstring output;
        switch (result->result_id) {
        case 70: output = calibration_x_setpoint_expression(); break;
        case 71: output = calibration_x_radius_variable(); break;
        case 72: output = calibration_x_offset_variable(); break;
        case 73: output = calibration_y_setpoint_expression(); break;
        case 74: output = calibration_y_radius_variable(); break;
        case 75: output = calibration_y_offset_variable(); break;
        // This continues the loop, not the switch, so results with other ids keep the output they
        // have.
        default: continue;
        }
        // The output is set even for a result that writes no line, and before the write, because
        // write_result_line gives up on an empty output.
        result->set_output(output);
        if (result->writes_line())
            write_result_line(*result);
    }
}

}  // namespace probing::third_party::renishaw
