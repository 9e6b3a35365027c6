// The Blum macro output: call heads, argument words, positioning and measuring calls in the
// G65 dialect (kinds 0 to 3) and the CALL dialect (kind 4, okuma), and the assignments of the
// Blum result variables. A kind outside 0 to 4 writes no call line, no word and no mark.
//
// Made on the stack of one cycle output; it owns nothing.
#pragma once

#include "probing/measurement_result.h"
#include "probing/output/written_observer.h"
#include "utility/variant.h"
#include "utility/vector_2d.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::third_party::blum {

using result_list = std::vector<std::shared_ptr<measurement_result>>;
using utility::variant;

class BlumMacroOutput {
public:
    BlumMacroOutput(probe_nci_writer& writer, int kind, int macro_version);

    // "G65" and "P<program>", or "CALL" and "O<program>".
    void write_macro_call(int program) const;
    // Program 8703 (brother) or 9703 with the X, Y, Z words that hold a value and the mode
    // word (0 M1, 1 M2, 2 M3); nothing when all three are null.
    void write_positioning_call(const variant& x, const variant& y, const variant& z, int mode) const;
    // Axis 1, 2, 3 puts the target into X, Y or Z and the setpoint into I, J or K; the
    // feature-to-feature D or A word follows W and the setpoint.
    void write_point_call(probe_cycle& cycle, int axis, const variant& target, const variant& work_offset,
                          const variant& t, const variant& e, const variant& setpoint,
                          const variant& feature_to_feature_mode) const;
    // The angle cycle's six lines: to the first approach point at clearance height, down, the
    // first touch, to the second approach point, the second touch with D-360 and W, back up.
    // Axis 1 touches along X, any other along Y; the approach points lie the distance before
    // the points against the direction.
    void write_angle_calls(int axis, bool positive, double distance, double height, double clearance,
                           const utility::vector_2d& first, const utility::vector_2d& second,
                           const variant& work_offset) const;
    void write_corner_call(const variant& x, const variant& y, const variant& z, const variant& work_offset,
                           const variant& t, const variant& i, const variant& j, const variant& k) const;
    // Axis 1 or 2: "X1." or "Y1." and the setpoint as I or J.
    void write_width_call(int axis, double size, bool r_positive, const variant& r, const variant& z,
                          const variant& work_offset, const variant& t_value, const variant& t_direction,
                          const variant& e, const variant& setpoint) const;
    void write_diameter_call(double size, bool r_positive, const variant& r, const variant& z,
                             const variant& work_offset, const variant& t_value, const variant& t_direction,
                             const variant& e, const variant& i, const variant& j) const;
    void write_circle_segment_call(double size, double h, double u, double v, bool r_positive, const variant& r,
                                   const variant& z, const variant& work_offset, const variant& t_value,
                                   const variant& t_direction, const variant& e, const variant& i,
                                   const variant& j) const;

    // Results 0 to 23: each gets its variable or expression as output (0 to 2 by the axis 1,
    // 2, 3; 21 to 23 keep theirs), and each selected one writes
    // "<variable> = <output> (<LABEL>)". Other numbers are skipped.
    void write_result_assignments(const result_list& results, const variant& axis) const;
    // The same for the feature-to-feature results 24 to 31 in block 137.
    void write_feature_to_feature_assignments(const result_list& results) const;

    // The word family; each writes at most one word ("HUV" three).
    void write_argument_a1() const;
    void write_argument_d_full_turn() const;
    void write_argument_m(int mode) const;
    void write_argument_x(const variant& value) const;
    void write_argument_y(const variant& value) const;
    void write_argument_z(const variant& value) const;
    // Only for a value whose absolute value is above 1e-9.
    void write_argument_i(const variant& value) const;
    void write_argument_j(const variant& value) const;
    void write_argument_k(const variant& value) const;
    void write_argument_t(const variant& value) const;
    // Negated when the direction holds a value that reads as 0 or less.
    void write_argument_t_signed(const variant& value, const variant& direction) const;
    // Negated unless `positive`.
    void write_argument_r(const variant& value, bool positive) const;
    void write_argument_s(double value) const;
    void write_argument_e(const variant& value) const;
    void write_arguments_huv(double h, double u, double v) const;
    // Kinds 0 to 3: W n+53 for n below 7, else 6-n (real format), the datum-updated mark with
    // that value and the work-offset-updated mark; kind 4: "PW=" n and only the second mark.
    void write_argument_w(const variant& work_offset) const;
    void write_argument_d(double value) const;
    // Writes the negated number.
    void write_argument_a(double value) const;

    // "[" actual "-" deviation "]" of block 111: slots 0-3, 1-4, 2-5 and 6-7.
    std::wstring nominal_x_expression() const;
    std::wstring nominal_y_expression() const;
    std::wstring nominal_z_expression() const;
    std::wstring nominal_size_expression() const;
    // The variable of a slot of block 111 or 137: "VC[VC111+n]" on okuma, "#1nn" on fanuc with
    // macro version 2008, else "#[#111+n]".
    std::wstring result_variable(int block, int slot) const;

    probe_nci_writer& writer;
    int kind;
    int macro_version;

private:
    bool writes_calls() const;
    // The kind's prefix of a letter: "X" or "PX=".
    std::wstring prefix(const wchar_t* letter) const;
    void write_value(const wchar_t* letter, const variant& value, int format_id,
                     written_role role = written_role::none) const;
    void write_fixed(const wchar_t* iso, const wchar_t* okuma) const;
    // Sequence number and the measuring program's head; "M3" and the line end.
    void begin_measuring_call() const;
    void end_measuring_call() const;
    void write_feature_to_feature_word(probe_cycle& cycle, const variant& mode) const;
    // The diameter line, with the H, U and V words when given.
    void write_round_call(double size, const std::array<double, 3>* huv, bool r_positive, const variant& r,
                          const variant& z, const variant& work_offset, const variant& t_value,
                          const variant& t_direction, const variant& e, const variant& i, const variant& j) const;
    void write_assignment(measurement_result& result) const;
};

}  // namespace probing::third_party::blum
