/*
 * Sets the package's fixed names and asks for its controller afresh for the title.
 */
#include "probing/third_party/renishaw/extension.h"

#include "probing/cnc_definition/base.h"

namespace probing::third_party::renishaw {

extension::extension() : base(L"renishaw", L"Renishaw") {}

std::wstring extension::display_name() const
{
    // One local serves both the test and the use.
    const auto controller = cnc_definition();
    return controller ? controller->display_name() + L" " + name : name;
}

bool extension::initialise()
{
    return true;
}

}  // namespace probing::third_party::renishaw
