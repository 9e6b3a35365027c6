/*
 * Turns cycle values into NC text: probe-switching blocks, a linear move, work-offset words and
 * the lines that assign macro variables to results. The work-offset codes link two functions:
 * make_work_offset_options offers them and work_offset_selection turns the same codes into L and P
 * words, so a range changed in one must change in the other. Result lines pass through
 * assignment_of, which maps a result id to an expression that assign_result_variables stores and
 * writes. The functions keep no state of their own; they write through the caller's writer and
 * update the caller's results.
 */
#include "probing/extensions/dmg_mori/output_helpers.h"

#include "app/settings.h"
#include "probing/cnc_definition/fanuc_work_offset.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

#include <cwctype>
#include <optional>

namespace probing::third_party::dmg_mori {

namespace output_helpers_local {

constexpr int coordinate_format = 2;
constexpr int real_format = 4;

// Both ends of the range are included. The shown number is the value less shown_offset, while the
// text after the ";" keeps the full code: 101 with an offset of 100 reads "G54.1 P01;101".
void add_options(std::vector<cycle::parameter_option>& options, const wchar_t* format, int first, int last,
                 int shown_offset)
{
    for (int value = first; value <= last; ++value)
        options.push_back({utility::variant(value), utility::format(format, value - shown_offset, value), {}});
}

void write_probe_block(const output_context& context, bool enabled, bool configured,
                       const std::vector<std::wstring>& lines, int begin_code, int end_code,
                       std::initializer_list<const wchar_t*> default_lines)
{
    if (!enabled)
        return;
    // The flag decides, not the number of lines: a configured but empty list does not fall back to
    // the default lines.
    if (configured) {
        cnc_definition::write_framed_lines(context.writer, lines, begin_code, end_code);
        return;
    }
    context.writer.write_code(begin_code);
    for (const wchar_t* line : default_lines)
        context.writer.write_line(line);
    context.writer.write_code(end_code);
}

// "#n", or "ERROR" outside the ISO dialect.
std::wstring variable(const output_context& context, int number)
{
    return context.dialect == 0 ? L"#" + std::to_wstring(number) : L"ERROR";
}

// The pair n: "[#(134 + n)-#(139 + n)]".
std::wstring nominal(const output_context& context, int n)
{
    return L"[" + variable(context, 134 + n) + L"-" + variable(context, 139 + n) + L"]";
}

// Three outcomes are possible: unknown (skipped altogether), known with an expression, and known
// without one, where the result keeps the output it already has.
struct assignment {
    bool known = false;                 // the result gets a line when selected
    std::optional<std::wstring> output;  // the expression, when the rule gives one
};

assignment measured_value(const output_context& context, int n)
{
    return {true, variable(context, 134 + n)};
}

assignment deviation(const output_context& context, int n)
{
    return {true, variable(context, 139 + n)};
}

assignment nominal_value(const output_context& context, int n)
{
    return {true, nominal(context, n)};
}

// Ids 0 to 2 take their variable pair from the measuring axis, while the other ids have a fixed
// pair. For example, id 1 with axis 2 gives "#136", and id 6 gives "[#136-#141]" whatever the
// axis.
assignment assignment_of(const output_context& context, int id, const utility::variant& axis)
{
    if (id >= 0 && id <= 2) {
        const int n = axis.is_null() ? 0 : axis.to_int();
        // A null axis becomes 0 and ends here too, so the result still counts as known but its
        // output is left alone.
        if (n < 1 || n > 3)
            return {true, std::nullopt};
        return id == 0 ? nominal_value(context, n) : id == 1 ? measured_value(context, n) : deviation(context, n);
    }
    switch (id) {
    case 3: case 69: return nominal_value(context, 1);
    case 4: case 70: return measured_value(context, 1);
    case 5: case 71: return deviation(context, 1);
    case 6: case 72: return nominal_value(context, 2);
    case 7: case 73: return measured_value(context, 2);
    case 8: case 74: return deviation(context, 2);
    case 18: case 75: return nominal_value(context, 3);
    case 19: case 76: return measured_value(context, 3);
    case 20: case 77: return deviation(context, 3);
    case 15: case 22: case 25: return nominal_value(context, 4);
    case 16: case 23: case 26: case 36: return measured_value(context, 4);
    case 17: case 24: case 27: case 21: return deviation(context, 4);
    case 28: return nominal_value(context, 5);
    case 29: return measured_value(context, 5);
    case 30: return deviation(context, 5);
    default: break;
    }
    // Id 36 is left out of this range because the switch has already returned it as a measured
    // value; the ids around it are deviations of pair 4.
    if ((id >= 32 && id <= 35) || (id >= 37 && id <= 48))
        return deviation(context, 4);
    // The default assignment has known set to false, so ids such as 9 to 14, 31 and 49 to 68 get
    // no output and no line.
    return {};
}

std::wstring upper_cased(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

}  // namespace output_helpers_local

std::vector<cycle::parameter_option> make_work_offset_options()
{
    std::vector<cycle::parameter_option> options;
    // The ranges below add 6 + 6 + 48 + 48 + 300 + 300 = 708 options, so this count must follow
    // any change to them.
    options.reserve(708);
    output_helpers_local::add_options(options, L"G%d;%d", 54, 59, 0);
    output_helpers_local::add_options(options, L"G%d;%d", 154, 159, 100);
    output_helpers_local::add_options(options, L"G54.1 P%02d;%d", 1, 48, 0);
    output_helpers_local::add_options(options, L"G54.1 P%02d;%d", 101, 148, 100);
    output_helpers_local::add_options(options, L"G54.1 P%02d;%d", 1001, 1300, 1000);
    output_helpers_local::add_options(options, L"G54.1 P%02d;%d", 2001, 2300, 2000);
    return options;
}

// Probe on and probe off each have their own flag in the settings, so a post can replace one block
// and keep the default lines of the other.
void write_probe_on(const output_context& context, bool enabled)
{
    const ProbingAppSettings& settings = cnc_definition::posting_settings();
    output_helpers_local::write_probe_block(context, enabled, settings.has_probe_on, settings.probe_on, 9750, 9751, {L"M46", L"M144"});
}

void write_probe_off(const output_context& context, bool enabled)
{
    const ProbingAppSettings& settings = cnc_definition::posting_settings();
    output_helpers_local::write_probe_block(context, enabled, settings.has_probe_off, settings.probe_off, 9752, 9753, {L"M145"});
}

void write_linear_move(const output_context& context, const utility::variant& x, const utility::variant& y,
                       const utility::variant& z, const utility::variant& f)
{
    // F does not count as a reason to write: a feed without any axis value gives no block at all.
    if (context.dialect != 0 || (x.is_null() && y.is_null() && z.is_null()))
        return;
    probe_nci_writer& writer = context.writer;
    writer.write_sequence_number();
    writer.write_string(L"G01", false);
    // The array fixes the word order as X, Y, Z and holds pointers, so a null axis is skipped
    // without copying the values.
    const std::pair<const wchar_t*, const utility::variant*> axes[] = {{L"X", &x}, {L"Y", &y}, {L"Z", &z}};
    for (const auto& [letter, value] : axes)
        if (!value->is_null())
            writer.write_word(letter, *value, output_helpers_local::coordinate_format);
    if (!f.is_null())
        writer.write_word(L"F", f, output_helpers_local::real_format);
    writer.end_line();
}

// Codes from different ranges can give the same words: 54 and 154 both return "L2" and "P1", and 1
// and 101 both return "L20" and "P1".
std::vector<std::wstring> work_offset_selection(int code)
{
    const auto selection = [](const wchar_t* l_word, int p) {
        return std::vector<std::wstring>{l_word, L"P" + std::to_wstring(p)};
    };
    if (code == 0)
        return {L"P0"};
    if (code >= 54 && code <= 59)
        return selection(L"L2", code - 53);
    if (code >= 154 && code <= 159)
        return selection(L"L2", code - 153);
    // Only the second range needs the subtraction: 48 stays P48, and 148 becomes P48 as well.
    if ((code >= 1 && code <= 48) || (code >= 101 && code <= 148))
        return selection(L"L20", code > 100 ? code - 100 : code);
    if (code >= 1001 && code <= 1300)
        return selection(L"L20", code - 1000);
    if (code >= 2001 && code <= 2300)
        return selection(L"L20", code - 2000);
    // An empty list marks an unknown code, such as 60 or 149, and is passed on as it is by
    // write_work_offset_shift.
    return {};
}

bool write_work_offset_shift(probe_nci_writer& writer, const utility::variant& work_offset,
                             const cycle::macro_arguments& words)
{
    return cnc_definition::fanuc_detail::write_work_offset_shift(writer, true,
                                                                 work_offset_selection(work_offset.to_int()), words);
}

// The number in each name picks the variable pair, not always an axis: 1 to 3 serve X, Y and Z in
// assignment_of, while 4 and 5 belong to results that ignore the axis.
std::wstring nominal_expression_1(const output_context& context) { return output_helpers_local::nominal(context, 1); }
std::wstring nominal_expression_2(const output_context& context) { return output_helpers_local::nominal(context, 2); }
std::wstring nominal_expression_3(const output_context& context) { return output_helpers_local::nominal(context, 3); }
std::wstring nominal_expression_4(const output_context& context) { return output_helpers_local::nominal(context, 4); }
std::wstring nominal_expression_5(const output_context& context) { return output_helpers_local::nominal(context, 5); }

void assign_result_variables(const output_context& context,
                             const std::vector<std::shared_ptr<measurement_result>>& results,
                             const utility::variant& axis)
{
    probe_nci_writer& writer = context.writer;
    for (const auto& result : results) {
        const output_helpers_local::assignment rule = output_helpers_local::assignment_of(context, result->result_id, axis);
        if (!rule.known)
            continue;
        // The expression is stored before the selection test, so a result that gets no line still
        // carries its output afterwards.
        if (rule.output)
            result->set_output(*rule.output);
        // A registered result gets its line even when it is not selected; assigned is set just for
        // results that pass this test.
        if (!result->is_selected() && !result->registered)
            continue;
        result->assigned = true;
        writer.write_sequence_number();
        writer.write_string(result->value.to_wstring(), false);
        writer.write_string(L"=", false);
        // This must follow set_output above, since it writes the stored text; for a rule without
        // an expression it is the output the result had before.
        writer.write_string(result->output, false);
        // The comment shows the translated label in capitals, while label_source below is given
        // the untranslated one.
        const std::wstring label = output_helpers_local::upper_cased(writer.translated(result->label));
        writer.write_string(parenthesised_comment(label, label_source(result->label)), false);
        writer.end_line();
    }
}

}  // namespace probing::third_party::dmg_mori
