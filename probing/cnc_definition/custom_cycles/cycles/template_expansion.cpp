#include "probing/cnc_definition/custom_cycles/cycles/template_expansion.h"

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/expression_evaluator.h"
#include "probing/cnc_definition/custom_cycles/number_scan.h"
#include "probing/cnc_definition/custom_cycles/template_text.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/nc_word.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/debug_log.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

std::string utf8(const std::wstring& text)
{
    return utility::to_utf8(text);
}

// "(0" text ")": a subtraction from zero that the evaluator reads.
std::string wrapped(const std::string& text)
{
    return "(0" + text + ")";
}

class expansion {
public:
    expansion(probe_nci_writer& writer, int result_kind, const probe_cycle& cycle, int depth, expansion_twin twin,
              bool signed_groups, bool marked = false, const marked_candidate* candidate = nullptr)
        : writer_(writer), kind_(result_kind), cycle_(cycle), depth_(depth), twin_(twin), signed_groups_(signed_groups),
          marked_(marked), candidate_(candidate)
    {
    }

    // Each number of the line stands apart in `line`, with its role (template_expansion.h).
    expansion& writing(written_line* line)
    {
        line_ = line;
        return *this;
    }

    std::string run(const std::string& text)
    {
        std::string out;
        run_into(text, out);
        if (line_)
            line_->texts.push_back(out);
        return out;
    }

private:
    void run_into(const std::string& text, std::string& out)
    {
        if (text.empty())
            return;
        for (const std::string& piece : split_at(text, ']')) {
            if (!piece.empty() && piece.back() == '\\') {
                out += piece.substr(0, piece.size() - 1) + "]";
                continue;
            }
            const bool escaped = piece.find("\\[") != std::string::npos;
            const std::size_t open = group_start(piece);
            if (open == std::string::npos) {
                out += escaped ? without_backslashes(piece) : piece;
                continue;
            }
            const std::string before = piece.substr(0, open);
            out += escaped ? without_backslashes(before) : before;
            number_.reset();
            const std::string written = group(piece.substr(open + 1), text);
            if (line_ && number_) {
                line_->texts.push_back(std::move(out));
                out.clear();
                line_->numbers.push_back(*number_);
            } else {
                out += written;
            }
        }
    }

    std::string group(const std::string& group_text, const std::string& whole)
    {
        std::string built;
        bool as_text = false;
        bool names_position = false;
        rounded_.clear();
        for (const std::string& part : split_at(group_text, '}')) {
            const std::size_t brace = part.find('{');
            if (brace == std::string::npos) {
                built += part;
                continue;
            }
            const std::string name = part.substr(brace + 1);
            if (const std::size_t dollar = part.find('$'); depth_ > 0 && dollar != std::string::npos) {
                built += part.substr(0, dollar) + formatted_parameter(name);
                continue;
            }
            if (const std::size_t hash = part.find('#'); hash != std::string::npos) {
                if (const cycle::parameter_ptr p = parameter(name)) {
                    built += part.substr(0, hash) + (p->enabled ? "1" : "0");
                    continue;
                }
            }
            if (const std::size_t amp = part.find('&'); twin_ == expansion_twin::value && amp != std::string::npos) {
                built += part.substr(0, amp) + geometry_value(name);
                continue;
            }
            const auto [key, suffix] = split_name(name);
            const std::wstring wide_key = utility::to_wstring(key, CP_UTF8);
            names_position = names_position || custom_cycle::moves_as_position(cycle_.strategy().first, wide_key);
            const cycle::parameter_ptr p = cycle_.find_parameter(wide_key);
            const std::string placeholder = plain(key, suffix, p, as_text);
            built += part.substr(0, brace);
            if (line_ && p && suffix.empty())
                note_rounding(*p, placeholder, built.size());
            built += placeholder;
        }
        if (as_text)
            return built;
        const auto evaluated = [&](const std::string& expression) {
            return signed_groups_ ? evaluate_condition_side(expression) : evaluate_expression(expression, false);
        };
        const double value = evaluated(built);
        if (!std::isfinite(value))
            utility::write_log(method() + L" - Expression is not a finite number: '" +
                               utility::to_wstring(whole, CP_UTF8) + L"'\n");
        const std::string text = utf8(writer_.number_formats.format(utility::variant(value).to_wstring(), kind_));
        if (line_ && !text.empty()) {
            const double held = may_hold_otherwise(built, value) ? evaluated(unrounded(built)) : value;
            // A coordinate that names no position the strategy moves is a size or a plain value.
            const written_role role = kind_ == 2 && !names_position ? written_role::value : written_role::none;
            number_ = written_number{value, std::isfinite(held) ? held : value, kind_, role};
        }
        return text;
    }

    // A real parameter's {name} written as `written` at `at` of the group's expression whose text
    // reads another number than the value held, before the post's format rounds it: kept with that
    // value, for the range check of the number written.
    void note_rounding(const cycle::parameter& p, const std::string& written, std::size_t at)
    {
        if (p.value_kind != 2 || !p.custom_value_formatting.empty() || !(p.value.is_double() || p.value.is_int()))
            return;
        const double held = p.value.to_double();
        // A negative number, and any under a format with a sign, is written "(0-5.)".
        const bool wrapped_text = written.size() > 3 && written.starts_with("(0") && written.back() == ')';
        double read = 0.0;
        const bool readable = read_leading_number(
            wrapped_text ? std::string_view(written).substr(2, written.size() - 3) : std::string_view(written), read);
        if (readable && read == held)
            return;
        rounded_.push_back({at, written.size(), held, readable ? std::fabs(held - read) : HUGE_VAL});
    }

    // Whether the group's expression of the values held can give another number than `value`
    // past the coordinates' range: only where a real parameter's text is rounded, and in a sum
    // of numbers (nothing but digits, points, signs and parentheses) only by the sum of those
    // roundings, within a unit of the range or past it.
    bool may_hold_otherwise(const std::string& built, double value) const
    {
        if (rounded_.empty())
            return false;
        double reach = 0.0;
        for (const rounded_text& each : rounded_) {
            const bool alone = (each.at == 0 || !is_number_char(built[each.at - 1])) &&
                               (each.at + each.length == built.size() || !is_number_char(built[each.at + each.length]));
            reach += alone ? each.rounding : HUGE_VAL;
        }
        if (built.find_first_not_of("0123456789.+-()") != std::string::npos)
            return true;
        return std::fabs(value) + reach + 1.0 > probe_nci_writer::coordinate_range;
    }

    static bool is_number_char(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }

    // The group's expression with each rounded text in place of its value held.
    std::string unrounded(std::string built) const
    {
        for (auto each = rounded_.rbegin(); each != rounded_.rend(); ++each) {
            char digits[64];
            const auto [end, error] =
                std::to_chars(digits, digits + sizeof digits, each->held, std::chars_format::fixed);
            if (error != std::errc())
                continue;
            const std::string text(digits, end);
            built.replace(each->at, each->length, each->held < 0 ? wrapped(text) : text);
        }
        return built;
    }

    std::wstring method() const
    {
        return twin_ == expansion_twin::output ? L"custom_cycle::expand_output()" : L"custom_cycle::expand_value()";
    }

    cycle::parameter_ptr parameter(const std::string& name) const
    {
        return cycle_.find_parameter(utility::to_wstring(name, CP_UTF8));
    }

    // {name} and {name.suffix}, `p` the cycle's parameter of that name, if any.
    std::string plain(const std::string& name, const std::string& suffix, const cycle::parameter_ptr& p,
                      bool& as_text)
    {
        if (p)
            return parameter_value(*p, suffix, as_text);
        if (name == "Cycle_Next_Label_Number_As_String" || name == "Cycle_Current_Label_Number_As_String") {
            as_text = true;
            return marked_ ? "0" : custom_cycle::label_number_text(name);
        }
        if (name == "Cycle_Output_Next_Label_Number") {
            as_text = true;
            if (!marked_)
                writer_.write_sequence_number();
            return std::string();
        }
        if (marked_ && (name == "Cycle_Next_Label_Number" || name == "Cycle_Current_Label_Number"))
            return "0";
        const std::string text = custom_cycle::builtin_variable(name, writer_, cycle_);
        double number = 0.0;
        if (utility::is_number(utility::to_wstring(text, CP_UTF8)) && read_leading_number(text, number) && number < 0)
            return wrapped(text);
        return text;
    }

    std::string parameter_value(const cycle::parameter& p, const std::string& suffix, bool& as_text)
    {
        const bool candidate = candidate_ && candidate_->parameter == &p;
        const utility::variant& own = candidate ? *candidate_->value : p.value;
        const bool marks = marked_ && (!candidate_ || candidate) && p.nc_word == nc_word_rule::bare_word &&
                           !own.to_wstring().empty();
        const auto marked = [&](const std::string& text) {
            return marks ? text_start + utf8(p.key) + text_key_end + text + text_end : text;
        };
        if (!p.custom_value_formatting.empty()) {
            const utility::variant value =
                marks ? utility::variant(utility::to_wstring(marked(utf8(own.to_wstring())), CP_UTF8)) : own;
            const std::string custom =
                twin_ == expansion_twin::output
                    ? custom_cycle::apply_output_format(p.custom_value_formatting, value, p.value_kind)
                    : custom_cycle::apply_value_format(p.custom_value_formatting, value, p.value_kind);
            if (!custom.empty()) {
                as_text = true;
                return custom;
            }
        }
        if (p.value_kind == 6) {
            as_text = true;
            return marked(utf8(writer_.number_formats.format(own.to_wstring(), 6)));
        }
        if (p.value_kind == 5)
            return vector_value(p.value.to_vector(), suffix, as_text);
        const std::string text = utf8(writer_.format_value(p.value, p.value_kind));
        if (p.value > utility::variant(0) && !writer_.has_sign_format(p.value_kind))
            return text;
        return wrapped(text);
    }

    std::string vector_value(const utility::vector_3d& v, const std::string& suffix, bool& as_text)
    {
        const bool signed_format = writer_.has_sign_format(4);
        if (suffix.empty()) {
            as_text = true;
            return component(v.x()) + " " + component(v.y()) + " " + component(v.z());
        }
        if (suffix == "x" || suffix == "y" || suffix == "z") {
            const double c = suffix == "x" ? v.x() : suffix == "y" ? v.y() : v.z();
            return c > 0.0 && !signed_format ? component(c) : wrapped(component(c));
        }
        return signed_format ? wrapped(std::string()) : std::string();
    }

    std::string component(double c) const
    {
        return utf8(writer_.format_value(utility::variant(c), 4));
    }

    // ${name}: the parameter's formatting, one level deeper, when it is output.
    std::string formatted_parameter(const std::string& name)
    {
        const cycle::parameter_ptr p = parameter(name);
        if (!p)
            return std::string();
        if (p->enabled && (p->always_outputted ||
                           conditions_hold(p->conditions(), writer_, false, cycle_, p->all_conditions_must_be_valid,
                                           std::min(1, depth_ - 1), twin_)))
            return expansion(writer_, p->value_kind, cycle_, depth_ - 1, twin_, signed_groups_, marked_, candidate_)
                .run(utf8(p->formatting));
        if (p->value_kind == 1)
            return "0";
        if (p->value_kind == 4)
            return "0.0";
        return std::string();
    }

    // &{id.value} of a custom-geometry cycle.
    std::string geometry_value(const std::string& placeholder) const
    {
        if (cycle_.strategy().first != measure_type::custom_geometry)
            return std::string();
        const std::shared_ptr<geometry::custom_geometry> custom = geometry::as_custom_geometry(cycle_.geometry());
        if (!custom)
            return std::string();
        const auto [id, value_name] = split_name(placeholder);
        const utility::variant value = custom->named_value(id, value_name);
        const std::string text = utf8(writer_.number_formats.format(value.to_wstring(), 4));
        return value > utility::variant(0) && !writer_.has_sign_format(4) ? text : wrapped(text);
    }

    probe_nci_writer& writer_;
    const int kind_;
    const probe_cycle& cycle_;
    const int depth_;
    const expansion_twin twin_;
    const bool signed_groups_;
    const bool marked_;
    const marked_candidate* candidate_;
    written_line* line_ = nullptr;
    std::optional<written_number> number_;  // what the last group wrote, when a number
    struct rounded_text {
        std::size_t at, length;  // in the group's expression
        double held;
        double rounding;  // how far the text reads from the value held
    };
    std::vector<rounded_text> rounded_;  // the last group's, when writing a line
};

}  // namespace

std::string expand_template(const std::string& text, probe_nci_writer& writer, int result_kind,
                            const probe_cycle& cycle, int depth, expansion_twin twin, bool signed_groups)
{
    return expansion(writer, result_kind, cycle, depth, twin, signed_groups).run(text);
}

written_line expand_written(const std::string& text, probe_nci_writer& writer, int result_kind,
                            const probe_cycle& cycle, expansion_twin twin)
{
    written_line line;
    expansion(writer, result_kind, cycle, 3, twin, false).writing(&line).run(text);
    return line;
}

void write_expanded(probe_nci_writer& writer, const written_line& line, bool no_space, bool collapse)
{
    const auto wide = [&](const std::string& text) {
        return utility::to_wstring(collapse ? utility::collapse_spaces(text) : text, CP_UTF8);
    };
    if (line.numbers.empty()) {
        writer.write_string(wide(line.texts.front()), no_space);
        return;
    }
    bool glued = no_space;
    for (std::size_t i = 0; i < line.texts.size(); ++i) {
        if (!line.texts[i].empty()) {
            writer.write_string(wide(line.texts[i]), glued);
            glued = true;
        }
        if (i < line.numbers.size()) {
            // Past the range, the value held is refused; else the number is written as its text,
            // which write_word formats as it would the number and leaves unchecked.
            const written_number& n = line.numbers[i];
            const bool past =
                (n.format_id == 2 || n.format_id == 4) && std::fabs(n.held) > probe_nci_writer::coordinate_range;
            const utility::variant number = utility::variant(n.value).to_wstring();
            writer.write_word(L"", past ? utility::variant(n.held) : number, n.format_id, glued, n.role);
            glued = true;
        }
    }
}

std::string expand_marked(const std::string& text, probe_nci_writer& writer, int result_kind, const probe_cycle& cycle,
                          expansion_twin twin, const marked_candidate* candidate)
{
    return expansion(writer, result_kind, cycle, 3, twin, false, true, candidate).run(text);
}

std::string custom_cycle::expand_output(const std::string& text, probe_nci_writer& writer, int result_kind,
                                        const probe_cycle& cycle, int depth)
{
    return expansion(writer, result_kind, cycle, depth, expansion_twin::output, false).run(text);
}

std::string custom_cycle::expand_value(const std::string& text, probe_nci_writer& writer, int result_kind,
                                       const probe_cycle& cycle, int depth)
{
    return expand_template(text, writer, result_kind, cycle, depth, expansion_twin::value);
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
