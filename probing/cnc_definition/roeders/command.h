// What every Roeders PROBE command shares: the probe radius, the clearance level and the
// approach offset, the measuring axis and traverse direction, the words of a command line and
// its touch-point lists, the inspection marker, the identity of a cycle class and the three
// lines of one cycle's NC text.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle_category.h"
#include "probing/measure_type.h"
#include "probing/output/written_observer.h"
#include "utility/variant.h"
#include "utility/vector_3d.h"

#include <string>
#include <vector>

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::cnc_definition::roeders {

struct cycle_identity {
    const wchar_t* name;  // also the command word
    measure_type_entry strategy;
    const wchar_t* image;  // behind "IDB_TCH_PROBE_"
    int icon;
};

// Key and number from the name and category, the names, the category, strategy and pictures;
// the cycle takes the post's shift alone (the control turns its plane).
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity);

// The probe tool's effective radius r.
double probe_radius(const probe_cycle& cycle);
double value(const cycle::parameter_ptr& parameter);
// The clearance height plus r.
double clearance_level(const probe_cycle& cycle, const cycle::parameter_ptr& clearance_height);
// The set-up clearance plus r.
double approach_offset(const probe_cycle& cycle, const cycle::parameter_ptr& setup_clearance);

// 1 Y for the value 2, 2 Z for the value 3, 0 X for any other value.
int axis_index(const cycle::parameter_ptr& measuring_axis);
// The value 1 is positive, any other value negative.
bool is_positive(const cycle::parameter_ptr& travel_direction);
// The writer's format of the command words' numbers; a number that is no position says so by
// its role.
inline constexpr int coordinate_format = 2;

// A piece of a command's argument: a text written as it is (format 0), or the word of the
// address and value in its format, with its role where a coordinate is no position.
struct piece {
    std::wstring text;
    utility::variant value = {};
    int format = 0;
    written_role role = written_role::none;
};
// An argument: its pieces joined with no blank ("-S1=x10.000;y65.000;z-5.000;" is one).
using argument = std::vector<piece>;

// "-A=x" for a positive traverse, "-A=-x" for a negative one (y, z alike).
argument direction_word(int axis, bool positive);
// The category's key is "inspection".
bool is_inspection(const probe_cycle& cycle);

// "-" and the word of the address ("WX=") in the format.
argument dashed_word(const wchar_t* address, double number, int format, written_role role = written_role::none);
// "-X=", "-Y=" or "-Z=" for the axis with the value, a coordinate.
argument nominal_word(int axis, double number);

// The letters of a touch-point list: "x10;", "x=10;" or "-x=10;".
enum class point_style { plain, equals, dashed };
// "-S<index>=" and the point's three coordinates as one argument.
argument touch_list(int index, const utility::vector_3d& point, point_style style);

// Sequence number, the command word, the arguments, the comment, line end.
void write_command(probe_nci_writer& writer, const probe_cycle& cycle, const std::vector<argument>& arguments,
                   const std::wstring& comment);
// The positioning line to (x, y) at the level, the command line, and the line back up to the level.
void write_cycle_text(probe_nci_writer& writer, const probe_cycle& cycle, double x, double y, double level,
                      const std::vector<argument>& arguments, const std::wstring& comment);

}  // namespace probing::cnc_definition::roeders
