// The machine variables of the lathe macros' results and the result assignment blocks.
#include "probing/lathe/macro_output.h"

#include "probing/output/outside_text.h"
#include "utility/text.h"
#include "probing/measurement_result.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <functional>
#include <optional>

namespace probing::lathe {

namespace {

using namespace third_party::renishaw_lathe;

// Joins text and number without padding, so the prefix can carry leading digits: "#10" and 188
// give "#10188".
std::wstring number_text(const wchar_t* prefix, int number)
{
    return prefix + std::to_wstring(number);
}

// The macros leave the actual value and the deviation, and since deviation is actual minus
// setpoint, actual minus deviation gives the setpoint back. The control does the sum when the
// block runs; here it is only text, such as "[#138-#143]".
std::wstring expression(const std::wstring& actual, const std::wstring& deviation)
{
    return L"[" + actual + L"-" + deviation + L"]";
}

using variable_of = std::function<std::wstring(const LatheMacroOutput&, bool axis)>;

// Returns a function instead of a text because the variable's name depends on the output's
// controller family, known only when the assignment is written. The axis flag is ignored: these
// slots do not swap.
variable_of slot(int k)
{
    return [k](const LatheMacroOutput& output, bool) { return output.slot_variable(k); };
}

// Like slot, but yields the setpoint expression of two slots: 136 and 141 give "[#136-#141]" for
// fanuc.
variable_of nominal(int actual, int deviation)
{
    return [actual, deviation](const LatheMacroOutput& output, bool) {
        return expression(output.slot_variable(actual), output.slot_variable(deviation));
    };
}

// X and Z go through the output's methods because their slots depend on the axis flag; Y always
// uses 136 and 141.
const variable_of x_actual = [](const LatheMacroOutput& o, bool axis) { return o.x_actual_variable(axis); };
const variable_of x_deviation = [](const LatheMacroOutput& o, bool axis) { return o.x_deviation_variable(axis); };
const variable_of x_nominal = [](const LatheMacroOutput& o, bool axis) { return o.x_setpoint_expression(axis); };
const variable_of y_actual = slot(136);
const variable_of y_deviation = slot(141);
const variable_of y_nominal = nominal(136, 141);
const variable_of z_actual = [](const LatheMacroOutput& o, bool axis) { return o.z_actual_variable(axis); };
const variable_of z_deviation = [](const LatheMacroOutput& o, bool axis) { return o.z_deviation_variable(axis); };
const variable_of z_nominal = [](const LatheMacroOutput& o, bool axis) { return o.z_setpoint_expression(axis); };

// The variable of a result number of the measuring results; nothing for another number.
std::optional<variable_of> result_variable(int number)
{
    // Numbers on one line share a variable, since the macros reuse their slots for different
    // features. Width and height position error, 41 and 45, both read slot 145, so they can differ
    // only if another macro call runs between their assignments.
    switch (number) {
    case 3: return x_nominal;
    case 4: return x_actual;
    case 5: return x_deviation;
    case 6: return y_nominal;
    case 7: return y_actual;
    case 8: return y_deviation;
    case 15: case 22: case 25: return nominal(138, 143);
    case 16: case 23: case 26: case 36: return slot(138);
    case 17: case 24: case 27: case 32: case 34: return slot(143);
    case 28: return nominal(139, 144);
    case 29: return slot(139);
    case 30: case 33: return slot(144);
    case 35: case 41: case 45: return slot(145);
    case 37: case 42: case 46: return slot(146);
    case 38: return slot(147);
    case 39: case 43: case 47: return slot(148);
    case 40: case 44: case 48: return slot(149);
    default: return std::nullopt;
    }
}

// The coordinate results 0 to 2 by the measuring axis 1 to 3; nothing for another axis.
std::optional<variable_of> coordinate_variable(int number, const utility::variant& measuring_axis)
{
    // Null is ruled out before the conversion, so a missing axis is not taken for a number.
    if (measuring_axis.is_null())
        return std::nullopt;
    const int axis = measuring_axis.to_int();
    // Guards the table index below. The other index, number, is not checked here: the caller must
    // pass 0 to 2.
    if (axis < 1 || axis > 3)
        return std::nullopt;
    // Rows are the result numbers (0 nominal, 1 actual, 2 deviation), columns the axes X, Y and Z.
    // Result 1 on axis 3 reads by_axis[1][2], the Z actual value.
    const variable_of by_axis[3][3] = {{x_nominal, y_nominal, z_nominal},
                                       {x_actual, y_actual, z_actual},
                                       {x_deviation, y_deviation, z_deviation}};
    return by_axis[number][axis - 1];
}

// The numbers 49 to 62 do not overlap those of result_variable. Each axis has its own number here,
// so no measuring axis is needed. Slot 147 has no number: 60 reads 146 and 61 reads 148.
std::optional<variable_of> feature_to_feature_variable(int number)
{
    switch (number) {
    case 49: return x_actual;
    case 50: return y_actual;
    case 51: return z_actual;
    case 52: return slot(138);
    case 53: return slot(139);
    case 54: return x_deviation;
    case 55: return y_deviation;
    case 56: return z_deviation;
    case 57: return slot(143);
    case 58: return slot(144);
    case 59: return slot(145);
    case 60: return slot(146);
    case 61: return slot(148);
    case 62: return slot(149);
    default: return std::nullopt;
    }
}

// Writes one block: sequence number, the result's value as the target, "=", the machine variable
// and the upper-case label as a comment. The output must be set before the call.
void write_assignment(probe_nci_writer& writer, measurement_result& result)
{
    // A registered result is written even if it is not selected. A skipped one keeps its assigned
    // flag unchanged.
    if (!result.is_selected() && !result.registered)
        return;
    result.assigned = true;
    writer.write_sequence_number();
    writer.write_string(result.value.to_wstring(), false);
    writer.write_string(L"=", false);
    writer.write_string(result.output, false);
    writer.write_string(parenthesised_comment(utility::to_upper(writer.translated(result.label)), label_source(result.label)), false);
    writer.end_line();
}

}  // namespace

// Turns a slot number in the fanuc numbering, 135 to 149 in this code, into the controller's
// variable. Slot 138 becomes "#138" for fanuc, "#188" for haas, "VS78" or "V78" for okuma mills,
// "VS138" or "V138" for okuma lathes and "_RENC[38]" for siemens.
std::wstring LatheMacroOutput::slot_variable(int k) const
{
    switch (controller_family) {
    case family_fanuc:
    case family_doosan:
    case family_mazak:
        return number_text(L"#", k);
    case family_haas:
        // The prefix "#10" is joined as text, not added: slot 138 gives "#10188". This fits
        // because k + 50 stays at three digits, 185 to 199, for the slots in use.
        return number_text(dialect == dialect_ngc ? L"#10" : L"#", k + 50);
    case family_okuma:
        switch (dialect) {
        case dialect_vs_mill: return number_text(L"VS", k - 60);
        case dialect_v_mill: return number_text(L"V", k - 60);
        case dialect_vs_lathe: return number_text(L"VS", k);
        case dialect_v_lathe: return number_text(L"V", k);
        // Without one of the four okuma dialects, the mill-turn mode picks the prefix; the numbers
        // are those of the mill dialects.
        default: return number_text(mill_turn_mode() ? L"V" : L"VS", k - 60);
        }
    case family_siemens:
        return L"_RENC[" + std::to_wstring(k - 100) + L"]";
    default:
        // An unknown family yields this word as the variable's text; no exception is raised.
        return L"ERROR";
    }
}

// The axis flag swaps the slots of X and Z: true puts X in 135 and Z in 137, false the reverse, so
// the two never collide under one flag. A deviation lies five slots above its actual value.
std::wstring LatheMacroOutput::x_actual_variable(bool axis) const { return slot_variable(axis ? 135 : 137); }
std::wstring LatheMacroOutput::x_deviation_variable(bool axis) const { return slot_variable(axis ? 140 : 142); }
std::wstring LatheMacroOutput::x_setpoint_expression(bool axis) const
{
    // Both parts need the same flag, or the expression would mix the X and Z slots.
    return expression(x_actual_variable(axis), x_deviation_variable(axis));
}
std::wstring LatheMacroOutput::y_actual_variable() const { return slot_variable(136); }
std::wstring LatheMacroOutput::y_deviation_variable() const { return slot_variable(141); }
std::wstring LatheMacroOutput::y_setpoint_expression() const
{
    return expression(y_actual_variable(), y_deviation_variable());
}
std::wstring LatheMacroOutput::z_actual_variable(bool axis) const { return slot_variable(axis ? 137 : 135); }
std::wstring LatheMacroOutput::z_deviation_variable(bool axis) const { return slot_variable(axis ? 142 : 140); }
std::wstring LatheMacroOutput::z_setpoint_expression(bool axis) const
{
    return expression(z_actual_variable(axis), z_deviation_variable(axis));
}
std::wstring LatheMacroOutput::size_actual_variable() const { return slot_variable(138); }
std::wstring LatheMacroOutput::size_deviation_variable() const { return slot_variable(143); }
std::wstring LatheMacroOutput::size_setpoint_expression() const
{
    return expression(size_actual_variable(), size_deviation_variable());
}
std::wstring LatheMacroOutput::angle_actual_variable() const { return slot_variable(139); }
std::wstring LatheMacroOutput::angle_deviation_variable() const { return slot_variable(144); }
std::wstring LatheMacroOutput::angle_setpoint_expression() const
{
    return expression(angle_actual_variable(), angle_deviation_variable());
}
// Same slot as size_actual_variable. Likewise, the size and height errors share 143 with the size
// deviation, so a change to one slot number must be made in all of them.
std::wstring LatheMacroOutput::size_variable() const { return slot_variable(138); }
std::wstring LatheMacroOutput::size_error_variable() const { return slot_variable(143); }
std::wstring LatheMacroOutput::height_error_variable() const { return slot_variable(143); }
std::wstring LatheMacroOutput::angle_error_variable() const { return slot_variable(144); }
std::wstring LatheMacroOutput::position_error_variable() const { return slot_variable(145); }
std::wstring LatheMacroOutput::metal_condition_variable() const { return slot_variable(146); }
std::wstring LatheMacroOutput::direction_indicator_variable() const { return slot_variable(147); }
std::wstring LatheMacroOutput::out_of_tolerance_variable() const { return slot_variable(148); }
std::wstring LatheMacroOutput::probe_error_variable() const { return slot_variable(149); }

// Keeps the order of the list. The measuring axis matters only for the results 0 to 2; the others
// find their variable by number alone.
void LatheMacroOutput::write_result_assignments(bool axis, const results& cycle_results,
                                                const utility::variant& measuring_axis)
{
    for (const auto& result : cycle_results) {
        const int number = result->result_id;
        if (number >= 0 && number <= 2) {
            // Without a measuring axis of 1 to 3 the result keeps the output it already had and
            // still goes on to write_assignment.
            if (const auto variable = coordinate_variable(number, measuring_axis))
                result->set_output((*variable)(*this, axis));
        } else if (const auto variable = result_variable(number)) {
            result->set_output((*variable)(*this, axis));
        } else {
            // Numbers without a variable, such as 31 or 49, get neither an output nor a block.
            continue;
        }
        write_assignment(*writer, *result);
    }
}

// Numbers outside 49 to 62 are passed over, so a mixed list can be given to both methods without
// writing a result twice. The output is set even for a result that write_assignment then skips.
void LatheMacroOutput::write_feature_to_feature_result_assignments(bool axis, const results& cycle_results)
{
    for (const auto& result : cycle_results)
        if (const auto variable = feature_to_feature_variable(result->result_id)) {
            result->set_output((*variable)(*this, axis));
            write_assignment(*writer, *result);
        }
}

}  // namespace probing::lathe
