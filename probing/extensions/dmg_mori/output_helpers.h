// The NC blocks the DMG MORI ISO cycles share: probe on and off, the G01 move, the G10 datum
// shift, and the result lines that copy the measuring cycles' variables #135 to #144.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/macro_argument.h"
#include "probing/measurement_result.h"
#include "utility/variant.h"

#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_nci_writer;
}

namespace probing::third_party::dmg_mori {

struct output_context {
    probe_nci_writer& writer;
    unsigned dialect;  // 0 writes the macro variables; any other value "ERROR"
};

// The 708 work-offset choices: G54 to G59, their second set 154 to 159, and G54.1 P1 to P48
// (1 to 48, 101 to 148) and P1 to P300 (1001 to 1300, 2001 to 2300); "G%d;%d" and
// "G54.1 P%02d;%d" with the code after the ";".
std::vector<cycle::parameter_option> make_work_offset_options();

// Records 9750 and 9751 around "M46" and "M144", or the post's own lines.
void write_probe_on(const output_context& context, bool enabled);
// Records 9752 and 9753 around "M145", or the post's own lines.
void write_probe_off(const output_context& context, bool enabled);
// "G01" with the X, Y, Z words (coordinate format) and F (real format) that are not null;
// nothing when x, y and z are null or outside dialect 0.
void write_linear_move(const output_context& context, const utility::variant& x, const utility::variant& y,
                       const utility::variant& z, const utility::variant& f);
// The L and P words of a work-offset code: 0 "P0"; 54 to 59 and 154 to 159 "L2" P1 to P6;
// 1 to 48, 101 to 148, 1001 to 1300 and 2001 to 2300 "L20" with the G54.1 P number; no
// words for any other code.
std::vector<std::wstring> work_offset_selection(int code);
// "G91 G10", the selection, the words in the coordinate format, then "G90"; false, writing
// nothing, without words.
bool write_work_offset_shift(probe_nci_writer& writer, const utility::variant& work_offset,
                             const cycle::macro_arguments& words);

// "[#135-#140]" to "[#139-#144]"; "[ERROR-ERROR]" outside dialect 0.
std::wstring nominal_expression_1(const output_context& context);
std::wstring nominal_expression_2(const output_context& context);
std::wstring nominal_expression_3(const output_context& context);
std::wstring nominal_expression_4(const output_context& context);
std::wstring nominal_expression_5(const output_context& context);
// Sets each known result's expression (ids 0 to 2 by the axis 1 X, 2 Y, 3 Z) and writes
// "<variable> = <expression> (<LABEL>)" for the selected ones.
void assign_result_variables(const output_context& context,
                             const std::vector<std::shared_ptr<measurement_result>>& results,
                             const utility::variant& axis);

}  // namespace probing::third_party::dmg_mori
