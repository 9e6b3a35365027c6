// A parameter's own value format: a printf-like pattern read by our own scanner, so that a
// pattern from a definition file can never read memory or grow without bound.
//
// A pattern fits a kind when it holds exactly one conversion of the kind's form and
// otherwise only literal text and "%%" (one "%"):
//   kind 1: "%d" with up to two width digits ("%3d", "%05d": a leading 0 pads with zeros);
//   kind 2: "%f", "%Nf", "%.Pf" or "%N.Pf", N and P of one or two digits (a leading 0 of N
//           pads with zeros);
//   kind 6: "%s".
// Any other "%" sequence, a second conversion or another kind makes it not fit.
#pragma once

#include "utility/variant.h"

#include <string>

namespace probing::cnc_definition::custom_cycles {

// The value printed as C's "%d", "%f" (C locale) or "%s" print it, with the literal text
// around it, as UTF-8; the empty text when the pattern does not fit the kind. The value is
// read by the kind: 1 a double truncated toward zero, an integer as stored, a text's
// leading decimal integer; 2 a double, an integer converted, a text's leading number;
// 6 its text. Nothing or a vector reads as 0.
std::string format_custom_value(const std::wstring& pattern, const utility::variant& value, int kind);

}  // namespace probing::cnc_definition::custom_cycles
