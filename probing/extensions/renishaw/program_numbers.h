// The numbers of the Renishaw macro programs by controller kind; -1 where the controller has
// no such program (every kind outside 0 to 9).
#pragma once

#include <string>

namespace probing::third_party::renishaw {

// Family code nn: 88nn on brother (0), 98nn on kinds 1 to 8, 95nn on matsuura (9).
int program_number(int kind, int family);

// Families that the writers and cycles call by their code.
inline constexpr int family_protected_move = 10;
inline constexpr int family_width = 12;
inline constexpr int family_5_point_rectangle = 17;
inline constexpr int family_angled_width = 22;
inline constexpr int family_probe_on = 32;
inline constexpr int family_probe_off = 33;
inline constexpr int family_feature_to_feature = 34;
inline constexpr int family_angle = 43;

int program_number_9810(int kind);
int program_number_9811(int kind);
int program_number_9814(int kind);
int program_number_9815(int kind);
int program_number_9816(int kind);
// 9817 for the X axis on milltronics, giddingslewis, haas and doosan; else the base rule.
int program_number_9818(int kind, bool x_axis);
int program_number_9819(int kind);
int program_number_9821(int kind);
int program_number_9823(int kind);
// 9853 on haas for both tool setter families.
int program_number_9857(int kind);
int program_number_9858(int kind);
int program_number_9801(int kind);
// The three calibrations fold into 9801 (8801, 9501) on brother, fanuc, hurco, mazak and
// matsuura, which select the mode by a K word instead.
int program_number_9802(int kind);
int program_number_9803(int kind);
int program_number_9804(int kind);

// Brother, fanuc, hurco, mazak and matsuura call one calibration program with the probe's
// diameter as B and the mode as K.
bool folds_calibrations(int kind);
// "K=<mode>" on the kinds that fold the calibrations; empty on every other value.
std::wstring calibration_k_word(int kind, int mode);

}  // namespace probing::third_party::renishaw
