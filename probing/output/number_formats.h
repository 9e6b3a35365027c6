// The post's five number output formats by format id: 1 integer, 2 coordinate, 3 angle,
// 4 real, 5 vector.
//
// A format text is a sign ("+" or "s", optional), the integer digit count, the decimal
// separator ("." "," blank "^" "%"), the number of decimals, an optional rounding digit
// ("2" whole number, "5" whole number, "9" cut) and up to three flags ("l" leading zeros,
// "t" trailing zeros, "z" a single "0" decimal for whole numbers).
//
// Choices of this implementation:
// - A character after "+" or "s" that is not a digit fails the parse and keeps the digit count.
// - Rounding digit "5" rounds half away from zero to a whole number, as digit "2" does.
// - A number text that passes the character check but holds no digit ("-", ".", "+,")
//   formats as the empty text.
// - A non-finite number ("nan", "-inf", a digit text too large for a double) is never written:
//   it formats as the empty text and sets refused_non_finite, so that the writer's caller can
//   drop the output that would have held it.
// - The integer part is written from the value itself, so it never wraps at 2147483647.
#pragma once

#include <map>
#include <string>

namespace probing {

struct number_format {
    int sign = 0;       // 0 none, 1 always a sign, 2 a blank before the sign
    int digits = 1;     // integer digit count
    int separator = 0;  // 0 ".", 1 ",", 2 none, 3 "." for a fraction only, 4 "," for a fraction only
    int decimals = 4;
    int rounding = 0;   // 0 half away from zero, 1 and 2 to a whole number, 3 toward zero
    bool leading_zeros = false;
    bool trailing_zeros = false;
    bool zero_decimal = false;
};

class number_formats {
public:
    // Ids 1 to 5 with the texts "1 0", "1.4", "1.4", "1.4" and "1.8".
    number_formats();

    // Sets the format of an existing id from a format text. Never switches a flag off;
    // fields set before a failing step keep their new values.
    bool parse(const std::wstring& format_text, int id);
    // The number text in the format of `id`; the text unchanged for an unknown id or an
    // empty text, unless it spells a non-finite number. A text with other characters than digits, one sign and one separator
    // (a variable reference such as "#100") comes back trimmed but otherwise unchanged.
    std::wstring format(const std::wstring& number_text, int id) const;

    std::map<int, number_format> formats;
    // Set by format when it refused a non-finite number; only the caller clears it.
    mutable bool refused_non_finite = false;
};

}  // namespace probing
