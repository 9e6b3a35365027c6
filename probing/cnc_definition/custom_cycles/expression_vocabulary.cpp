#include "probing/cnc_definition/custom_cycles/expression_vocabulary.h"

#include "probing/cnc_definition/custom_cycles/cycles/builtin_variables.h"

namespace probing::cnc_definition::custom_cycles {

std::vector<std::wstring> cycle_variable_names()
{
    std::vector<std::wstring> names;
    for (const std::string_view name : builtin_variable_names())
        names.emplace_back(name.begin(), name.end());  // the names are ASCII
    return names;
}

std::vector<std::pair<std::wstring, std::wstring>> math_function_symbols()
{
    return {{L"sin", L"S"},  {L"cos", L"C"},  {L"tan", L"T"}, {L"asin", L"s"}, {L"acon", L"c"},
            {L"atan", L"t"}, {L"squt", L"q"}, {L"pow", L"p"}, {L"fabs", L"a"}, {L"round", L"r"}};
}

}  // namespace probing::cnc_definition::custom_cycles
