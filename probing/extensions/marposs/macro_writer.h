// The Marposs macro output: call heads, probe blocks, protected moves, argument words, the
// machine variables of the results and the feature-to-feature call, in the dialect of the
// controller family (0 fanuc, 1 haas, 2 mazak, 3 okuma; G65 P... or CALL O...).
//
// Writers append to the line the caller opened and ends, unless they say they write whole
// lines. A null value writes no word; a family outside the four writes no call and no word.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle_category.h"
#include "probing/lathe/macro_output.h"
#include "probing/measurement_result.h"
#include "utility/variant.h"
#include "utility/vector_3d.h"

#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_cycle;
}

namespace probing::third_party::marposs {

using lathe::LatheMacroOutput;
using value = utility::variant;
using result_list = std::vector<std::shared_ptr<measurement_result>>;

// 0 for the control version "NGC" (exactly), else -1.
int macro_variable_dialect();

// "G65" "P<n>", okuma "CALL" "O<n>".
void write_macro_call(LatheMacroOutput& ctx, int program);
// Whole lines: the settings' probe-on lines when their output is switched on (nothing at all
// without lines), else a call of 9209; framed by the records 9750 and 9751.
void write_probe_on(LatheMacroOutput& ctx, bool enabled);
// The same with the probe-off lines, 9210 and the records 9752 and 9753.
void write_probe_off(LatheMacroOutput& ctx, bool enabled);
// A whole line calling 9011 (haas 9211) with the X, Y, Z words (format 2) and F (format 4);
// nothing without X, Y and Z.
void write_protected_move(LatheMacroOutput& ctx, CycleCategory category, const value& x, const value& y,
                          const value& z, const value& f);

// One word each: the letter, okuma the named word, then the value in the writer's format.
void write_argument_px(LatheMacroOutput& ctx, const value& v);    // X, PX= (2)
void write_argument_py(LatheMacroOutput& ctx, const value& v);    // Y, PY= (2)
void write_argument_pz(LatheMacroOutput& ctx, const value& v);    // Z, PZ= (2)
// A size on an axis's word (a width), no position.
void write_size_px(LatheMacroOutput& ctx, const value& v);        // X, PX= (2)
void write_size_py(LatheMacroOutput& ctx, const value& v);        // Y, PY= (2)
void write_size_pz(LatheMacroOutput& ctx, const value& v);        // Z, PZ= (2)
// A displacement along the word's axis (between features), the same words.
void write_distance_px(LatheMacroOutput& ctx, const value& v);
void write_distance_py(LatheMacroOutput& ctx, const value& v);
void write_distance_pz(LatheMacroOutput& ctx, const value& v);
void write_argument_pi(LatheMacroOutput& ctx, const value& v);    // I, mazak K, PI= (2)
void write_argument_pd(LatheMacroOutput& ctx, const value& v);    // D, PD= (4)
void write_argument_rend(LatheMacroOutput& ctx, const value& v);  // D, REND= (4)
void write_argument_rena(LatheMacroOutput& ctx, const value& v);  // A, RENA= (3), an angle
void write_argument_pu(LatheMacroOutput& ctx, const value& v);    // U, PU= (4)
void write_argument_renm(LatheMacroOutput& ctx, const value& v);  // M, RENM= (4)
void write_argument_renu(LatheMacroOutput& ctx, const value& v);  // U, RENU= (4)
void write_argument_pr(LatheMacroOutput& ctx, const value& v);    // R, PR= (4)
void write_argument_ps(LatheMacroOutput& ctx, const value& v);    // S, PS= (4)
void write_argument_pt(LatheMacroOutput& ctx, const value& v);    // T, PT= (4)
// F, RENF= (4): a percentage, written divided by 100.
void write_argument_renf(LatheMacroOutput& ctx, const value& v);
void write_argument_renv(LatheMacroOutput& ctx, const value& v);  // V, RENV= (4)
// Q, PQ= (4); nothing for the choice 0 ("No").
void write_argument_pq(LatheMacroOutput& ctx, const value& v);
void write_argument_rene(LatheMacroOutput& ctx, const value& v);  // E, RENE= (4)
void write_argument_pm(LatheMacroOutput& ctx, const value& v);    // M, PM= (4)
void write_argument_pc(LatheMacroOutput& ctx, const value& v);    // C, PC= (1)
// The work-offset word (fanuc W<n + 94> from 7, haas W154.<n - 6>, mazak W<n>, okuma PW=<n>),
// then the records 9500 with the text after the letter and 9504 with the value.
void write_argument_pw(LatheMacroOutput& ctx, const value& v);

// Machine variables of the results by family, dialect and orientation ("ERROR" where none).
std::wstring x_actual_variable(const LatheMacroOutput& ctx);
std::wstring x_deviation_variable(const LatheMacroOutput& ctx);
std::wstring x_nominal_variable(const LatheMacroOutput& ctx);
std::wstring y_actual_variable(const LatheMacroOutput& ctx);
std::wstring y_deviation_variable(const LatheMacroOutput& ctx);
std::wstring y_nominal_variable(const LatheMacroOutput& ctx);
std::wstring z_actual_variable(const LatheMacroOutput& ctx);
std::wstring z_deviation_variable(const LatheMacroOutput& ctx);
std::wstring z_nominal_variable(const LatheMacroOutput& ctx);
std::wstring size_nominal_variable(const LatheMacroOutput& ctx);
std::wstring direction_indicator_variable(const LatheMacroOutput& ctx);
// The variable of a base number 135 to 149: "#n", haas "#1n+50" (NGC "#10n+50"), okuma "VSn-60".
std::wstring machine_variable(const LatheMacroOutput& ctx, int base);

// Every result the table knows gets its variable; each enabled one writes the line
// "<value> = <variable> (<LABEL>)". The measuring axis (1 X, 2 Y, 3 Z) picks the variables
// of the coordinate results; another axis leaves their output as it was.
void write_result_assignments(LatheMacroOutput& ctx, const result_list& results, const value& measuring_axis);
// The same for the feature-to-feature results 49 to 62.
void write_ftf_result_assignments(LatheMacroOutput& ctx, const result_list& results);

// The cycle measures relative to the feature of the cycle posted before it, which does not;
// the two positions are filled when asked for.
bool feature_to_feature_applies(probe_cycle& cycle, utility::vector_3d* position = nullptr,
                                utility::vector_3d* previous = nullptr);
// 9634 vertical, 9834 horizontal; haas 9318; -1 outside the four families.
int feature_to_feature_program(const LatheMacroOutput& ctx, const CycleCategory& category);
// A whole line with the feature-to-feature call, when it applies.
void write_ftf_macro_call(LatheMacroOutput& ctx, probe_cycle& cycle, const CycleCategory& category);
// The parameters whose active values the feature-to-feature call passes; any may be empty.
struct ftf_parameters {
    cycle::parameter_ptr experience_value, dimension_tolerance, true_position_tolerance, work_offset,
        upper_tolerance_limit, print_data;
};
// When it applies: the call line with the words of the mode (1 to 4), then the result lines.
void write_feature_to_feature(LatheMacroOutput& ctx, const CycleCategory& category, int mode,
                              probe_cycle& cycle, const ftf_parameters& parameters,
                              const result_list& results);

// The translated title, " (", the program text, ")".
std::wstring make_program_title(const std::wstring& title_key, const std::wstring& program_text);
// "Alignment", "Work offset", "Measurement" or the category text, translated; " Vertical" or
// " Horizontal"; ": "; the translated title.
std::wstring make_display_name(const std::wstring& title_key, const CycleCategory& category);

}  // namespace probing::third_party::marposs
