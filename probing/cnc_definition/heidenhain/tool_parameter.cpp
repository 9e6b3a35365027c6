// The tool parameter Q330, whose form follows the tool-call style.
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/parameter_frame.h"

namespace probing::cnc_definition {

// Styles 1 and 2 give a string parameter and differ only in the label; any other style falls
// through to the integer form. The number is 330 in each case, so a lookup by number finds the
// parameter whatever the style.
cycle::parameter_ptr heidenhain::make_parameter_q330(const std::wstring& image, const std::wstring& text,
                                                     int tool_call_style)
{
    using namespace heidenhain_detail;
    const cycle::limits range{0, 99999999};
    if (tool_call_style == 1)
        return ranged_parameter(330, L"QS330 ;TOOL NAME", kind_string, std::wstring(), range, image, text);
    if (tool_call_style == 2)
        return ranged_parameter(330, L"QS330 ;TOOL NUMBER", kind_string, std::wstring(), range, image, text);
    return ranged_parameter(330, L"Q330 ;TOOL NUMBER", kind_integer, 0.0, range, image, text);
}

}  // namespace probing::cnc_definition
