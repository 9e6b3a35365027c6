#include "probing/cnc_definition/custom_cycles/expression_check.h"

#include "probing/cnc_definition/custom_cycles/expression_evaluator.h"

#include <exception>
#include <vector>

namespace probing::cnc_definition::custom_cycles {

namespace {

// The text cut at each delimiter as lines are read: no empty last piece after a final one.
std::vector<std::string> pieces(const std::string& text, char delimiter)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::size_t opening_bracket(const std::string& piece)
{
    const std::size_t first = piece.find('[');
    if (piece.find("\\[") == std::string::npos)
        return first;
    for (std::size_t i = first; i != std::string::npos; i = piece.find('[', i + 1))
        if (i == 0 || piece[i - 1] != '\\')
            return i;
    return first;
}

std::string with_references_zero(const std::string& expression)
{
    std::string joined;
    for (const std::string& part : pieces(expression, '}')) {
        const std::size_t open = part.find('{');
        joined += open == std::string::npos ? part : part.substr(0, open) + "0";
    }
    return joined;
}

}  // namespace

bool check_bracketed_expressions(const std::string& text, bool signed_numbers)
{
    try {
        for (const std::string& piece : pieces(text, ']')) {
            if (!piece.empty() && piece.back() == '\\')
                continue;
            const std::size_t open = opening_bracket(piece);
            if (open == std::string::npos)
                continue;
            const std::string expression = with_references_zero(piece.substr(open + 1));
            if (!signed_numbers)
                evaluate_expression(expression, true);
            else if (!evaluate_signed_expression(expression))
                return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles
