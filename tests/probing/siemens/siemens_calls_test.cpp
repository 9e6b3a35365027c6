/*
 * Table-driven tests compare everything a Siemens call writer outputs with literal expected lines.
 * A row's lambda fills a default argument record, the fixture supplies a writer for the row's
 * version index, and the record's write makes the call whose stream is compared. In these tables
 * the indices -1, 1 and 2 give the named form, which assigns variables such as _MVAR before a bare
 * cycle name, and 3 and above give the positional form with its argument list in parentheses. The
 * last test leaves the tables to look at single records and at plain text output.
 */
#include "tests/probing/siemens/siemens_call_args.h"
#include "tests/probing/siemens/siemens_output_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace siemens_calls_test {

using namespace siemens_test;

// set receives a default record and changes what the row is about. It must hold a callable, since
// calling an empty std::function throws; that is why bare rows pass an empty lambda. An empty
// expected list means that the call must write nothing at all.
template <class Args> struct call_row {
    const char* name;
    int version_index;
    std::function<void(Args&)> set;
    strings expected;
};

// Stands for a run of empty arguments. The count must not be negative: the cast would turn it into
// a huge length and the string constructor would throw.
std::string commas(int count) { return std::string(static_cast<std::size_t>(count), ','); }

// Args cannot be deduced from a braced list of rows, so each test names it, as in check<args961>.
class SiemensCalls : public SiemensOutput {
protected:
    // Each row on a fresh writer: the whole record stream of one call.
    template <class Args> void check(const std::vector<call_row<Args>>& rows)
    {
        for (const call_row<Args>& row : rows) {
            // Adds the row name to a failure message, since all rows of a table fail on the same
            // EXPECT_EQ line.
            SCOPED_TRACE(row.name);
            // Comes before the writer is made, so that the records of the previous row do not end
            // up in this row's stream.
            restart();
            Args args;
            row.set(args);
            writer_t out = at_version(row.version_index);
            args.write(out);
            // A mismatch does not stop the loop, so one run reports every row that differs.
            EXPECT_EQ(stream(), row.expected);
        }
    }
};

TEST_F(SiemensCalls, Cycle961)
{
    // Shared by a positional and a named row, so the two forms can be compared for the same input.
    // The safe area of 0.0 is deliberate input: both forms write it as 0.0001. Entries 0 and 2 of
    // set_values become _SETV[0] and _SETV[1] in the named form, followed by the nominal point in
    // _SETV[2] and _SETV[3].
    const auto corner_datum = [](args961& a) {
        a.measuring_variant = 6;
        a.correct_work_offset = true;
        a.corner = 3;
        a.work_offset = 1;
        a.correction_type = 0;
        a.set_values[0] = 1.5;
        a.set_values[2] = 2.5;
        a.nominal_x = 10.0;
        a.nominal_y = 20.0;
        a.start_angle = 0.0;
        a.increment_angle = 90.0;
        a.meas_path = 5.0;
        a.safe_area = 0.0;
    };
    check<args961>({
        {"bare positional", 3, [](args961& a) { a.probe_number = 1; }, {"N CYCLE961(10005,,1" + commas(19) + ")"}},
        {"positional datum",
         3,
         [&](args961& a) {
             // The helper is captured by reference. That works because check runs the lambdas
             // before it returns, while the helper is still in scope. The changes have to follow
             // the call, or it would set the correction type back to 0.
             corner_datum(a);
             // The correction type supplies the ten-thousands digit of the second argument: type 1
             // with work offset 1 gives 10001.
             a.correction_type = 1;
             a.measurements_at_location = 2;
             a.probe_number = 4;
         },
         {"#9500 1", "#9504 1", "#9502",
          "N CYCLE961(30106,10001,4,1.5,,2.5,,,,,,10.0,20.0,0.,90.0,,5.0,0.0001,2" + commas(3) + ")"}},
        {"positional work offset 0 and protection zone",
         4,
         [](args961& a) {
             a.correct_work_offset = true;
             a.protection_zone = true;
             a.corner = 2;
             // Work offset 0 is a value of its own, not "unset". It is encoded as 9000 in the
             // second argument, while the #9500 and #9504 records still carry 0. The first
             // argument adds up as 20000 for the corner, 1000 for the protection zone, 100 for the
             // work offset and 18 for the variant: 21118.
             a.work_offset = 0;
             a.measuring_variant = 18;
             a.probe_number = 1;
         },
         {"#9500 0", "#9504 0", "#9502", "N CYCLE961(21118,9000,1" + commas(19) + ")"}},
        {"named right-angled corner",
         2,
         corner_datum,
         {"#9500 1", "#9504 1", "#9502", "N _CHBIT[21]=0", "N _PRNUM=1 _VMS=0 _NMSP=1",
          "N _MVAR=106 _FA=5.0 _KNUM=1 _STA1=190.0 _INCA=110.0 _TSA=0.0001 _ID=0. _SETV[0]=1.5 _SETV[1]=2.5 "
          "_SETV[2]=10.0 _SETV[3]=20.0 _SETV[4]=3.0",
          "N CYCLE961"}},
        {"named inside corner 4",
         -1,
         [](args961& a) {
             // No work offset is corrected here, yet _MVAR is 105: in this table the named form
             // has the 100 with or without a work offset, and _KNUM=0 shows the difference. The
             // angles are not passed through either, since 0.0 and 45.0 come out as -100.0 and
             // 70.0.
             a.corner = 4;
             a.start_angle = 0.0;
             a.increment_angle = 45.0;
             a.probe_number = 2;
             a.measurements_at_location = 3;
         },
         {"N _PRNUM=2 _VMS=0 _NMSP=3",
          "N _MVAR=105 _FA=0. _KNUM=0 _STA1=-100.0 _INCA=70.0 _TSA=0.0001 _ID=0. _SETV[0]=0. _SETV[1]=0. "
          "_SETV[2]=0. _SETV[3]=0. _SETV[4]=3.0",
          "N CYCLE961"}},
        {"named four points",
         2,
         [](args961& a) {
             // For this variant the angles pass through unchanged and the eight set values keep
             // their own indices, with null entries written as 0.
             a.measuring_variant = 17;
             a.set_values[0] = 4.0;
             a.start_angle = 7.5;
             a.increment_angle = 45.0;
             a.infeed_depth = 2.0;
         },
         {"N _PRNUM=1 _VMS=0 _NMSP=1",
          "N _MVAR=117 _FA=0. _KNUM=0 _STA1=7.5 _INCA=45.0 _TSA=0.0001 _ID=2.0 _SETV[0]=4.0 _SETV[1]=0. "
          "_SETV[2]=0. _SETV[3]=0. _SETV[4]=0. _SETV[5]=0. _SETV[6]=0. _SETV[7]=0.",
          "N CYCLE961"}},
        {"variant 7",
         3,
         [](args961& a) {
             a.measuring_variant = 7;
             // Asking for a work offset shows that the variant is checked before any output: not
             // even the #9500 record appears.
             a.correct_work_offset = true;
         },
         {}},
    });
}

TEST_F(SiemensCalls, CalibrationCycle)
{
    // The same input goes to both forms. The positional one calls CYCLE973, the named one
    // CYCLE977. Direction -1 is written as 1 in both, while the ring row below shows direction 1
    // becoming _MD=0.
    const auto length = [](args_calibration& a) {
        a.measuring_axis = 3;
        a.measuring_direction = -1;
        a.parameters_field_number = 1;
        a.set_value = 10.0;
    };
    check<args_calibration>({
        {"positional length", 3, length, {"N CYCLE973(1000,1,10.0,,3,1" + commas(7) + "0,0)"}},
        {"named length",
         1,
         length,
         {"N _MVAR=1000 _PRNUM=1 _SETVAL=10.0", "_MA=3 _MD=1 _FA=0. _TSA=0.0001 _VMS=0 _STA1=0. _NMSP=1",
          "N CYCLE977"}},
        {"positional sphere",
         9,
         [](args_calibration& a) {
             // The deviation and positioning inputs have no argument of their own; the first
             // argument carries 10003 for variant 3. The other values fill their places in record
             // order, and the unset extra_value_2 is written as 0.
             a.calibration_variant = 3;
             a.position_deviation = 1;
             a.positioning_type = 0;
             a.set_value_0 = -5.0;
             a.meas_path = 2.0;
             a.safe_area = 0.0;
             a.vms = 0;
             a.start_angle = 30.0;
             a.measurements_at_location = 1;
             a.set_value_1 = 25.0;
             a.extra_value_1 = 7;
         },
         {"N CYCLE973(10003,,,-5.0,,,2.0,0.0001,0,30.0,1,25.0,7,0)"}},
        {"named ring with adaptation",
         2,
         [](args_calibration& a) {
             // The adaptation adds 1000000, and the axis with its direction adds 1000: 1001002 for
             // variant 2. extra_value_1 is set to 5 but leaves no trace in the named form. The
             // second expected line has no N because it carries no sequence number.
             a.calibration_variant = 2;
             a.adapt_length = 1;
             a.measuring_axis = 1;
             a.measuring_direction = 1;
             a.set_value_1 = 40.0;
             a.extra_value_1 = 5;
         },
         {"N _MVAR=1001002 _PRNUM=1 _SETV[1]=40.0", "_MA=1 _MD=0 _FA=0. _TSA=0.0001 _VMS=0 _STA1=0. _NMSP=1",
          "N CYCLE977"}},
        {"named adaptation alone keeps seven digits",
         -1,
         [](args_calibration& a) { a.adapt_length = 1; },
         {"N _MVAR=1000000 _PRNUM=1", "_MA=3 _MD=1 _FA=0. _TSA=0.0001 _VMS=0 _STA1=0. _NMSP=1", "N CYCLE977"}},
        {"bare positional", 3, [](args_calibration&) {}, {"N CYCLE973(0" + commas(12) + "0,0)"}},
        {"axis only",
         3,
         [](args_calibration& a) {
             // The thousands digit is not the axis number. Axis 3 and axis 1, each with a
             // direction, give 1 in the rows above; axis 2 without a direction gives 2, hence
             // 2004.
             a.measuring_axis = 2;
             a.calibration_variant = 4;
         },
         {"N CYCLE973(2004,,,,2" + commas(8) + "0,0)"}},
        {"variant 6", 3, [](args_calibration& a) { a.calibration_variant = 6; }, {}},
        {"variant -1", 2, [](args_calibration& a) { a.calibration_variant = -1; }, {}},
    });
}

// The named tolerance line as it looks with no tolerance set, shared by the tables for cycles 977,
// 979 and 978. Rows with a tool append _TNO or _TNAME to it; a row that sets tolerances spells the
// line out.
const std::string named_tolerances =
    "N _TZL=0. _TDIF=0. _TUL=0. _TLL=0. _CHBIT[4]=0 _TMV=0.34 _K=1 _EVNUM=0 _TNUM=0";

TEST_F(SiemensCalls, Cycle977)
{
    const auto hole_datum = [](args977& a) {
        a.correct_work_offset = true;
        a.work_offset = 1;
        a.correction_type = 0;
        a.set_value = 10.0;
        a.probe_number = 1;
        a.meas_path = 5.0;
        a.safe_area = 0.5;
    };
    // In the positional form these are packed into one number: tool type times 1000000, plus tool
    // offset times 100000, plus the D number. Here that is 5000000 + 100000 + 3 = 5100003. The
    // named form gives _KNUM=102003 instead and shows the type through _CHBIT[6] and _CHBIT[8].
    const auto tool_number = [](args977& a) {
        a.correction_tool = 12;
        a.tool_offset = 1;
        a.tool_inverted = 0;
        a.tool_d_number = 3;
        a.tool_type = 5;
    };
    check<args977>({
        {"named hole datum",
         2,
         hole_datum,
         {"#9500 1", "N _CHBIT[21]=0",
          "N _MVAR=101 _SETVAL=10.0 _PRNUM=1 _KNUM=1 _FA=5.0 _TSA=0.5 _VMS=0 _NMSP=1 _ID=0. _SZA=0. _SZO=0. "
          "_STA1=0.",
          named_tolerances, "N CYCLE977"}},
        {"named rectangular spigot",
         2,
         [](args977& a) {
             // The protection zone adds 1000 to the variant, giving _MVAR=1006.
             a.measuring_variant = 6;
             a.with_protection_zone = true;
             a.set_value_first = 30.0;
             a.set_value_second = 20.0;
             a.start_angle = 15.0;
             a.infeed_depth = 4.0;
             a.protection_zone_abscissa = 40.0;
             a.protection_zone_ordinate = 30.0;
         },
         {"N _MVAR=1006 _SETV[0]=30.0 _SETV[1]=20.0 _PRNUM=1 _KNUM=0 _FA=0. _TSA=0.0001 _VMS=0 _NMSP=1 _ID=4.0 "
          "_SZA=40.0 _SZO=30.0 _STA1=15.0",
          named_tolerances, "N CYCLE977"}},
        {"named groove without axis",
         -1,
         [](args977& a) {
             // With no axis given, the groove still gets _MA=1. The hole and rectangle rows have
             // no _MA at all.
             a.measuring_variant = 3;
             a.set_value = 8.0;
         },
         {"N _MVAR=3 _SETVAL=8.0 _PRNUM=1 _MA=1 _KNUM=0 _FA=0. _TSA=0.0001 _VMS=0 _NMSP=1 _ID=0. _SZA=0. "
          "_SZO=0. _STA1=0.",
          named_tolerances, "N CYCLE977"}},
        {"named tool number",
         2,
         [&](args977& a) {
             tool_number(a);
             a.measuring_variant = 4;
             a.set_value = 6.0;
             a.measuring_axis = 2;
             a.upper_tolerance = 0.05;
             a.lower_tolerance = -0.05;
         },
         {"#9501",
          "N _MVAR=4 _SETVAL=6.0 _PRNUM=1 _MA=2 _KNUM=102003 _CHBIT[6]=1 _CHBIT[8]=0 _FA=0. _TSA=0.0001 _VMS=0 "
          "_NMSP=1 _ID=0. _SZA=0. _SZO=0. _STA1=0.",
          "N _TZL=0. _TDIF=0. _TUL=0.05 _TLL=-0.05 _CHBIT[4]=0 _TMV=0.34 _K=1 _EVNUM=0 _TNUM=0 _TNO=12",
          "N CYCLE977"}},
        {"named tool name",
         2,
         [](args977& a) {
             // A text value selects the tool by name, so _TNAME replaces _TNO. The unset D number
             // and tool offset leave _KNUM at 2000.
             a.correction_tool = L"T_A";
             a.tool_type = 0;
             a.set_value = 6.0;
         },
         {"#9501",
          "N _MVAR=1 _SETVAL=6.0 _PRNUM=1 _KNUM=2000 _CHBIT[6]=0 _CHBIT[8]=0 _FA=0. _TSA=0.0001 _VMS=0 _NMSP=1 "
          "_ID=0. _SZA=0. _SZO=0. _STA1=0.",
          named_tolerances + " _TNAME=\"T_A\"", "N CYCLE977"}},
        {"named tool name holding a quote and line breaks: one quoted text",
         2,
         [](args977& a) {
             // The quote becomes an apostrophe, and the carriage return and the line feed become
             // one space each, hence the two spaces before M30. Left as they are, the quote would
             // end the text early and the line break would put M30 on a line of its own.
             a.correction_tool = L"T\"A\r\nM30";
             a.tool_type = 0;
             a.set_value = 6.0;
         },
         {"#9501",
          "N _MVAR=1 _SETVAL=6.0 _PRNUM=1 _KNUM=2000 _CHBIT[6]=0 _CHBIT[8]=0 _FA=0. _TSA=0.0001 _VMS=0 _NMSP=1 "
          "_ID=0. _SZA=0. _SZO=0. _STA1=0.",
          named_tolerances + " _TNAME=\"T'A  M30\"", "N CYCLE977"}},
        {"positional hole work offset 0",
         3,
         [](args977& a) {
             a.correct_work_offset = true;
             // Type 1 and work offset 0 give 10000 + 9000 = 19000. The safe area is null here and
             // still comes out as 0.0001, which the positional forms of cycles 961 and 978 do not
             // do: they leave the place empty.
             a.work_offset = 0;
             a.correction_type = 1;
             a.probe_number = 1;
             a.set_value = 10.0;
         },
         {"#9500 0", "N CYCLE977(101,19000,,1,10.0,,,,0.0001" + commas(13) + "1.0,1.0,0,,1,)"}},
        {"positional bare",
         9,
         [](args977&) {},
         {"N CYCLE977(1" + commas(8) + "0.0001" + commas(13) + "1.0,1.0,0,,1,)"}},
        {"positional work offset G500",
         3,
         [](args977& a) {
             a.correct_work_offset = true;
             // A work offset of 1000 is passed on as it is, both in the #9500 record and in the
             // second argument.
             a.work_offset = 1000;
             a.correction_type = 0;
         },
         {"#9500 1000", "N CYCLE977(101,1000" + commas(7) + "0.0001" + commas(13) + "1.0,1.0,0,,1,)"}},
        {"positional work offset and tool",
         3,
         [&](args977& a) {
             tool_number(a);
             // With both a work offset and a tool, the work offset decides: the hundreds digit is
             // 1, not 2, and #9500 appears without #9501. The packed tool number and tool 12 are
             // still written. The first argument is 20000 for spindle reversal 2, plus 1000 for
             // the zone, 100 for the offset and 2 for the variant: 21102.
             a.correct_work_offset = true;
             a.work_offset = 2;
             a.spindle_reversal = 2;
             a.with_protection_zone = true;
             a.measuring_variant = 2;
             a.meas_path = 3.0;
             a.safe_area = 0.25;
             a.start_angle = 45.0;
             a.infeed_depth = 5.0;
             a.protection_zone_abscissa = 30.0;
             a.measuring_axis = 1;
             a.measurements_at_location = 2;
             a.work_offset_range = 0.1;
             a.dimension_difference = 0.2;
             a.upper_tolerance = 0.3;
             a.lower_tolerance = -0.3;
         },
         {"#9500 2", "N CYCLE977(21102,2,5100003,,,,,3.0,0.25,45.,+5.,30.0,,1,2,12,,0.1,0.2,0.3,-0.3,1.0,1.0,0,,1,)"}},
        {"positional tool name",
         3,
         [](args977& a) {
             // A tool alone adds 200 to the variant, giving 201, and is announced by #9501.
             a.correction_tool = L"T_A";
             a.tool_d_number = 1;
         },
         {"#9501", "N CYCLE977(201,,1,,,,,,0.0001" + commas(7) + "\"T_A\"" + commas(6) + "1.0,1.0,0,,1,)"}},
        {"tool number 0 is no tool",
         3,
         [](args977& a) { a.correction_tool = 0; },
         {"N CYCLE977(1" + commas(8) + "0.0001" + commas(13) + "1.0,1.0,0,,1,)"}},
        {"variant 0",
         3,
         [](args977& a) {
             // Variants 0 and 7 lie on either side of the accepted values used above. Each row
             // also asks for a correction, to show that no record of it is written first.
             a.measuring_variant = 0;
             a.correct_work_offset = true;
         },
         {}},
        {"variant 7",
         2,
         [](args977& a) {
             a.measuring_variant = 7;
             a.correction_tool = 3;
         },
         {}},
    });
}

TEST_F(SiemensCalls, Cycle998)
{
    // The two axes are packed as offset axis times 100 plus measuring axis, so 2 and 1 give 201.
    // Direction 1 stays 1 in the positional call but becomes _MD=0 in the named one.
    const auto edge_alignment = [](args998& a) {
        a.correct_work_offset = true;
        a.work_offset = 1;
        a.correction_type = 0;
        a.correction_target = 4;
        a.offset_axis = 2;
        a.measuring_axis = 1;
        a.measuring_direction = 1;
        a.probe_number = 1;
        a.meas_path = 5.0;
        a.safe_area = 1.0;
        a.point_distance = 20.0;
    };
    // spacing_x_p3 is written in the positional form, as the 10.0 before 25.0, but has no
    // counterpart in the named row. There spacing_x_p2 goes to _ID and spacing_y_p3 to _SETV[0].
    const auto plane_inspection = [](args998& a) {
        a.measuring_variant = 6;
        a.positioning = 0;
        a.angle_setpoint_1 = 1.5;
        a.angle_setpoint_2 = -2.0;
        a.spacing_x_p2 = 30.0;
        a.spacing_x_p3 = 10.0;
        a.spacing_y_p3 = 25.0;
        a.probe_number = 3;
        a.meas_path = 4.0;
        a.measurements_at_location = 2;
    };
    check<args998>({
        {"named edge alignment",
         2,
         edge_alignment,
         {"#9500 1", "#9502", "N _CHBIT[21]=0",
          "N _MVAR=100105 _MA=201 _MD=0 _RA=4 _KNUM=1 _FA=5.0 _TSA=1.0 _ID=20.0 _EVNUM=0 _VMS=0 _NMSP=1",
          "N _STA1=0. _PRNUM=1", "N CYCLE998"}},
        {"named plane inspection",
         -1,
         plane_inspection,
         {"#9503",
          "N _MVAR=100106 _MD=1 _KNUM=0 _FA=4.0 _TSA=0.0001 _INCA=-2.0 _ID=30.0 _SETV[0]=25.0 _EVNUM=0 _VMS=0 "
          "_NMSP=2",
          "N _STA1=1.5 _PRNUM=3", "N CYCLE998"}},
        {"named edge with spindle reversal, rotation target 0",
         2,
         [](args998& a) {
             // The named rows here start from 100100 whether or not a work offset is corrected.
             // Spindle reversal adds 1000 and the variant 5, giving 101105.
             a.spindle_reversal = 1;
             a.measuring_direction = 2;
             a.offset_axis = 1;
             a.measuring_axis = 2;
             // Target 0 brings #9503, where target 4 brought #9502. The unset point distance drops
             // _ID from the line instead of writing a zero.
             a.correction_target = 0;
         },
         {"#9503", "N _MVAR=101105 _MA=102 _MD=1 _KNUM=0 _FA=0. _TSA=0.0001 _EVNUM=0 _VMS=0 _NMSP=1",
          "N _STA1=0. _PRNUM=1", "N CYCLE998"}},
        {"positional edge alignment",
         3,
         edge_alignment,
         {"#9500 1", "#9502", "N CYCLE998(105,1,4,1,,0.,,5.0,1.0,201,1,20.0,,,,,,0,1,)"}},
        {"positional edge inspection",
         3,
         [](args998& a) {
             // Target 0 is written as a third argument of 0, whereas a null target leaves that
             // place empty in the plane row below.
             a.correction_target = 0;
             a.offset_axis = 2;
             a.measuring_axis = 1;
             a.measuring_direction = 2;
             a.distance_from_start = 8.0;
             a.probe_number = 1;
             a.meas_path = 5.0;
             a.point_distance = 20.0;
             a.measurements_at_location = 1;
         },
         {"#9503", "N CYCLE998(5,,0,1,8.0,0.,,5.0,0.0001,201,2,20.0,,,,,1,0,1,)"}},
        {"positional plane inspection",
         5,
         plane_inspection,
         {"#9503", "N CYCLE998(100006,,,3,,1.5,-2.,4.0,0.0001,,,,30.0,,10.0,25.0,2,0,1,)"}},
        {"positional work offset 0 coarse",
         3,
         [](args998& a) {
             a.measuring_variant = 6;
             a.correct_work_offset = true;
             a.with_protection_zone = true;
             // Correcting a work offset does not by itself bring #9502: the target is null, so
             // #9503 follows #9500.
             a.work_offset = 0;
             a.correction_type = 1;
             a.position_14_value = 9.0;
         },
         {"#9500 0", "#9503", "N CYCLE998(1106,19000,,,,0.,,,0.0001,,,,,9.0,,,,0,1,)"}},
        {"variant 4",
         3,
         [](args998& a) {
             a.measuring_variant = 4;
             a.correct_work_offset = true;
         },
         {}},
    });
}

TEST_F(SiemensCalls, Cycle979)
{
    const auto hole_datum = [](args979& a) {
        a.correct_work_offset = true;
        a.work_offset = 1;
        a.correction_type = 0;
        a.center_x = 10.0;
        a.center_y = 20.0;
        a.set_diameter = 30.0;
        a.start_angle = 0.0;
        a.increment_angle = 120.0;
        a.meas_path = 5.0;
    };
    // Tool type 0 is a set value: both _CHBIT entries are written as 0, whereas they are missing
    // from rows without a tool.
    const auto spigot_tool = [](args979& a) {
        a.measuring_variant = 2;
        a.correction_tool = 5;
        a.tool_d_number = 1;
        a.tool_offset = 1;
        a.tool_inverted = 0;
        a.tool_type = 0;
        a.center_x = 0.0;
        a.center_y = 0.0;
        a.set_diameter = 12.0;
        a.start_angle = 10.0;
        a.increment_angle = 90.0;
    };
    check<args979>({
        {"named hole datum",
         2,
         hole_datum,
         {"#9500 1", "N _CHBIT[21]=0",
          "N _MVAR=101 _CPA=10.0 _CPO=20.0 _SETVAL=30.0 _STA1=0. _INCA=120.0 _PRNUM=1 _KNUM=1 _FA=5.0 _TSA=0.0001 "
          "_VMS=0 _NMSP=1",
          named_tolerances, "N CYCLE979"}},
        {"named spigot tool",
         2,
         spigot_tool,
         {"#9501",
          "N _MVAR=2 _CPA=0. _CPO=0. _SETVAL=12.0 _STA1=10.0 _INCA=90.0 _PRNUM=1 _KNUM=102001 _CHBIT[6]=0 "
          "_CHBIT[8]=0 _FA=0. _TSA=0.0001 _VMS=0 _NMSP=1",
          named_tolerances + " _TNO=5", "N CYCLE979"}},
        {"named four points",
         -1,
         [&](args979& a) {
             // Starts from the datum values and then takes the work offset back, so that the tool
             // becomes the correction: #9501 is expected and _KNUM=2000 in place of 1.
             hole_datum(a);
             a.four_points = true;
             a.probe_number = 3;
             a.correct_work_offset = false;
             // Assigning a default value makes the field null again, which is not the same input
             // as work offset 0.
             a.work_offset = value();
             a.correction_tool = L"T1";
             a.tool_type = 7;
         },
         {"#9501",
          "N _MVAR=1 _CPA=10.0 _CPO=20.0 _SETVAL=30.0 _STA1=0. _INCA=120.0 _PRNUM=1003 _KNUM=2000 _CHBIT[6]=1 "
          "_CHBIT[8]=1 _FA=5.0 _TSA=0.0001 _VMS=0 _NMSP=1",
          named_tolerances + " _TNAME=\"T1\"", "N CYCLE979"}},
        {"positional bare", 3, [](args979&) {}, {"N CYCLE979(1,,,,,,0.0001" + commas(12) + "1.0,1.0,0,,1,)"}},
        {"positional work offset null",
         3,
         [](args979& a) {
             // With the flag on but no work offset given, the record says null, while the second
             // argument gets the same 9000 as work offset 0.
             a.correct_work_offset = true;
             a.correction_type = 0;
         },
         {"#9500 null", "N CYCLE979(101,9000,,,,,0.0001" + commas(12) + "1.0,1.0,0,,1,)"}},
        {"positional full",
         4,
         [&](args979& a) {
             // Fills all 24 places but one. The first argument is 10000 for spindle reversal, 1000
             // for four points, 100 for the work offset and 2 for the variant: 11102. The tool
             // type set below replaces the helper's 0 and needs two digits, giving 12100001.
             // Centre values of zero are written as +0., not left empty.
             spigot_tool(a);
             a.correct_work_offset = true;
             a.work_offset = 3;
             a.correction_type = 1;
             a.four_points = true;
             a.spindle_reversal = 1;
             a.tool_type = 12;
             a.probe_number = 2;
             a.meas_path = 4.0;
             a.safe_area = 0.5;
             a.measurements_at_location = 2;
             a.extra_integer = 6;
             a.work_offset_range = 0.1;
             a.dimension_difference = 0.2;
             a.upper_tolerance = 0.3;
             a.lower_tolerance = -0.3;
             a.tolerance_for_tool_offset = 1;
         },
         {"#9500 3",
          "N CYCLE979(11102,10003,12100001,2,12.0,4.0,0.5,+0.,+0.,10.,90.,2,5,6,0.1,0.2,0.3,-0.3,1.0,1.0,0,,1,1)"}},
        {"variant 3",
         3,
         [](args979& a) {
             a.measuring_variant = 3;
             a.correct_work_offset = true;
         },
         {}},
    });
}

TEST_F(SiemensCalls, Cycle978)
{
    // Work offset and tool together. In the named form _KNUM=1 comes from the work offset and
    // #9501 is absent, yet _CHBIT and _TNO=12 still describe the tool.
    const auto tool_and_offset = [](args978& a) {
        a.correct_work_offset = true;
        a.work_offset = 1;
        a.correction_type = 0;
        a.correction_tool = 12;
        a.tool_type = 3;
        a.tool_offset = 1;
        a.tool_inverted = 0;
        a.tool_d_number = 4;
        a.set_value = 10.0;
    };
    check<args978>({
        {"named bare",
         2,
         [](args978& a) { a.set_value = 10.0; },
         {"N _MVAR=0 _SETVAL=10.0 _PRNUM=1 _MA=1 _KNUM=0 _FA=0. _TSA=0.0001 _VMS=0 _NMSP=1", named_tolerances,
          "N CYCLE978"}},
        {"named spindle reversal",
         -1,
         [](args978& a) {
             // Spindle reversal adds 1000 in the named form but 10000 in the positional one, as
             // the 10100 and 10200 rows below show.
             a.spindle_reversal = 1;
             a.set_value = -3.0;
             a.measuring_axis = 3;
             a.meas_path = 2.0;
             a.safe_area = 0.0;
             a.probe_number = 2;
             a.measurements_at_location = 3;
         },
         {"N _MVAR=1000 _SETVAL=-3.0 _PRNUM=2 _MA=3 _KNUM=0 _FA=2.0 _TSA=0.0001 _VMS=0 _NMSP=3", named_tolerances,
          "N CYCLE978"}},
        {"named work offset and tool",
         2,
         tool_and_offset,
         {"#9500 1", "N _CHBIT[21]=0",
          "N _MVAR=100 _SETVAL=10.0 _PRNUM=1 _MA=1 _KNUM=1 _CHBIT[6]=1 _CHBIT[8]=1 _FA=0. _TSA=0.0001 _VMS=0 "
          "_NMSP=1",
          named_tolerances + " _TNO=12", "N CYCLE978"}},
        {"positional bare", 3, [](args978&) {}, {"N CYCLE978(0" + commas(16) + "1.0,1.0,0,,,)"}},
        {"positional work offset and tool",
         3,
         [&](args978& a) {
             // The set value of 10.0 comes out here as +10., with a sign, while the named form
             // writes 10.0.
             tool_and_offset(a);
             a.spindle_reversal = 1;
             a.probe_number = 1;
             a.meas_path = 5.0;
             a.safe_area = 0.0;
             a.measuring_axis = 1;
             a.measuring_direction = 2;
             a.measurements_at_location = 1;
             a.upper_tolerance = 0.1;
         },
         {"#9500 1", "N CYCLE978(10100,1,3100004,1,+10.,5.0,0.0001,1,2,1,12,,,,0.1,,1.0,1.0,0,,,)"}},
        {"positional tool name, null work offset",
         3,
         [](args978& a) {
             // Null work offset and type 1 give 19000 beside a #9500 null record. The tool number
             // argument is 0 because no tool detail is set.
             a.correct_work_offset = true;
             a.correction_type = 1;
             a.correction_tool = L"Probe A";
             a.position_12_value = 4;
             a.position_22_value = 5;
         },
         {"#9500 null", "N CYCLE978(100,19000,0" + commas(8) + "\"Probe A\",4" + commas(5) + "1.0,1.0,0,,,5)"}},
        {"positional tool only",
         3,
         [](args978& a) {
             // The first argument is 10000 for spindle reversal plus 200 for a tool without a work
             // offset.
             a.correction_tool = L"T_A";
             a.spindle_reversal = 1;
         },
         {"#9501", "N CYCLE978(10200,,0" + commas(8) + "\"T_A\"" + commas(6) + "1.0,1.0,0,,,)"}},
        {"tool number 0 is no tool",
         3,
         [](args978& a) { a.correction_tool = 0; },
         {"N CYCLE978(0" + commas(16) + "1.0,1.0,0,,,)"}},
    });
}

// The tables compare joined lines, which hide how the pieces are kept together. Here the single
// records are checked: a no-space record stands between each two pieces, the opening parenthesis
// and commas included.
TEST_F(SiemensCalls, TextInsideTheParenthesesIsTightInBothModes)
{
    args978 args;
    args.probe_number = 1;
    writer_t out = at_version(3);
    args.write(out);
    const strings all = records();
    // Has to be fatal, because the next check builds a range of eight records that must exist.
    ASSERT_GE(all.size(), 8u);
    EXPECT_EQ(strings(all.begin(), all.begin() + 8),
              (strings{"9200 output_sequence_number|", "9207 output_string|CYCLE978", "9203 output_no_space|",
                       "9207 output_string|(", "9203 output_no_space|", "9207 output_string|0", "9203 output_no_space|",
                       "9207 output_string|,"}));

    // The switch to text and the label reset come before the second writer is made; the reset lets
    // the line start at N10. The same record is written again, so both modes see equal input.
    restart();
    text_only();
    labels().reset(10, 99);
    writer_t text = at_version(3);
    args.write(text);
    // The probe number 1 is the fourth argument, and thirteen commas lead on to the fixed tail.
    // The text lines are wide strings, so the commas helper cannot be used.
    EXPECT_EQ(text_lines(),
              (std::vector<std::wstring>{L"N10 CYCLE978(0,,,1" + std::wstring(13, L',') + L"1.0,1.0,0,,,)"}));
}

}  // namespace siemens_calls_test
