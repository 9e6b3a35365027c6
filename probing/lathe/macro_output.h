// The context a lathe cycle's NC writer works on while it writes one cycle; it lives for one
// output call and never outlives its writer.
#pragma once

#include "probing/cycle_category.h"
#include "utility/variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_nci_writer;
class probe_cycle;
struct measurement_result;
}  // namespace probing
namespace probing::cycle {
class parameter;
class parameter_ptr;
}

namespace probing::lathe {

struct LatheMacroOutput {
    using results = std::vector<std::shared_ptr<measurement_result>>;
    using parameter_ptr = cycle::parameter_ptr;

    LatheMacroOutput(probe_nci_writer* writer, std::int32_t controller_family, std::int32_t dialect,
                     CycleCategory category);

    // The Renishaw lathe macro writers (defined with that package). The families are 0
    // fanuc, 3 doosan, 4 haas, 5 mazak, 6 okuma and 7 siemens; any other writes no words.

    // Blocks. The call head goes into the current line.
    void write_macro_call(unsigned program);
    // Mill-turn mode only: the calibration call of a tool the settings list, without a
    // sequence number.
    void write_tool_calibration_call(int tool);
    void write_probe_on(bool enabled);
    void write_probe_off(bool enabled);
    // Nothing when x, y and z are all null; horizontal selects the 98xx program.
    void write_protected_move(bool horizontal, const utility::variant& x, const utility::variant& y,
                              const utility::variant& z, const utility::variant& feed);

    // Arguments: one word each, nothing for a null value.
    void write_argument_x(const utility::variant& value);
    void write_argument_y(const utility::variant& value);
    void write_argument_z(const utility::variant& value);
    // A size on an axis's word (a width, a diameter, the distance between touches), no position:
    // written as the axis word is, its role a size along that axis.
    void write_size_x(const utility::variant& value);
    void write_size_y(const utility::variant& value);
    void write_size_z(const utility::variant& value);
    // The same for a displacement along the word's axis (between features).
    void write_distance_x(const utility::variant& value);
    void write_distance_y(const utility::variant& value);
    void write_distance_z(const utility::variant& value);
    // A, B and C: angles.
    void write_argument_a(const utility::variant& value);
    void write_argument_b(const utility::variant& value);
    void write_argument_c(const utility::variant& value);
    void write_argument_d(const utility::variant& value);
    void write_argument_d2(const utility::variant& value);
    void write_argument_e(const utility::variant& value);
    // The value divided by 100.
    void write_argument_f_percent_no_siemens(const utility::variant& value);
    // The value as a real number.
    void write_argument_f(const utility::variant& value);
    void write_argument_h(const utility::variant& value);
    void write_argument_j(const utility::variant& value);
    void write_argument_j_no_siemens(const utility::variant& value);
    void write_argument_k(const utility::variant& value);
    void write_argument_m(const utility::variant& value);
    void write_argument_q(const utility::variant& value);
    void write_argument_r(const utility::variant& value);
    void write_argument_r2(const utility::variant& value);
    void write_argument_t(const utility::variant& value);
    void write_argument_u(const utility::variant& value);
    void write_argument_v(const utility::variant& value);
    // Nothing either when the value's integer is 0.
    void write_argument_w(const utility::variant& value);
    // The value's text unchanged, without a prefix.
    void write_tool_update_type(const utility::variant& value);
    // The work offset word; it also reports the datum and work offset updates.
    void write_argument_s(const utility::variant& value);

    // Machine variables of the macros' results. With the axis flag set X reads the slots 135
    // and 140 and Z 137 and 142; clear swaps them. "ERROR" for an unsupported family.
    std::wstring x_actual_variable(bool axis) const;
    std::wstring x_deviation_variable(bool axis) const;
    std::wstring x_setpoint_expression(bool axis) const;
    std::wstring y_actual_variable() const;
    std::wstring y_deviation_variable() const;
    std::wstring y_setpoint_expression() const;
    std::wstring z_actual_variable(bool axis) const;
    std::wstring z_deviation_variable(bool axis) const;
    std::wstring z_setpoint_expression(bool axis) const;
    std::wstring size_actual_variable() const;
    std::wstring size_deviation_variable() const;
    std::wstring size_setpoint_expression() const;
    std::wstring angle_actual_variable() const;
    std::wstring angle_deviation_variable() const;
    std::wstring angle_setpoint_expression() const;
    std::wstring size_variable() const;
    std::wstring size_error_variable() const;
    std::wstring height_error_variable() const;
    std::wstring angle_error_variable() const;
    std::wstring position_error_variable() const;
    std::wstring metal_condition_variable() const;
    std::wstring direction_indicator_variable() const;
    std::wstring out_of_tolerance_variable() const;
    std::wstring probe_error_variable() const;
    // The text of slot 135 to 149 in the family's and dialect's syntax.
    std::wstring slot_variable(int slot) const;

    // Sets the machine variable of every result it knows and writes an assignment block for
    // each selected one; the measuring axis (1 to 3) picks the coordinate results' variable.
    void write_result_assignments(bool axis, const results& cycle_results, const utility::variant& measuring_axis);
    // The same for the feature-to-feature results 49 to 62.
    void write_feature_to_feature_result_assignments(bool axis, const results& cycle_results);

    // Feature-to-feature calls: only when the cycle's feature-to-feature output is on and its
    // reference cycle's is off.
    void write_bare_feature_to_feature_call(probe_cycle& cycle, bool horizontal);
    void write_feature_to_feature_call(bool horizontal, int mode, probe_cycle& cycle, const parameter_ptr& experience,
                                       const parameter_ptr& tolerance, const parameter_ptr& true_position,
                                       const parameter_ptr& work_offset, const parameter_ptr& upper_tolerance,
                                       const parameter_ptr& print_data, const results& cycle_results);

    probe_nci_writer* writer;  // not owned
    // Numbered by the owning extension; -1 when it knows none.
    std::int32_t controller_family;
    std::int32_t dialect;
    CycleCategory category;  // an owned copy
};

}  // namespace probing::lathe
