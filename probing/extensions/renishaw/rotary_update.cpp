/*
 * Writes a work offset shift for one rotary axis by the angle error and then records in the writer
 * what was updated.
 */
#include "probing/extensions/renishaw/macro_call_writer.h"

#include "probing/cnc_definition/base.h"
#include "probing/macro_argument.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::third_party::renishaw {

void macro_call_writer::write_rotary_axis_offset_update(cnc_definition::base& controller,
                                                        const cycle::parameter_ptr& work_offset,
                                                        const cycle::parameter_ptr& rotary_axis_name) const
{
    if (!work_offset || !rotary_axis_name)
        return;
    const int axis = rotary_axis_name->value.to_int();
    // The value is the index into "ABC" below: 0 is A, 1 is B and 2 is C.
    if (axis < 0 || axis > 2)
        return;
    cycle::macro_arguments axes;
    // The shift is a variable name, such as #144 on kind 1, because the angle is known only when
    // the program runs.
    cycle::add_macro_argument(axes, "ABC"[axis], angle_error_variable());
    controller.output_work_offset_shift(writer, true, work_offset->value, axes);
    const double offset = work_offset->value.to_double();
    // A negative offset marks the plane as measured instead; the shift itself has already been
    // output.
    if (offset < 0.0) {
        writer.set_plane_measured();
        return;
    }
    writer.set_datum_updated(variant(offset));
    writer.set_rotary_axis_updated();
}

}  // namespace probing::third_party::renishaw
