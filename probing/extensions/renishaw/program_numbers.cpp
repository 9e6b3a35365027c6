/*
 * Calculates macro program numbers by adding a family code to a base that depends on the
 * controller kind. The named functions fix the family and go through program_number, some by way
 * of a helper that handles kinds with a different layout. folds_calibrations decides both the
 * calibration program and its K word, so the two agree for a kind.
 */
#include "probing/extensions/renishaw/program_numbers.h"

#include "utility/format.h"

namespace probing::third_party::renishaw {

bool folds_calibrations(int kind)
{
    return kind == 0 || kind == 1 || kind == 4 || kind == 6 || kind == 9;
}

namespace {

int calibration_program(int kind, int family)
{
    // Family 3 gives 9801 on kind 1 but 9803 on kind 2. An unknown kind does not fold and still
    // ends as -1.
    return folds_calibrations(kind) ? program_number(kind, 1) : program_number(kind, family);
}

int tool_setter_program(int kind, int family)
{
    return kind == 5 ? 9853 : program_number(kind, family);
}

}  // namespace

int program_number(int kind, int family)
{
    // Only the kind is checked; the family is added as it comes.
    if (kind == 0)
        return 8800 + family;
    if (kind >= 1 && kind <= 8)
        return 9800 + family;
    if (kind == 9)
        return 9500 + family;
    return -1;
}

int program_number_9810(int kind) { return program_number(kind, 10); }
int program_number_9811(int kind) { return program_number(kind, 11); }
int program_number_9814(int kind) { return program_number(kind, 14); }
int program_number_9815(int kind) { return program_number(kind, 15); }
int program_number_9816(int kind) { return program_number(kind, 16); }

int program_number_9818(int kind, bool x_axis)
{
    // On kind 2 the X axis gives 9817 and another axis 9818; on kind 0 both give 8818.
    const bool own_x_program = kind == 2 || kind == 3 || kind == 5 || kind == 8;
    return program_number(kind, x_axis && own_x_program ? 17 : 18);
}

int program_number_9819(int kind) { return program_number(kind, 19); }
int program_number_9821(int kind) { return program_number(kind, 21); }
int program_number_9823(int kind) { return program_number(kind, 23); }
int program_number_9857(int kind) { return tool_setter_program(kind, 57); }
int program_number_9858(int kind) { return tool_setter_program(kind, 58); }
int program_number_9801(int kind) { return program_number(kind, 1); }
int program_number_9802(int kind) { return calibration_program(kind, 2); }
int program_number_9803(int kind) { return calibration_program(kind, 3); }
int program_number_9804(int kind) { return calibration_program(kind, 4); }

std::wstring calibration_k_word(int kind, int mode)
{
    return folds_calibrations(kind) ? utility::format(L"K=%d", mode) : std::wstring();
}

}  // namespace probing::third_party::renishaw
