/*
 * Warns about an automatic work offset that the plane cannot resolve and then asks the parameter
 * to take 1.
 */
#include "probing/extensions/renishaw/work_offset_check.h"

#include "app/message_box.h"
#include "app/translator.h"

#include <torvane/planes.h>

namespace probing::third_party::renishaw {

void check_automatic_work_offset(const cycle::parameter_ptr& parameter, int plane_id)
{
    if (!parameter)
        return;
    const utility::variant& value = parameter->value;
    // Null and vector values leave before the conversion to a number. The enabled flag counts only
    // for an optional parameter.
    if (value.is_null() || (parameter->optional && !parameter->enabled) || value.is_vector())
        return;
    if (value.to_int() != -1)
        return;
    const Plane* plane = Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(plane_id);
    // A plane offset other than -1 resolves the automatic setting, so nothing changes.
    if (!plane || plane->GetWorkOffset() != -1)
        return;
    show_error_message(translate(L"Automatic Work Offset Issue"),
                       translate(L"Selected plane has no custom work offset, defaults to G54."));
    parameter->set_value(utility::variant(1));
}

}  // namespace probing::third_party::renishaw
