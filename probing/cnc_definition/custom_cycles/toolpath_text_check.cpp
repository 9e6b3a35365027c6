/*
 * Decides by trial reading whether a text can become a number, trying the cheap plain-number
 * reading before the bracketed expressions; the numbers read are thrown away.
 */
#include "probing/cnc_definition/custom_cycles/toolpath_text_check.h"

#include "probing/cnc_definition/custom_cycles/expression_check.h"
#include "probing/cnc_definition/custom_cycles/expression_evaluator.h"
#include "probing/post/decimal_text.h"

namespace probing::cnc_definition::custom_cycles {

bool toolpath_text_may_read(const std::string& text)
{
    double ignored = 0.0;
    if (read_whole_decimal(text, ignored))
        return true;
    const std::size_t open = text.find('[');
    // The "]" is searched from the first "[" on, so "]5[" fails here.
    return open != std::string::npos && text.find(']', open) != std::string::npos &&
           check_bracketed_expressions(text);
}

bool condition_side_may_read(const std::string& text)
{
    double ignored = 0.0;
    // Tried first because "2*3" has no bracket and is no plain number, yet is valid here.
    if (evaluate_whole_condition_side(text) || read_whole_decimal(text, ignored))
        return true;
    const std::size_t open = text.find('[');
    return open != std::string::npos && text.find(']', open) != std::string::npos &&
           check_bracketed_expressions(text, true);
}

}  // namespace probing::cnc_definition::custom_cycles
