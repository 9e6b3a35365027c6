// The probe calibration call: "CYCLE973" in the positional style, "CYCLE977" in the named one.
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"

#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace {

// The measuring variant, place by place from the millions down; a place above the first one
// written is left out.
std::wstring packed_calibration_variant(int calibration_variant, const utility::variant& position_deviation,
                                        const utility::variant& positioning_type, const utility::variant& adapt_length,
                                        const utility::variant& measuring_axis,
                                        const utility::variant& measuring_direction)
{
    // Built from the highest place down. Adapt length 1, no positioning type, position deviation
    // 1, a direction and variant 3 give "1", "0", "1", "1", "00", "3", so "1011003"; with
    // everything null the result is just "3".
    std::wstring text;
    // Once a digit stands in the text, a lower place must be written even when it is 0, or the
    // digits above it would slip down a place. Before that, a null, zero or negative value writes
    // nothing.
    const auto place = [&text](const utility::variant& value) {
        if (!text.empty() || (!value.is_null() && value.to_int() > 0))
            text += utility::format(L"%d", value.to_int());
    };
    if (!adapt_length.is_null() && adapt_length.to_int() > 0)
        text += utility::format(L"%d", adapt_length.to_int());
    place(positioning_type);
    place(position_deviation);
    // Here it counts whether a value is given, not what it is: a direction gives 1 and wins over
    // an axis, an axis alone gives 2. With neither, a 0 is needed only to hold the place under
    // higher digits.
    if (!measuring_direction.is_null())
        text += L"1";
    else if (!measuring_axis.is_null())
        text += L"2";
    else if (!text.empty())
        text += L"0";
    // Two fixed zeros fill the places between the axis digit and the variant. With only an axis
    // given, variant 3 becomes "2003".
    if (!text.empty())
        text += L"00";
    return text + utility::format(L"%d", calibration_variant);
}

}  // namespace

void siemens::cycle_writer::write_calibration_cycle(int calibration_variant, const value& position_deviation,
                                                    const value& positioning_type, const value& adapt_length,
                                                    const value& parameters_field_number, const value& set_value,
                                                    const value& set_value_0, const value& measuring_axis,
                                                    const value& measuring_direction, const value& meas_path,
                                                    const value& safe_area, const value& vms, const value& start_angle,
                                                    const value& measurements_at_location, const value& set_value_1,
                                                    const value& extra_value_1, const value& extra_value_2)
{
    // Keeps the variant to one digit, which the packed text relies on: a two-digit variant would
    // push each higher place up by one. Nothing has been written yet when this returns.
    if (calibration_variant < 0 || calibration_variant > 5)
        return;
    const value variant_text(packed_calibration_variant(calibration_variant, position_deviation, positioning_type,
                                                        adapt_length, measuring_axis, measuring_direction));
    // The defaults serve the named style, where both words are written: axis 3 when none is given,
    // and direction 0 for an input of 1 but 1 for anything else, null included.
    const value axis(measuring_axis.is_null() ? 3 : measuring_axis.to_int());
    const value direction(!measuring_direction.is_null() && measuring_direction.to_int() == 1 ? 0 : 1);

    // A version index above 2 gets one call with its arguments in brackets; a lower one gets two
    // blocks of named words and then the bare cycle name.
    if (version_index > 2) {
        positional_call call(*this, 973);
        call.add(variant_text, integer_format);
        call.add(parameters_field_number, integer_format);
        call.add(set_value, real_format);
        call.add(set_value_0, real_format);
        // The null test looks at the parameter and not at `axis`, which already holds 3 for a
        // missing axis. A missing axis or direction leaves its position empty.
        call.add(measuring_axis.is_null() ? value() : axis, integer_format);
        call.add(measuring_direction.is_null() ? value() : direction, integer_format);
        call.add(meas_path, real_format);
        // raised_safe_area turns null into 0.0001, so null is caught first to keep the position
        // empty.
        call.add(safe_area.is_null() ? value() : raised_safe_area(safe_area), real_format);
        call.add(vms, integer_format);
        call.add(start_angle, real_format);
        call.add(measurements_at_location, integer_format);
        call.add(set_value_1, real_format);
        // Unlike the positions before them, the last two are never left empty for a null: they get
        // 0.
        call.add(or_default(extra_value_1, value(0)), integer_format);
        call.add(or_default(extra_value_2, value(0)), integer_format);
        call.close();
        return;
    }

    nc_writer.write_sequence_number();
    nc_writer.write_word(L"_MVAR=", variant_text, integer_format);
    nc_writer.write_word(L"_PRNUM=", or_default(parameters_field_number, value(1)), integer_format);
    // A missing set value leaves its word out altogether, while the words in the next block fall
    // back to a written default.
    if (!set_value.is_null())
        nc_writer.write_word(L"_SETVAL=", set_value, real_format);
    if (!set_value_0.is_null())
        nc_writer.write_word(L"_SETV[0]=", set_value_0, real_format);
    if (!set_value_1.is_null())
        nc_writer.write_word(L"_SETV[1]=", set_value_1, real_format);
    nc_writer.end_line();
    // The second block carries no sequence number.
    nc_writer.write_word(L"_MA=", axis, integer_format);
    nc_writer.write_word(L"_MD=", direction, integer_format);
    // Null becomes 0 for _FA, _VMS and _STA1 and 1 for _NMSP; _TSA does not go below 0.0001.
    nc_writer.write_word(L"_FA=", or_default(meas_path, value(0)), real_format);
    nc_writer.write_word(L"_TSA=", raised_safe_area(safe_area), real_format);
    nc_writer.write_word(L"_VMS=", or_default(vms, value(0)), integer_format);
    nc_writer.write_word(L"_STA1=", or_default(start_angle, value(0)), real_format);
    nc_writer.write_word(L"_NMSP=", or_default(measurements_at_location, value(1)), integer_format);
    nc_writer.end_line();
    // The call has no argument list, so the words it works from have to be out before it.
    write_line(nc_writer, {L"CYCLE977"});
}

}  // namespace probing::cnc_definition
