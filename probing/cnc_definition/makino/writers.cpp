// The NC blocks that the Makino cycles share.
#include "probing/cnc_definition/makino.h"

#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::cnc_definition {

namespace {

constexpr int format_integer = 1;
constexpr int format_coordinate = 2;
constexpr int format_real = 4;

// Records `before` and `after` about the custom lines, each its own block, or about the
// macro call; nothing for custom lines that are empty.
void write_probe_block(probe_nci_writer& writer, bool custom, const std::vector<std::wstring>& lines, int before,
                       int after, int program)
{
    if (custom && lines.empty())
        return;
    writer.write_code(before);
    if (custom) {
        for (const std::wstring& line : lines)
            write_line(writer, {line});
    } else {
        writer.write_sequence_number();
        makino::write_macro_call(writer, program);
        writer.end_line();
    }
    writer.write_code(after);
}

void write_axis_words(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                      const utility::variant& z)
{
    const std::pair<const wchar_t*, const utility::variant*> axes[] = {{L"X", &x}, {L"Y", &y}, {L"Z", &z}};
    for (const auto& [letter, value] : axes)
        writer.write_word(letter, *value, format_coordinate);
}

void write_move(probe_nci_writer& writer, const wchar_t* code, const utility::variant& x, const utility::variant& y,
                const utility::variant& z, const utility::variant& feed)
{
    if (x.is_null() && y.is_null() && z.is_null())
        return;
    writer.write_sequence_number();
    writer.write_string(code, false);
    write_axis_words(writer, x, y, z);
    writer.write_word(L"F", feed, format_real);
    writer.end_line();
}

}  // namespace

void makino::write_probe_on(probe_nci_writer& writer)
{
    const ProbingAppSettings& settings = posting_settings();
    write_probe_block(writer, settings.has_probe_on, settings.probe_on, 9750, 9751, 9738);
}

void makino::write_probe_off(probe_nci_writer& writer)
{
    const ProbingAppSettings& settings = posting_settings();
    write_probe_block(writer, settings.has_probe_off, settings.probe_off, 9752, 9753, 9739);
}

void makino::write_rapid_move(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                              const utility::variant& z)
{
    write_move(writer, L"G0", x, y, z, {});
}

void makino::write_feed_move(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                             const utility::variant& z, const utility::variant& feed)
{
    write_move(writer, L"G1", x, y, z, feed);
}

void makino::write_macro_call(probe_nci_writer& writer, int program)
{
    writer.write_string(L"G65", false);
    writer.write_string(L"P" + std::to_wstring(program), false);
}

bool makino::write_work_offset_update(probe_nci_writer& writer, const utility::variant& work_offset,
                                      const utility::variant& x, const utility::variant& y, const utility::variant& z)
{
    if (work_offset.is_null())
        return false;
    const int v = work_offset.to_int();
    if (static_cast<unsigned>(v) > 306u)
        return false;
    writer.write_sequence_number();
    writer.write_string(v <= 6 ? L"G90 G10 L2 P" + writer.format_value(v, format_integer)
                               : L"G90 G10 L20 P" + writer.format_value(v - 6, format_integer),
                        false);
    // The setpoints are datum values along their axes, no positions.
    const struct {
        const wchar_t* start;
        const utility::variant* value;
        written_role role;
    } axes[] = {{L"X[#124-[", &x, written_role::displacement_x},
                {L"Y[#125-[", &y, written_role::displacement_y},
                {L"Z[#126-[", &z, written_role::displacement_z}};
    for (const auto& [start, value, role] : axes)
        if (!value->is_null() && !writer.format_value(*value, format_coordinate).empty()) {
            writer.write_string(start, false);
            writer.write_word(L"", *value, format_coordinate, true, role);
            writer.write_string(L"]]", true);
        }
    writer.end_line();
    writer.set_datum_updated(v);
    writer.set_work_offset_updated(v);
    return true;
}

bool makino::write_tolerance_check(probe_nci_writer& writer, int kind, const utility::variant& nominal,
                                   const utility::variant& tolerance)
{
    const utility::variant lower = nominal - tolerance;
    const utility::variant upper = nominal + tolerance;
    const std::wstring label = std::to_wstring(posting_labels().next_label());
    static const struct {
        const wchar_t* expression;
        const wchar_t* alarm;
    } kinds[] = {{L"#120", L"G65 P8500 D1."}, {L"#121", L"G65 P8500 D1."}, {L"#122", L"G65 P8500 D1."},
                 {L"#122", L"G65 P8500 D2."}, {L"#123", L"G65 P8500 D2."}, {L"[[#122+#123]/2]", L"G65 P8500 D2."}};
    if (kind < 0 || kind > 5)
        return false;
    const std::wstring e = kinds[kind].expression;
    // The bounds of X, Y and the point's Z are positions; a width's (#122 along X), height's (#123
    // along Y) or diameter's are sizes.
    static const written_role roles[] = {written_role::none,   written_role::none,   written_role::none,
                                         written_role::size_x, written_role::size_y, written_role::value};
    writer.write_string(L"IF [[" + e + L"GT", false);
    writer.write_word(L"", lower, format_coordinate, true, roles[kind]);
    writer.write_string(L"] AND [" + e + L"LT", true);
    writer.write_word(L"", upper, format_coordinate, true, roles[kind]);
    writer.write_string(L"]] GOTO" + label, true);
    writer.end_line();
    write_line(writer, {kinds[kind].alarm});
    writer.write_string(L"N" + label, false);
    writer.end_line();
    writer.validation_continue();
    return true;
}

void makino::write_tool_offset_update(probe_nci_writer& writer, int axis, const utility::variant& a,
                                      const utility::variant& b, const std::wstring& variable,
                                      const utility::variant& nominal, const utility::variant& tool)
{
    const double v = nominal.to_double() + (a.to_double() + b.to_double()) / 2.0;
    writer.write_sequence_number();
    if (axis >= 0 && axis <= 2) {
        static const wchar_t* const starts[] = {L"X1. D[[", L"Y1. D[[", L"Z1. D["};
        write_macro_call(writer, 9760);
        writer.write_word(L"A", a, format_real);
        writer.write_word(L"B", b, format_real);
        writer.write_string(starts[axis] + variable + L"-[", false);
        writer.write_word(L"", v, format_real, true);
        writer.write_string(axis == 2 ? L"]]" : L"]]/2.]", true);
        writer.write_string(L"S1.", false);
        // An offset number that is switched off writes no T word.
        if (!tool.is_null())
            writer.write_word(L"T", tool, format_integer);
    }
    writer.end_line();
}

bool makino::write_angle_measure_call(probe_nci_writer& writer, int d_code, double h, int axis_word, double axis_value,
                                      const utility::variant& s)
{
    const bool along_axis = (axis_word == 1 && (d_code == 1 || d_code == 2)) ||
                            (axis_word == 2 && (d_code == 3 || d_code == 4)) || (axis_word == 3 && d_code == 5);
    if (along_axis || axis_word < 1 || axis_word > 3)
        return false;
    static const wchar_t* const letters[] = {L"X", L"Y", L"Z"};
    writer.write_sequence_number();
    write_macro_call(writer, 9730);
    writer.write_string(L"D" + writer.format_value(d_code, format_coordinate), false);
    writer.write_word(L"H", h, format_coordinate);
    // The axis word is the distance along the edge, S the overtravel: no positions.
    static const written_role along[] = {written_role::displacement_x, written_role::displacement_y,
                                         written_role::displacement_z};
    writer.write_word(letters[axis_word - 1], axis_value, format_coordinate, false, along[axis_word - 1]);
    writer.write_word(L"S", s, format_coordinate, false, written_role::value);
    writer.end_line();
    return true;
}

bool makino::write_angle_offset_update(probe_nci_writer& writer, const utility::variant& work_offset, int update_type,
                                       const utility::variant& x, const utility::variant& y,
                                       const utility::variant& z)
{
    if (work_offset.is_null())
        return false;
    const int n = work_offset.to_int();
    // "Automatic" and "External" name no work offset to align.
    if (n < 1 || n > 306)
        return false;
    static const wchar_t* const words[] = {L"A0.", L"B0.", L"C0.", L"I0.", L"J0.", L"K0."};
    writer.write_sequence_number();
    write_macro_call(writer, 9750);
    writer.write_string(n <= 6 ? std::wstring(words[n - 1]) : L"V" + writer.format_value(n - 6, format_real), false);
    if (update_type >= 1 && update_type <= 3) {
        writer.write_string(L"T" + std::to_wstring(update_type) + L".", false);
        writer.set_rotary_axis_updated();
    }
    write_axis_words(writer, x, y, z);
    writer.end_line();
    writer.set_datum_updated(n);
    writer.set_work_offset_updated(n);
    return true;
}

std::wstring makino::variable_120() { return L"#120"; }
std::wstring makino::variable_121() { return L"#121"; }
std::wstring makino::variable_122() { return L"#122"; }
std::wstring makino::variable_123() { return L"#123"; }
std::wstring makino::variable_124() { return L"#124"; }
std::wstring makino::variable_125() { return L"#125"; }
std::wstring makino::variable_128() { return L"#128"; }
std::wstring makino::variable_129() { return L"#129"; }
std::wstring makino::variable_130() { return L"#130"; }
std::wstring makino::variable_131() { return L"#131"; }

}  // namespace probing::cnc_definition
