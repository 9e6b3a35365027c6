/*
 * Turns base result numbers into the variable text of the controller kind. The named functions fix
 * the numbers for one quantity and go through result_variable, directly or by setpoint_expression,
 * so the shift for a kind is made in one place. They return text for the program and read no
 * measured value.
 */
#include "probing/extensions/renishaw/macro_call_writer.h"

namespace probing::third_party::renishaw {

std::wstring macro_call_writer::result_variable(int number) const
{
    // This must come before the switch, whose default would otherwise give an unknown kind a
    // normal # variable.
    if (!is_known_kind())
        return L"ERROR";
    switch (controller_kind) {
    case 2:
        // Base number 135 becomes P85.
        return L"P" + std::to_wstring(number - 50);
    case 5:
        // Base number 135 becomes #10185 with dialect 0 and #185 with another dialect.
        return L"#" + std::to_wstring(dialect == 0 ? 10000 + number + 50 : number + 50);
    case 7:
        // Base number 135 becomes VS75.
        return L"VS" + std::to_wstring(number - 60);
    default:
        return L"#" + std::to_wstring(number);
    }
}

std::wstring macro_call_writer::setpoint_expression(int actual, int deviation) const
{
    // The setpoint is recovered as actual minus deviation, [P85-P90] for 135 and 140 on kind 2.
    // The brackets keep the subtraction together when the text is used inside a longer expression.
    return L"[" + result_variable(actual) + L"-" + result_variable(deviation) + L"]";
}

// For X, Y, Z, size and angle the deviation is five above the actual value: 135 to 139 pair with
// 140 to 144.
std::wstring macro_call_writer::x_setpoint_expression() const { return setpoint_expression(135, 140); }
std::wstring macro_call_writer::x_actual_variable() const { return result_variable(135); }
std::wstring macro_call_writer::x_deviation_variable() const { return result_variable(140); }
std::wstring macro_call_writer::y_setpoint_expression() const { return setpoint_expression(136, 141); }
std::wstring macro_call_writer::y_actual_variable() const { return result_variable(136); }
std::wstring macro_call_writer::y_deviation_variable() const { return result_variable(141); }
std::wstring macro_call_writer::z_setpoint_expression() const { return setpoint_expression(137, 142); }
std::wstring macro_call_writer::z_actual_variable() const { return result_variable(137); }
std::wstring macro_call_writer::z_deviation_variable() const { return result_variable(142); }
std::wstring macro_call_writer::size_setpoint_expression() const { return setpoint_expression(138, 143); }
std::wstring macro_call_writer::size_actual_variable() const { return result_variable(138); }
std::wstring macro_call_writer::size_deviation_variable() const { return result_variable(143); }
// Size error, height error and size deviation are one variable, so the text alone does not tell
// which of them it holds.
std::wstring macro_call_writer::size_error_variable() const { return result_variable(143); }
std::wstring macro_call_writer::height_error_variable() const { return result_variable(143); }
std::wstring macro_call_writer::angle_setpoint_expression() const { return setpoint_expression(139, 144); }
// The X surface angle uses the same pair as the plain angle.
std::wstring macro_call_writer::x_surface_angle_setpoint_expression() const { return setpoint_expression(139, 144); }
std::wstring macro_call_writer::angle_actual_variable() const { return result_variable(139); }
std::wstring macro_call_writer::x_surface_angle_actual_variable() const { return result_variable(139); }
std::wstring macro_call_writer::angle_deviation_variable() const { return result_variable(144); }
std::wstring macro_call_writer::x_surface_angle_deviation_variable() const { return result_variable(144); }
std::wstring macro_call_writer::angle_error_variable() const { return result_variable(144); }
// The Y surface angle breaks the distance of five: its actual value is 142 and its deviation 143,
// numbers that elsewhere serve as the Z and size deviations. Their meaning depends on the macro
// that ran before.
std::wstring macro_call_writer::y_surface_angle_setpoint_expression() const { return setpoint_expression(142, 143); }
std::wstring macro_call_writer::y_surface_angle_actual_variable() const { return result_variable(142); }
std::wstring macro_call_writer::y_surface_angle_deviation_variable() const { return result_variable(143); }
// The direction indicator and the hole number share 147.
std::wstring macro_call_writer::direction_indicator_variable() const { return result_variable(147); }
std::wstring macro_call_writer::pcd_hole_number_variable() const { return result_variable(147); }

}  // namespace probing::third_party::renishaw
