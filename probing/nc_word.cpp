#include "probing/nc_word.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cycle/parameter.h"
#include "probing/json_text.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"
#include "utility/text.h"
#include "utility/variant.h"

#include <json/value.h>

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace probing {

namespace nc_word_local {

// One form of a control's variables: an opening, one or more digits 0 to 9, a closing.
struct variable_form_text {
    std::wstring opening;
    std::wstring closing;
};

// The forms the writers name a control's variables by besides its own prefix and suffix: the
// Heidenhain local and remanent Q parameters "QL5" and "QR5", the Renishaw macros' Milltronics
// "P93", the Okuma controller's and the Renishaw macros' "VS83" and their lathe dialects' "V83",
// the MillPlus measured values' "E12", and the Siemens measuring cycles' "_OVR[4]" and the
// Renishaw lathe macros' "_RENC[43]".
const std::pair<const wchar_t*, std::vector<variable_form_text>> writers_forms[] = {
    {L"heidenhain", {{L"QL", L""}, {L"QR", L""}}},
    {L"milltronics", {{L"P", L""}}},
    {L"okuma", {{L"VS", L""}, {L"V", L""}}},
    {L"millplus", {{L"E", L""}}},
    {L"siemens", {{L"_OVR[", L"]"}, {L"_RENC[", L"]"}}},
};

// The Siemens language's names of variables, user variables such as "GUD1" or "_PART_Z" and
// their elements such as "GUD1[3]": up to 31 letters, digits and underscores, the first two
// letters or underscores, one or more whole numbers in brackets after them; none of the
// language's own words.
constexpr std::size_t siemens_name_length = 31;
const wchar_t* const siemens_words[] = {
    L"AND", L"B_AND", L"B_NOT", L"B_OR", L"B_XOR", L"CASE", L"DEF", L"DEFAULT", L"DIV", L"ELSE", L"ENDFOR", L"ENDIF",
    L"ENDLOOP", L"ENDWHILE", L"FALSE", L"FOR", L"GOTO", L"GOTOB", L"GOTOC", L"GOTOF", L"IF", L"LOOP", L"MOD", L"NOT",
    L"OF", L"OR", L"PROC", L"REPEAT", L"RET", L"TO", L"TRUE", L"UNTIL", L"WHILE", L"XOR"};

bool is_ascii_letter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool is_digit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool is_siemens_name(const std::wstring& text)
{
    const std::size_t bracket = text.find(L'[');
    const std::wstring name = text.substr(0, bracket);
    const auto name_char = [](wchar_t c) { return is_ascii_letter(c) || is_digit(c) || c == L'_'; };
    const auto leading = [](wchar_t c) { return is_ascii_letter(c) || c == L'_'; };
    if (name.size() < 2 || name.size() > siemens_name_length || !leading(name[0]) || !leading(name[1]) ||
        !std::all_of(name.begin(), name.end(), name_char))
        return false;
    const std::wstring upper = utility::to_upper(name);
    if (std::any_of(std::begin(siemens_words), std::end(siemens_words), [&](const wchar_t* word) { return upper == word; }))
        return false;
    if (bracket == std::wstring::npos)
        return true;
    // "[3]" or "[1,2]": whole numbers apart by commas, the bracket closing the text.
    const std::wstring index = text.substr(bracket + 1);
    if (index.size() < 2 || index.back() != L']')
        return false;
    bool digit_before = false;
    for (std::size_t i = 0; i + 1 < index.size(); ++i) {
        if (is_digit(index[i]))
            digit_before = true;
        else if (index[i] == L',' && digit_before)
            digit_before = false;
        else
            return false;
    }
    return digit_before;
}

bool takes_siemens_names(const cnc_definition::base& control) { return control.id == L"siemens"; }

bool is_custom_control(const cnc_definition::base* control)
{
    return dynamic_cast<const cnc_definition::custom_cycles::custom_control*>(control) != nullptr;
}

// ";" and "~" on every control, "(" and ")" where its comments are parenthesised (on a custom
// control and without a control too), "//" on Roeders.
std::vector<std::wstring> block_marks(const cnc_definition::base* control)
{
    std::vector<std::wstring> marks = {L";", L"~"};
    if (!control || control->parenthesis_comments || is_custom_control(control))
        marks.insert(marks.end(), {L"(", L")"});
    if (control && control->id == L"roeders")
        marks.push_back(L"//");
    return marks;
}

// A line break or another control character: C0, DEL, C1 (U+0085 ends a line) and the line and
// paragraph separators.
bool is_control(wchar_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           std::iswcntrl(static_cast<wint_t>(c));
}

// A blank, the no-break ones included.
bool is_blank(wchar_t c)
{
    return std::iswspace(static_cast<wint_t>(c)) || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) ||
           c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool holds_any(const std::wstring& text, const std::vector<std::wstring>& marks)
{
    return std::any_of(marks.begin(), marks.end(),
                       [&](const std::wstring& mark) { return text.find(mark) != std::wstring::npos; });
}

bool splits(const cnc_definition::base* control, const std::wstring& text)
{
    if (std::any_of(text.begin(), text.end(), [](wchar_t c) { return is_blank(c) || is_control(c); }))
        return true;
    return holds_any(text, block_marks(control));
}

// The marks that would close what an enclosed text sits in, besides line breaks: a comment's
// ")", a quote's or a delimiter's closing mark; in an argument list its "," and in a bracketed
// argument its brackets, then the control's block marks and every mark that opens or closes a
// place, so that nothing the text holds leaves a place open or closes one around it.
std::vector<std::wstring> closing_marks(const cnc_definition::base* control, const word_place& place)
{
    using in = word_place::inside;
    std::vector<std::wstring> marks;
    const auto add = [&](const std::wstring& mark) {
        if (std::find(marks.begin(), marks.end(), mark) == marks.end())
            marks.push_back(mark);
    };
    switch (place.in) {
    case in::nothing: break;
    case in::comment: marks = {L")"}; break;
    case in::quote:
    case in::delimiter:
    case in::closed: marks = {place.closing}; break;
    case in::arguments:
    case in::bracket:
        // A list's separator, a bracket's own marks first.
        for (const place_kind& kind : place_kinds())
            if (kind.in == place.in && kind.separator)
                add(std::wstring(1, static_cast<wchar_t>(kind.separator)));
            else if (kind.in == place.in)
                for (const char mark : {kind.opening, kind.closing})
                    add(std::wstring(1, static_cast<wchar_t>(mark)));
        for (const std::wstring& mark : block_marks(control))
            add(mark);
        for (const place_kind& kind : place_kinds())
            for (const char mark : {kind.opening, kind.closing})
                add(std::wstring(1, static_cast<wchar_t>(mark)));
        break;
    }
    for (const word_place& outer : place.around)
        for (const std::wstring& mark : closing_marks(control, outer))
            add(mark);
    return marks;
}

bool fits(const cnc_definition::base* control, const word_place& place, const std::wstring& text)
{
    if (place.in == word_place::inside::nothing)
        return !splits(control, text);
    if (place.in == word_place::inside::closed)
        return false;
    return std::none_of(text.begin(), text.end(), is_control) && !holds_any(text, closing_marks(control, place));
}

// "inside a comment"; a value format's delimiters with the place around them: "inside the
// delimiters of its value format inside a comment".
std::wstring place_name(const word_place& place)
{
    using in = word_place::inside;
    std::wstring name;
    switch (place.in) {
    case in::comment: name = L"inside a comment"; break;
    case in::arguments: name = L"inside an argument list"; break;
    case in::bracket: name = L"inside a bracketed argument"; break;
    case in::quote: name = L"inside a quoted text"; break;
    case in::delimiter: name = L"inside the delimiters of its value format"; break;
    case in::closed:
    case in::nothing: break;
    }
    for (const word_place& outer : place.around)
        name += L" " + place_name(outer);
    return name;
}

// The control's own prefix and suffix around a number would split its block.
bool own_form_splits(const cnc_definition::base& control)
{
    return splits(&control, control.variable_prefix + L"1" + control.variable_suffix);
}

// The control's own form first; none of its own when its prefix or suffix makes no variable.
std::vector<variable_form_text> forms_of(const cnc_definition::base& control)
{
    std::vector<variable_form_text> forms;
    if (!own_form_splits(control))
        forms.push_back({control.variable_prefix, control.variable_suffix});
    for (const auto& [id, more] : writers_forms)
        if (control.id == id)
            forms.insert(forms.end(), more.begin(), more.end());
    return forms;
}

bool has_form(const variable_form_text& form, const std::wstring& text)
{
    const std::size_t open = form.opening.size();
    const std::size_t close = form.closing.size();
    if (text.size() <= open + close || text.compare(0, open, form.opening) != 0 ||
        text.compare(text.size() - close, close, form.closing) != 0)
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(open),
                       text.end() - static_cast<std::ptrdiff_t>(close),
                       [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// "A", "A or B", "A, B or C".
std::wstring joined(const std::vector<std::wstring>& parts)
{
    std::wstring text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? L"" : i + 1 == parts.size() ? L" or " : L", ") + parts[i];
    return text;
}

std::wstring quoted(const std::wstring& mark) { return L"\"" + mark + L"\""; }

std::wstring held_text(const utility::variant& value)
{
    return held_json_text(Json::Value(utility::to_utf8(value.to_wstring())));
}

// "line breaks, \",\" or \")\"".
std::wstring enclosed_marks_text(const cnc_definition::base* control, const word_place& place)
{
    std::vector<std::wstring> parts = {L"line breaks"};
    for (const std::wstring& mark : closing_marks(control, place))
        parts.push_back(quoted(mark));
    return joined(parts);
}

// "its value format \"'%s'\" writes \"'\", which would close the quoted text its template writes
// it in".
std::wstring closed_place_text(const cycle::parameter& parameter, const word_place& place)
{
    const bool comment = !place.around.empty() && place.around.front().in == word_place::inside::comment;
    return utility::format(L"its value format %s writes %s, which would close the %s its template writes it in",
                           held_text(utility::variant(parameter.custom_value_formatting)), quoted(place.closing),
                           comment ? L"comment" : L"quoted text");
}

// The first place of the parameter that does not take the text; none when every one does.
std::optional<word_place> refusing_place(const probe_cycle& cycle, const cycle::parameter& parameter,
                                         const std::wstring& text, bool switched_on)
{
    const auto control = cycle.cnc_definition();
    for (const word_place& place : cycle.word_places(parameter, switched_on))
        if (!fits(control.get(), place, text))
            return place;
    return std::nullopt;
}



}  // namespace nc_word_local

bool has_parenthesis_comments(const cnc_definition::base* control)
{
    return !control || control->parenthesis_comments || nc_word_local::is_custom_control(control);
}

const std::vector<place_kind>& place_kinds()
{
    using inside = word_place::inside;
    static const std::vector<place_kind> kinds = {{inside::comment, '(', ')'},
                                                  {inside::arguments, '(', ')', ','},
                                                  {inside::bracket, '[', ']'},
                                                  {inside::quote, '"', '"'},
                                                  {inside::quote, '\'', '\''}};
    return kinds;
}

word_place open_place_at_end(const std::string& text, bool parenthesis_comments)
{
    using inside = word_place::inside;
    const auto is_name_character = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    const auto closing_of = [](inside in) {
        for (const place_kind& kind : place_kinds())
            if (kind.in == in)
                return kind.closing;
        return '\0';
    };
    std::vector<inside> open;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            continue;
        }
        // Inside a comment only its closing mark counts.
        if (!open.empty() && open.back() == inside::comment) {
            if (c == closing_of(inside::comment))
                open.pop_back();
            continue;
        }
        const auto kind = std::find_if(place_kinds().begin(), place_kinds().end(),
                                       [&](const place_kind& k) { return k.opening == c; });
        if (kind != place_kinds().end() && kind->in == inside::quote)
            quote = c;
        else if (kind != place_kinds().end() && (kind->in == inside::comment || kind->in == inside::arguments))
            open.push_back(parenthesis_comments && !(i > 0 && is_name_character(text[i - 1])) ? inside::comment
                                                                                              : inside::arguments);
        else if (kind != place_kinds().end())
            open.push_back(kind->in);
        else if (!open.empty() && c == closing_of(open.back()))
            open.pop_back();
    }
    if (quote != 0)
        return {inside::quote, std::wstring(1, static_cast<wchar_t>(quote)), {}};
    if (open.empty())
        return {};
    word_place place{open.back(), {}, {}};
    // Nothing opens inside a comment: what encloses the innermost place are lists and brackets.
    // A comment, like a quote, hides what encloses it: only its ")" closes it.
    if (place.in != inside::comment)
        for (auto it = std::next(open.rbegin()); it != open.rend(); ++it)
            place.around.push_back({*it, {}, {}});
    return place;
}

std::wstring enclosed_text_refusal(const cnc_definition::base* control, const word_place& place,
                                   const std::wstring& text)
{
    if (place.in == word_place::inside::nothing || nc_word_local::fits(control, place, text))
        return {};
    return utility::format(L"would split its NC block: %s it takes no %s", nc_word_local::place_name(place),
                           nc_word_local::enclosed_marks_text(control, place));
}

bool is_bare_word(const cnc_definition::base* control, const std::wstring& text)
{
    return !text.empty() && !nc_word_local::splits(control, text);
}

std::wstring bare_word_marks_text(const cnc_definition::base* control)
{
    std::vector<std::wstring> parts = {L"blanks", L"line breaks"};
    for (const std::wstring& mark : nc_word_local::block_marks(control))
        parts.push_back(nc_word_local::quoted(mark));
    return nc_word_local::joined(parts);
}

bool is_control_variable(const cnc_definition::base& control, const std::wstring& text)
{
    const auto forms = nc_word_local::forms_of(control);
    return std::any_of(forms.begin(), forms.end(),
                       [&](const nc_word_local::variable_form_text& form) { return nc_word_local::has_form(form, text); }) ||
           (nc_word_local::takes_siemens_names(control) && nc_word_local::is_siemens_name(text));
}

std::wstring variable_form(const cnc_definition::base& control)
{
    using nc_word_local::joined;
    const auto forms = nc_word_local::forms_of(control);
    if (forms.empty())
        return variable_prefix_refusal(control);
    // The forms of one closing are named together: "# or P followed by a whole number",
    // "_OVR[ or _RENC[, a whole number and ]".
    std::vector<std::wstring> closings;
    for (const auto& form : forms)
        if (std::find(closings.begin(), closings.end(), form.closing) == closings.end())
            closings.push_back(form.closing);
    std::vector<std::wstring> groups;
    for (const std::wstring& closing : closings) {
        std::vector<std::wstring> openings;
        bool bare = false;
        for (const auto& form : forms)
            if (form.closing == closing) {
                if (form.opening.empty())
                    bare = true;
                else
                    openings.push_back(form.opening);
            }
        if (!closing.empty())
            groups.push_back((bare ? L"a whole number and " : joined(openings) + L", a whole number and ") + closing);
        else if (openings.empty())
            groups.push_back(L"a whole number");
        else
            groups.push_back((bare ? L"a whole number or " : L"") + joined(openings) + L" followed by a whole number");
    }
    std::wstring text = groups.front();
    if (nc_word_local::takes_siemens_names(control))
        groups.push_back(L"a name of up to 31 letters, digits and underscores whose first two are letters or "
                         L"underscores, with whole numbers in brackets after it or without");
    for (std::size_t i = 1; i < groups.size(); ++i)
        text += L", or " + groups[i];
    const int first = control.variable_ranges.empty() || control.variable_ranges.front().first < 0
                          ? 1
                          : control.variable_ranges.front().first;
    const auto& own = forms.front();
    return text + L", such as " + own.opening + std::to_wstring(first) + own.closing;
}

bool is_variable_prefix(const std::wstring& prefix)
{
    return !nc_word_local::splits(nullptr, prefix + L"1");
}

std::wstring variable_prefix_refusal(const cnc_definition::base& control)
{
    if (!nc_word_local::own_form_splits(control))
        return {};
    return utility::format(L"its variable prefix %s makes no variable: a prefix takes no %s",
                           nc_word_local::held_text(utility::variant(control.variable_prefix + control.variable_suffix)),
                           bare_word_marks_text(&control));
}

namespace nc_word_local {

std::wstring refusal_where(const probe_cycle& cycle, const cycle::parameter& parameter, const utility::variant& value,
                           bool switched_on)
{
    if (parameter.nc_word == nc_word_rule::none || value.is_null())
        return {};
    const auto control = cycle.cnc_definition();
    const std::wstring text = value.to_wstring();
    // An empty text is not set: the cycle writes its own word, or none.
    if (text.empty())
        return {};
    if (parameter.nc_word == nc_word_rule::bare_word) {
        const auto place = refusing_place(cycle, parameter, text, switched_on);
        if (!place)
            return {};
        if (place->in == word_place::inside::closed)
            return L"would split its NC block: " + closed_place_text(parameter, *place);
        return place->in == word_place::inside::nothing ? L"would split its NC block"
                                                         : enclosed_text_refusal(control.get(), *place, text);
    }
    if (!switched_on || !control || is_control_variable(*control, text))
        return {};
    return L"is not a variable of its control (" + variable_form(*control) + L")";
}

}  // namespace nc_word_local

std::wstring word_refusal(const probe_cycle& cycle, const cycle::parameter& parameter, const utility::variant& value)
{
    return nc_word_local::refusal_where(cycle, parameter, value, true);
}

std::wstring typed_word_refusal(const probe_cycle& cycle, const cycle::parameter& parameter,
                                const utility::variant& value)
{
    std::wstring why = word_refusal(cycle, parameter, value);
    if (why.empty() && parameter.nc_word == nc_word_rule::bare_word && !value.is_null())
        if (const std::wstring read = cycle.finished_line_refusal(parameter, value); !read.empty())
            why = L"would split its NC block: " + read;
    return why;
}

std::wstring refused_place_text(const probe_cycle& cycle, const cycle::parameter& parameter,
                                const utility::variant& value)
{
    if (parameter.nc_word != nc_word_rule::bare_word || value.is_null())
        return {};
    const auto place = nc_word_local::refusing_place(cycle, parameter, value.to_wstring(), true);
    if (!place)
        return value.to_wstring().empty() ? std::wstring() : cycle.finished_line_refusal(parameter, value);
    if (value.to_wstring().empty())
        return {};
    const auto control = cycle.cnc_definition();
    if (place->in == word_place::inside::closed)
        return nc_word_local::closed_place_text(parameter, *place);
    if (place->in == word_place::inside::nothing)
        return L"it is written bare into the NC block, so it takes one word without " + bare_word_marks_text(control.get());
    return utility::format(L"it is written into the NC block %s, so it takes no %s", nc_word_local::place_name(*place),
                           nc_word_local::enclosed_marks_text(control.get(), *place));
}

std::wstring written_word_refusal(const probe_cycle& cycle, const cycle::parameter& parameter)
{
    return nc_word_local::refusal_where(cycle, parameter, parameter.value, cycle::is_active(parameter));
}

std::shared_ptr<cycle::parameter> held_word_parameter(const probe_cycle& cycle)
{
    for (const auto& parameter : cycle.parameters)
        if (!written_word_refusal(cycle, *parameter).empty())
            return parameter;
    return nullptr;
}

std::wstring held_word_refusal(const probe_cycle& cycle)
{
    const auto parameter = held_word_parameter(cycle);
    if (!parameter)
        return cycle.finished_line_refusal();
    return utility::format(L"the value %s of the parameter '%s' %s", nc_word_local::held_text(parameter->value),
                           parameter->key, written_word_refusal(cycle, *parameter));
}

}  // namespace probing
