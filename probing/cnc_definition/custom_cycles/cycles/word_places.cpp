// Where the templates of a custom cycle write a text parameter: each placeholder of it, with the
// literal text the block holds before it read for what is still open there.
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/template_text.h"
#include "probing/cnc_definition/custom_cycles/value_format.h"
#include "probing/nc_word.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <algorithm>
#include <cctype>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace word_places_local {

using inside = word_place::inside;

bool is_name_character(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The mark that closes a quote or a comment wherever it stands in it; none for another place.
char closing_mark(const word_place& place)
{
    if (place.in == word_place::inside::comment)
        return ')';
    return place.in == word_place::inside::quote ? static_cast<char>(place.closing.front()) : 0;
}

bool same_place(const word_place& a, const word_place& b)
{
    return a.in == b.in && a.closing == b.closing &&
           std::equal(a.around.begin(), a.around.end(), b.around.begin(), b.around.end(), same_place);
}

// The place of a text inside what its value format's marks before it open: a quote hides what
// encloses it, so only its own mark closes it, and a comment only its ")" ("(%s(" is text in
// it); else the format's closing mark delimits the text inside what they open ("[%s]", "F(%s)").
word_place format_place(const word_place& opened, const std::string& after)
{
    if (opened.in == inside::quote)
        return {inside::delimiter, opened.closing, {}};
    if (opened.in == inside::comment)
        return opened;
    if (!after.empty() && !std::isspace(static_cast<unsigned char>(after.front())) && !is_name_character(after.front()))
        return {inside::delimiter, utility::to_wstring(after.substr(0, 1), CP_UTF8), {opened}};
    return opened;
}

class finder {
public:
    finder(const custom_cycle& cycle, const cycle::parameter& wanted, bool switched_on)
        : cycle_(cycle), wanted_(wanted), switched_on_(switched_on)
    {
        parenthesis_comments_ = has_parenthesis_comments(cycle.cnc_definition().get());
    }

    // The places of the template written after `before` in its block; the block's literal text
    // after it.
    std::string walk(const std::string& text, std::string before, int depth)
    {
        for (const std::string& piece : split_at(text, ']')) {
            if (!piece.empty() && piece.back() == '\\') {
                before += piece.substr(0, piece.size() - 1) + "]";
                continue;
            }
            const bool escaped = piece.find("\\[") != std::string::npos;
            const std::size_t open = group_start(piece);
            const std::string literal = piece.substr(0, open);
            before += escaped ? without_backslashes(literal) : literal;
            if (open != std::string::npos)
                before = group(piece.substr(open + 1), before, depth);
        }
        return before;
    }

    std::vector<word_place> places;

private:
    // A group writes a number or a text; the literal text around it goes on.
    std::string group(const std::string& text, std::string before, int depth)
    {
        std::string written = before;
        for (const std::string& part : split_at(text, '}')) {
            const std::size_t brace = part.find('{');
            if (brace == std::string::npos) {
                written += part;
                continue;
            }
            const std::string name = part.substr(brace + 1);
            if (const std::size_t dollar = part.find('$'); depth > 0 && dollar != std::string::npos) {
                written += part.substr(0, dollar);
                if (const cycle::parameter_ptr p = parameter(name); p && switched(*p))
                    written = walk(utility::to_utf8(p->formatting), written, depth - 1);
                continue;
            }
            if (part.find('#') != std::string::npos && parameter(name))
                continue;
            written += part.substr(0, brace);
            if (parameter(split_name(name).first).get() == &wanted_)
                add(written);
        }
        // What the group writes is a value: it leaves open what was open before it.
        return before + "0";
    }

    void add(const std::string& before)
    {
        const word_place template_place = open_place_at_end(before, parenthesis_comments_);
        word_place place = template_place;
        if (!wanted_.custom_value_formatting.empty()) {
            const std::string marked = format_custom_value(wanted_.custom_value_formatting, utility::variant(L"\x01"), 6);
            const char mark = closing_mark(template_place);
            const std::size_t at = marked.find('\x01');
            // A mark of the format that closes the template's quote or comment leaves the text
            // outside both: "'%s'" in "MSG '...'", "(%s)" in "(PART ...)".
            if (at != std::string::npos && mark != 0 && marked.find(mark) != std::string::npos) {
                place = {inside::closed, std::wstring(1, static_cast<wchar_t>(mark)), {template_place}};
            } else if (at != std::string::npos) {
                // The format's text is a place of its own only where its marks before the text
                // open one; a mark after the text that nothing opened is text written after it
                // ("%s=1"), and the text stays where the template writes it.
                const word_place opened = open_place_at_end(before + marked.substr(0, at), parenthesis_comments_);
                if (!same_place(opened, template_place))
                    place = format_place(opened, marked.substr(at + 1));
            }
        }
        const auto same = [&](const word_place& p) { return same_place(p, place); };
        if (std::none_of(places.begin(), places.end(), same))
            places.push_back(place);
    }

    cycle::parameter_ptr parameter(const std::string& name) const
    {
        return cycle_.find_parameter(utility::to_wstring(name, CP_UTF8));
    }

    bool switched(const cycle::parameter& p) const { return &p == &wanted_ ? switched_on_ : p.enabled; }

    const custom_cycle& cycle_;
    const cycle::parameter& wanted_;
    const bool switched_on_;
    bool parenthesis_comments_ = true;
};

}  // namespace word_places_local

std::vector<word_place> custom_cycle::word_places(const cycle::parameter& wanted, bool switched_on) const
{
    word_places_local::finder find(*this, wanted, switched_on);
    // The call: the macro call, its start and each parameter's formatting that is written, with
    // the blanks the writer puts between them.
    const Json::Value& output = member(settings_json, "nc_output");
    std::string call = member_text(output, "marcoCall") + " " + member_text(cycle_json, "outputStart");
    const std::string between = member_bool(output, "spacing") ? " " : "";
    for (const auto& p : parameters)
        if ((p.get() == &wanted ? switched_on : p->enabled) && !p->only_when_formatted)
            call = find.walk(utility::to_utf8(p->formatting), call + between, 3);
    // Each line of the manual entries and the cycle moves, the results and the branch texts.
    for (const char* list : {"manualEntries", "cycleMoves"})
        for (const Json::Value* entry : elements(member(cycle_json, list)))
            find.walk(member_text(*entry, list == std::string("manualEntries") ? "entry" : "move"), {}, 3);
    for (const auto& result : measurement_results)
        find.walk(utility::to_utf8(result->output), {}, 3);
    if (validation_shown)
        for (const char* key : {"validation_scrap", "validation_remachining", "validation_within"})
            find.walk(member_text(member(cycle_json, "validation"), key), {}, 3);
    return find.places;
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
