/*
 * Builds the identity, argument words and NC text that the PROBE cycles have in common. A cycle
 * class first gets its names and number from apply_identity; at posting time, small helpers turn
 * its parameters into levels, offsets and arguments. Arguments are lists of pieces that hold
 * numbers unformatted until write_command passes them to the writer. write_cycle_text then frames
 * that command line with two rapid moves.
 */
#include "probing/cnc_definition/roeders/command.h"

#include "probing/cnc_definition/roeders.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition::roeders {

void apply_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity)
{
    cycle.id = cycle_type_key(identity.name, category);
    // The id must be set first, as the number is looked up from it: SPOINT for inspection gives
    // "ROEDERS_SPOINT_inspection" and 45002. A name the key table lacks leaves -1 here.
    cycle.number = cycle_type_id(cycle.id);
    cycle.display_name_ = identity.name;
    cycle.full_name_ = identity.name;
    cycle.category = category;
    cycle.strategy() = identity.strategy;
    cycle.help_image = std::wstring(L"IDB_TCH_PROBE_") + identity.image;
    cycle.picture_id_ = identity.icon;
    cycle.takes_shift_alone = true;
}

double probe_radius(const probe_cycle& cycle)
{
    return cycle.operation_tool.effective_radius();
}

double value(const cycle::parameter_ptr& parameter)
{
    return parameter->value.to_double();
}

double clearance_level(const probe_cycle& cycle, const cycle::parameter_ptr& clearance_height)
{
    // A clearance height of 50 with a radius of 3 gives the level 53.
    return value(clearance_height) + probe_radius(cycle);
}

double approach_offset(const probe_cycle& cycle, const cycle::parameter_ptr& setup_clearance)
{
    return value(setup_clearance) + probe_radius(cycle);
}

int axis_index(const cycle::parameter_ptr& measuring_axis)
{
    switch (measuring_axis->value.to_int()) {
    case 2: return 1;
    case 3: return 2;
    // Falling back to X keeps the result within 0 to 2, the range the letter tables and point
    // components are indexed with.
    default: return 0;
    }
}

bool is_positive(const cycle::parameter_ptr& travel_direction)
{
    return travel_direction->value.to_int() == 1;
}

argument direction_word(int axis, bool positive)
{
    static const wchar_t* const letters[] = {L"x", L"y", L"z"};
    // The axis is not checked and must be 0 to 2. Axis 1 gives "-A=y" when positive and "-A=-y"
    // when negative.
    return {{std::wstring(positive ? L"-A=" : L"-A=-") + letters[axis]}};
}

bool is_inspection(const probe_cycle& cycle)
{
    return cycle.category.key == CycleCategory::inspection().key;
}

argument dashed_word(const wchar_t* address, double number, int format, written_role role)
{
    // The dash is a piece of its own so that the number can go through write_word. The format must
    // not be 0, or write_command would write the address alone and drop the number.
    return {{L"-"}, {address, number, format, role}};
}

argument nominal_word(int axis, double number)
{
    static const wchar_t* const words[] = {L"X=", L"Y=", L"Z="};
    return dashed_word(words[axis], number, coordinate_format);
}

// For index 1 and the point (10, 65, -5), equals gives "-S1=x=10.000;y=65.000;z=-5.000;" and
// dashed gives "-S1=-x=10.000;-y=65.000;-z=-5.000;".
argument touch_list(int index, const utility::vector_3d& point, point_style style)
{
    const std::wstring name = L"S" + std::to_wstring(index) + L"=";
    const std::wstring after = style == point_style::plain ? L"" : L"=";
    static const wchar_t* const letters[] = {L"x", L"y", L"z"};
    argument list;
    for (int axis = 0; axis < 3; ++axis) {
        std::wstring address = letters[axis] + after;
        // The list's name joins its first letter ("S1=x"); a dashed letter stands alone ("-S1=-x=").
        if (style == point_style::dashed) {
            list.push_back({axis == 0 ? L"-" + name + L"-" : L"-"});
        } else if (axis == 0) {
            list.push_back({L"-"});
            address = name + address;
        }
        list.push_back({address, point[axis], coordinate_format});
        // Z gets its semicolon too, so the list ends with one.
        list.push_back({L";"});
    }
    return list;
}

void write_command(probe_nci_writer& writer, const probe_cycle& cycle, const std::vector<argument>& arguments,
                   const std::wstring& comment)
{
    writer.write_sequence_number();
    writer.write_string(cycle.full_name(), false);
    // An argument's pieces after no blank.
    for (const argument& each : arguments)
        for (std::size_t i = 0; i < each.size(); ++i) {
            // Format 0 marks plain text. The flag i > 0 suppresses the blank, so only an
            // argument's first piece is set apart from what precedes it.
            if (each[i].format == 0)
                writer.write_string(each[i].text, i > 0);
            else
                writer.write_word(each[i].text, each[i].value, each[i].format, i > 0, each[i].role);
        }
    writer.write_string(comment, false);
    writer.end_line();
}

void write_cycle_text(probe_nci_writer& writer, const probe_cycle& cycle, double x, double y, double level,
                      const std::vector<argument>& arguments, const std::wstring& comment)
{
    // The empty variants are null and drop their words: the first move carries X, Y and Z without
    // F, the last one Z alone.
    write_rapid_positioning(writer, x, y, level, {});
    write_command(writer, cycle, arguments, comment);
    write_rapid_positioning(writer, {}, {}, level, {});
}

void write_rapid_positioning(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                             const utility::variant& z, const utility::variant& f)
{
    // Tested before "G0" goes out, so a call without any coordinate or feed leaves no bare G0
    // line.
    if (x.is_null() && y.is_null() && z.is_null() && f.is_null())
        return;
    writer.write_string(L"G0", false);
    const std::pair<const wchar_t*, const utility::variant*> coordinates[] = {{L"X", &x}, {L"Y", &y}, {L"Z", &z}};
    for (const auto& [letter, number] : coordinates)
        if (!number->is_null())
            writer.write_word(letter, *number, 2);
    if (!f.is_null())
        writer.write_word(L"F", f, 4);
    writer.end_line();
}

}  // namespace probing::cnc_definition::roeders
