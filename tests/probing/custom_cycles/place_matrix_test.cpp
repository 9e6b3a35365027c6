// Every place a template can open around a text (the program's place kinds) nested in every
// other, one and two deep, and a value format of each kind's marks, of literal text around the
// text that opens nothing ("%s=1", "X%s/2"), of each mark tried literal before the text, after it
// and both, or none around the text, on every built-in control and a custom control, written by
// each kind of template the cycle writes (a manual entry, a cycle move, the call, a result, the
// branch and a "${}" chain). Each text is read as a control reads the line it lands in: one that
// would close a place around it, leave one open, part the list it sits in, end the block or break
// the line is refused, its refusal naming the mark; one that stays inside its place is taken, and
// the cycle posts the taken marks together inside the place; every mark a refusal names is
// refused. The same for a custom output's placeholder written there (open_place_at_end,
// enclosed_text_refusal). Where a place leaves the text bare (a quote in the same quote), a text
// is one word, by the rules and the finished line together. The marks tried are the place kinds'
// and the control's block marks.
#include "json_literal.h"
#include "store_fixture.h"

#include "operations/output/output_placeholders.h"
#include "probing/cnc_definition/custom_cycles/extension.h"
#include "probing/cnc_definition/custom_cycles/template_text.h"
#include "probing/cnc_definition/custom_cycles/value_format.h"
#include "probing/custom_log.h"
#include "probing/cycle/validation_block.h"
#include "probing/measurement_result.h"
#include "probing/nc_line.h"
#include "probing/nc_word.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "utility/text.h"
#include "utility/variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace place_matrix_test {

using namespace custom_cycles_test;
using probing::place_kind;
using probing::cnc_definition::custom_cycles::without_backslashes;
using inside = probing::word_place::inside;
using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;

// How a control reads a line: the places open, innermost last ('c' a comment, 'l' a comment to
// the line's end after ";" where comments are not parenthesised or after "//", 'a' an argument
// list, 'b' a bracket, or a quote's own mark). A quote hides everything but its mark, a comment
// everything but its ")", a comment to the line's end everything but "~".
class line_reader {
public:
    line_reader(bool parenthesis_comments, bool slash_comments)
        : parenthesis_comments_(parenthesis_comments), slash_comments_(slash_comments)
    {
    }

    void read(const std::string& text)
    {
        for (const char c : text)
            read(c);
    }

    // From here on: the fewest places open, and whether the block broke.
    void mark()
    {
        fewest = level_ = open.size();
        broken = false;
    }

    std::vector<char> open;
    std::size_t fewest = 0;
    bool broken = false;  // a line break, the block's end, a list parted at the mark's place, a stray closing

private:
    void read(char c)
    {
        const char top = open.empty() ? 0 : open.back();
        const char before = previous_;
        previous_ = c;
        if (c == '\n' || c == '\t')
            broken = true;
        else if (top == '"' || top == '\'') {
            if (c == top)
                pop();
        } else if (top == 'c') {
            if (c == ')')
                pop();
        } else if (top == 'l') {
            // A "~" continues the block on the next line even after a comment.
            if (c == '~')
                broken = true;
        } else if (c == '"' || c == '\'')
            open.push_back(c);
        else if (c == '(')
            open.push_back(parenthesis_comments_ && !name_character(before) ? 'c' : 'a');
        else if (c == '[')
            open.push_back('b');
        else if (c == ')' || c == ']') {
            if (top == (c == ')' ? 'a' : 'b'))
                pop();
            else
                broken = true;
        } else if (c == ',' && top == 'a' && open.size() == level_)
            broken = true;
        else if ((c == ';' && !parenthesis_comments_) || (slash_comments_ && c == '/' && before == '/'))
            open.push_back('l');
        else if (c == ';' || c == '~')
            broken = true;
    }

    static bool name_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    void pop()
    {
        open.pop_back();
        fewest = std::min(fewest, open.size());
    }

    const bool parenthesis_comments_;
    const bool slash_comments_;
    std::size_t level_ = 0;
    char previous_ = ' ';
};

// A place of a template: its text before and after the placeholder, a bracket escaped ("\\[").
struct place_text {
    std::string before, after;
};

// A word that opens the kind's place in a template: "(NOTE ", "CALL(1,", "\[1+", a quote.
place_text opening(const place_kind& kind)
{
    const std::string open(1, kind.opening), close(1, kind.closing);
    switch (kind.in) {
    case inside::comment: return {open + "NOTE ", close};
    case inside::arguments: return {"CALL" + open + "1" + kind.separator, kind.separator + std::string("2") + close};
    case inside::bracket: return {"\\" + open + "1+", "\\" + close};
    case inside::quote: return {open, close};
    default: ADD_FAILURE() << "no template word for the place kind of " << kind.opening; return {};
    }
}

// Each kind alone and each inside each other, outside first.
std::vector<place_text> template_places()
{
    std::vector<place_text> places;
    const auto& kinds = probing::place_kinds();
    for (const place_kind& outer : kinds) {
        const place_text o = opening(outer);
        places.push_back({"MSG " + o.before, o.after});
        for (const place_kind& inner : kinds) {
            const place_text i = opening(inner);
            places.push_back({"MSG " + o.before + i.before, i.after + o.after});
        }
    }
    return places;
}

// No value format, then one of each kind's marks around the text: "(%s)", "F(%s)", "[%s]",
// "\"%s\"", "'%s'".
std::vector<std::string> value_formats()
{
    std::vector<std::string> formats = {""};
    for (const place_kind& kind : probing::place_kinds())
        formats.push_back((kind.in == inside::arguments ? "F" : "") + std::string(1, kind.opening) + "%s" + kind.closing);
    // Literal text after the text that opens nothing, before it, and both.
    for (const char* literal : {"%s=1", "%s.", "X%s", "X%s/2"})
        formats.push_back(literal);
    return formats;
}

// The marks tried: every place kind's, the control's block marks ("\";\" or \"~\"" read off the
// bare word's text) and a line break.
std::vector<std::string> tried_marks(const probing::cnc_definition::base* control)
{
    std::vector<std::string> marks = {"\n"};
    const auto add = [&](const std::string& mark) {
        if (!mark.empty() && mark != std::string(1, '\0') && std::find(marks.begin(), marks.end(), mark) == marks.end())
            marks.push_back(mark);
    };
    for (const place_kind& kind : probing::place_kinds())
        for (const char mark : {kind.opening, kind.closing, kind.separator})
            add(std::string(1, mark));
    const std::string text = utility::to_utf8(probing::bare_word_marks_text(control));
    for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', text.find('"', open + 1) + 1))
        add(text.substr(open + 1, text.find('"', open + 1) - open - 1));
    return marks;
}

// The marks a refusal names after "it takes no ": "line breaks, \"'\" or \")\"" gives "'" and ")".
std::vector<std::string> named_marks(const std::string& refusal)
{
    std::vector<std::string> marks;
    const std::size_t list = refusal.find(" it takes no ");
    if (list == std::string::npos)
        return marks;
    for (std::size_t i = list; i < refusal.size();) {
        const std::size_t open = refusal.find('"', i);
        if (open == std::string::npos)
            break;
        // A mark is one or two characters: "\"" holds a quote.
        const std::size_t close = refusal.find('"', open + 2);
        marks.push_back(refusal.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return marks;
}

bool names(const std::string& refusal, const std::string& mark)
{
    if (mark == "\n")
        return refusal.find("line breaks") != std::string::npos;
    const auto marks = named_marks(refusal);
    return std::find(marks.begin(), marks.end(), mark) != marks.end();
}

// Whether `text` stays inside the place the reader is in: nothing of it closes a place around it,
// leaves one open, parts the list or breaks the block.
bool stays_inside(line_reader reader, const std::string& text)
{
    const std::vector<char> place = reader.open;
    reader.mark();
    reader.read(text);
    return !reader.broken && reader.fewest >= place.size() && reader.open == place;
}

// The refusals of a text written where `reader` stands (`refusal` of "A B", then of "A" and each
// mark and "B"): a text that would leave the place is refused and names a mark it holds, one that
// stays inside it is taken, and every mark a refusal names is refused too.
// Returns the marks taken, one after another.
std::string expect_refusals(const std::function<std::string(const std::string&)>& refusal, const line_reader& reader,
                            const std::vector<std::string>& marks)
{
    EXPECT_EQ(refusal("A B"), "");
    std::string taken = " ";
    std::set<std::string> checked;
    for (const std::string& mark : marks) {
        const std::string text = "A" + mark + "B";
        const std::string why = refusal(text);
        if (why.empty())
            taken += mark;
        if (!stays_inside(reader, text)) {
            EXPECT_TRUE(names(why, mark)) << (why.empty() ? "taken: " : "not named: ") << text << ": " << why;
        } else if (mark != "," || std::find(reader.open.begin(), reader.open.end(), 'a') == reader.open.end()) {
            // A "," inside a bracket or a list that a list encloses is refused too, for the list.
            EXPECT_EQ(why, "") << "refused inside its place: " << text;
        }
        if (checked.insert(why).second) {
            for (const std::string& named : named_marks(why))
                EXPECT_NE(refusal("A" + named + "B"), "") << named << " named by " << why;
        }
    }
    return taken;
}

// A text the kit's cycle writes bare, with each value format: read with the cycle's rules and then
// in its finished lines, it is taken where it stays one word in its place (or, where the format's
// marks open a place, inside that place) and refused where it would part its word or leave the
// place. Returns, for each format, "A", the marks taken and "B".
std::vector<std::string> expect_bare_texts(probing::probe_cycle& cycle, const std::vector<std::string>& formats,
                                           const std::vector<std::size_t>& group, const line_reader& at_place,
                                           std::vector<std::string> marks, bool written)
{
    marks.push_back(" ");
    std::vector<std::string> taken(formats.size());
    for (const std::size_t f : group) {
        SCOPED_TRACE("bare, value format " + formats[f]);
        const auto parameter = cycle.find_parameter(L"f" + std::to_wstring(f));
        if (!parameter) {
            ADD_FAILURE() << "no parameter f" << f;
            break;
        }
        const auto refusal = [&](const std::string& text) {
            const utility::variant value(utility::to_wstring(text, CP_UTF8));
            std::wstring why = probing::word_refusal(cycle, *parameter, value);
            if (why.empty()) {
                parameter->value = value;
                why = cycle.finished_line_refusal();
                parameter->value = utility::variant(std::wstring());
            }
            return utility::to_utf8(why);
        };
        const std::string format = formats[f].empty() ? "%s" : formats[f];
        line_reader inside_format = at_place;
        inside_format.read(format.substr(0, format.find("%s")));
        // A format whose marks close the template's quote or comment is refused whatever its text.
        if (const std::string why = refusal("AB"); why.rfind("would split its NC block: its value format ", 0) == 0) {
            EXPECT_FALSE(stays_inside(at_place, format)) << why;
            EXPECT_EQ(refusal("A B"), why);
            continue;
        }
        const bool in_word = inside_format.open.empty();
        EXPECT_EQ(refusal("AB"), "");
        // A line the cycle does not write has no finished line to read.
        if (!written)
            continue;
        taken[f] = "A";
        for (const std::string& mark : marks) {
            const std::string text = "A" + mark + "B";
            const bool leaves = !stays_inside(inside_format, text) || (in_word && (mark == " " || mark == ","));
            const std::string why = refusal(text);
            const auto opened = [&](char place) {
                const std::vector<char>& open = inside_format.open;
                return std::find(open.begin(), open.end(), place) != open.end();
            };
            if (leaves) {
                EXPECT_NE(why, "") << "taken: " << text;
            } else if ((mark != "," || !opened('a')) && !opened('l')) {
                // A "," inside a bracket or a list that a list encloses is refused too, for the
                // list, and a comment to the line's end that a format opens takes its template's rule.
                EXPECT_EQ(why, "") << "refused inside its place: " << text;
            }
            if (why.empty())
                taken[f] += mark;
        }
        taken[f] += "B";
    }
    return taken;
}

// The kinds of template a text parameter is written by: a manual entry line, a cycle move, the
// call (the parameter's own formatting), a result's output, the branch's text, and a manual entry
// that writes another parameter's formatting ("${g1}").
enum class template_kind { entry, move, call, result, branch, chain };
constexpr template_kind template_kinds[] = {template_kind::entry, template_kind::move,   template_kind::call,
                                            template_kind::result, template_kind::branch, template_kind::chain};
constexpr std::size_t template_kind_count = std::size(template_kinds);

std::string template_name(template_kind kind)
{
    const char* const names[] = {"entry", "move", "call", "result", "branch", "chain"};
    return names[static_cast<int>(kind)];
}

// The formats of each mark tried on any control literal after the text, before it and both
// ("%s)", ")%s", ")%s)").
std::vector<std::string> mark_formats(const std::vector<std::string>& marks)
{
    std::vector<std::string> formats;
    for (const std::string& mark : marks)
        if (mark != "\n")
            for (const std::string& format : {"%s" + mark, mark + "%s", mark + "%s" + mark})
                formats.push_back(format);
    return formats;
}

// The cycle posted in text mode with each format's parameter holding its text: the check of its
// finished lines takes them all at once, and its NC holds each text where its template writes it.
void expect_posted(probing::probe_cycle& cycle, const std::vector<std::string>& formats,
                   const std::vector<std::size_t>& group, const std::vector<std::string>& texts,
                   const std::string& line_before, const std::string& line_after, bool written)
{
    const auto text_of = [&](std::size_t f) {
        return formats[f].empty() ? texts[f]
                                  : probing::cnc_definition::custom_cycles::format_custom_value(
                                        utility::to_wstring(formats[f], CP_UTF8),
                                        utility::variant(utility::to_wstring(texts[f], CP_UTF8)), 6);
    };
    std::vector<std::shared_ptr<probing::cycle::parameter>> held;
    for (const std::size_t f : group) {
        const auto parameter = cycle.find_parameter(L"f" + std::to_wstring(f));
        if (!parameter || texts[f].empty())
            continue;
        parameter->value = utility::variant(utility::to_wstring(texts[f], CP_UTF8));
        EXPECT_EQ(utility::to_utf8(probing::word_refusal(cycle, *parameter, parameter->value)), "") << texts[f];
        held.push_back(parameter);
    }
    EXPECT_EQ(utility::to_utf8(cycle.finished_line_refusal()), "");
    probing::probe_nci_writer writer;
    writer.text_mode = true;
    writer.at_line_start = true;
    EXPECT_TRUE(cycle.on_output_after_coordinates(writer, false, false));
    const std::string posted = utility::to_utf8(writer.nc_text);
    for (const std::size_t f : group) {
        if (written && !texts[f].empty()) {
            EXPECT_NE(posted.find(line_before + text_of(f) + line_after), std::string::npos)
                << "not posted in its place: " << text_of(f) << " in\n"
                << posted;
        }
    }
    for (const auto& parameter : held)
        parameter->value = utility::variant(std::wstring());
}

class PlaceMatrix : public RegistryStoreFixture {
protected:
    // The kit of a template kind: for each template place a cycle for each group of value formats,
    // a text parameter of each format in the group written there by a template of the kind.
    Json::Value kit_definition(template_kind kind, const std::vector<place_text>& places,
                               const std::vector<std::string>& formats,
                               const std::vector<std::vector<std::size_t>>& groups)
    {
        Json::Value definition = json(R"({"name": "Probe Kit", "type": "extension", "corresponding_control": "haas",
                                          "settings": {"nc_output": {"spacing": true}}, "cycles": []})");
        // Each text of the call on a line of its own, as its place is on its own.
        definition["settings"]["nc_output"]["multiLine"] = kind == template_kind::call;
        const char* const branch_keys[] = {"validation_scrap", "validation_remachining"};
        for (std::size_t p = 0; p < places.size(); ++p)
            for (std::size_t g = 0; g < groups.size(); ++g) {
                Json::Value cycle = json(R"({"type": "inspection", "active": true, "name": "Kit Check",
                                             "description": "", "params": [], "manualEntries": [], "cycleMoves": [],
                                             "meas_results": [], "validation": {}})");
                cycle["id"] = "p" + std::to_string(p) + "g" + std::to_string(g);
                for (std::size_t i = 0; i <= groups[g].size(); ++i) {
                    const bool tolerance = i == groups[g].size();
                    const std::size_t f = tolerance ? formats.size() : groups[g][i];
                    const std::string key = tolerance ? "remachining_tolerance" : "f" + std::to_string(f);
                    const std::string placed = places[p].before + "[{" + key + "}]" + places[p].after;
                    Json::Value entry(Json::objectValue);
                    entry["num_id"] = static_cast<int>(i + 1);
                    entry["name_id"] = key;
                    entry["comment"] = key;
                    entry["formatting"] = kind == template_kind::call && !tolerance ? placed : "";
                    entry["only_when_formatted"] = kind != template_kind::call || tolerance;
                    entry["always_outputted"] = kind == template_kind::call && !tolerance;
                    entry["valueType"] = tolerance ? "float" : "string";
                    entry["defaultValue"] = tolerance ? Json::Value(0.1) : Json::Value("");
                    entry["img"] = entry["info"] = "";
                    entry["custom_value_formatting"] = tolerance ? "" : formats[f];
                    cycle["params"].append(entry);
                    if (tolerance)
                        continue;
                    Json::Value line(Json::objectValue);
                    line["type"] = "pre";
                    line["conditions"] = Json::Value(Json::arrayValue);
                    switch (kind) {
                    case template_kind::entry:
                        line["entry"] = placed;
                        cycle["manualEntries"].append(line);
                        break;
                    case template_kind::move:
                        line["move"] = placed;
                        cycle["cycleMoves"].append(line);
                        break;
                    case template_kind::call: break;
                    case template_kind::result: {
                        Json::Value result(Json::objectValue);
                        result["num_id"] = static_cast<int>(i + 1);
                        result["name_id"] = "r" + std::to_string(f);
                        result["name"] = "R" + std::to_string(f);
                        result["output"] = placed;
                        cycle["meas_results"].append(result);
                        break;
                    }
                    case template_kind::branch: cycle["validation"][branch_keys[i]] = placed; break;
                    case template_kind::chain: {
                        // A number parameter written only through "${g…}", its formatting the place.
                        Json::Value chained = entry;
                        chained["num_id"] = static_cast<int>(groups[g].size() + 2 + i);
                        chained["name_id"] = chained["comment"] = "g" + std::to_string(f);
                        chained["formatting"] = placed;
                        chained["only_when_formatted"] = true;
                        chained["always_outputted"] = true;
                        chained["valueType"] = "float";
                        chained["defaultValue"] = 1.0;
                        chained["custom_value_formatting"] = "";
                        cycle["params"].append(chained);
                        // The empty text "e" makes the group a text, which writes the formatting.
                        line["entry"] = "[{e}${g" + std::to_string(f) + "}]";
                        cycle["manualEntries"].append(line);
                        break;
                    }
                    }
                }
                if (kind == template_kind::chain) {
                    Json::Value empty = cycle["params"][0];
                    empty["num_id"] = 2 * static_cast<int>(groups[g].size()) + 2;
                    empty["name_id"] = empty["comment"] = "e";
                    empty["custom_value_formatting"] = "";
                    cycle["params"].append(empty);
                }
                definition["cycles"].append(cycle);
            }
        return definition;
    }
};

// The formats in groups of at most `size`, from the first up to `end`.
std::vector<std::vector<std::size_t>> format_groups(std::size_t end, std::size_t size)
{
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t f = 0; f < end; ++f) {
        if (f % size == 0)
            groups.emplace_back();
        groups.back().push_back(f);
    }
    return groups;
}

// Under the sanitizers the sweep takes one in this many of its controls' kinds and groups.
#ifdef TORVANE_ADDRESS_SANITIZER
constexpr std::size_t sweep_stride = 11;
#else
constexpr std::size_t sweep_stride = 1;
#endif

// Every template kind, place and value format on every control: the entry lines take every
// format, the other kinds the pure ones and those of literal text around the text.
TEST_F(PlaceMatrix, ATextIsRefusedByItsMarkWhereverItWouldLeaveItsPlaceAndTakenWithoutMarks)
{
    const std::vector<place_text> places = template_places();
    put(user_kind(definition_kind::control), "shop", R"({"name": "Shop Control"})");
    std::vector<std::wstring> controls = probing::builtin_controller_keys();
    controls.push_back(L"shop");
    // No value format, the place kinds' pure formats and literal text around the text, then each
    // mark tried on any control around it.
    std::vector<std::string> formats = value_formats();
    const std::size_t pure_formats = formats.size();
    {
        std::vector<std::string> marks;
        for (const std::wstring& name : controls)
            for (const std::string& mark : tried_marks(created(name).get()))
                if (std::find(marks.begin(), marks.end(), mark) == marks.end())
                    marks.push_back(mark);
        for (const std::string& format : mark_formats(marks))
            formats.push_back(format);
    }
    // The branch writes two texts of a cycle, every other kind a group of ten.
    const auto groups_of = [&](template_kind kind) {
        return kind == template_kind::entry    ? format_groups(formats.size(), 10)
               : kind == template_kind::branch ? format_groups(pure_formats, 2)
                                               : format_groups(pure_formats, 10);
    };
    for (const template_kind kind : template_kinds)
        put(user_kind(definition_kind::extension), template_name(kind),
            kit_definition(kind, places, formats, groups_of(kind)).toStyledString(), definition_kind::extension);
    std::size_t sweep = 0, swept = 0;
    for (const std::wstring& control : controls)
        for (const template_kind kind : template_kinds) {
            const auto groups = groups_of(kind);
            std::vector<std::size_t> taken_groups;
            for (std::size_t g = 0; g < groups.size(); ++g)
                if (sweep++ % sweep_stride == 0)
                    taken_groups.push_back(g);
            if (taken_groups.empty())
                continue;
            SCOPED_TRACE(utility::to_utf8(control) + ", " + template_name(kind));
            const controller_ptr controller = created(control, {utility::to_wstring(template_name(kind), CP_UTF8)});
            ASSERT_NE(controller, nullptr);
            const auto kit = std::find_if(controller->extensions.begin(), controller->extensions.end(), [](const auto& e) {
                return dynamic_cast<const probing::cnc_definition::custom_cycles::extension*>(e.get()) != nullptr;
            });
            ASSERT_NE(kit, controller->extensions.end());
            const bool parenthesis = probing::has_parenthesis_comments(controller.get());
            const std::vector<std::string> marks = tried_marks(controller.get());
            // "//" opens a comment where the block marks name it.
            const bool slash_comments = std::find(marks.begin(), marks.end(), "//") != marks.end();
            // A custom control writes no branch of another definition's cycle.
            const bool writes = kind != template_kind::branch || control != L"shop";
            for (const std::size_t g : taken_groups) {
                ++swept;
                const std::vector<std::size_t>& group = groups[g];
                int read_places = 0, bare_places = 0;
                for (std::size_t p = 0; p < places.size(); ++p) {
                    // The template's text as the line holds it.
                    const std::string line_before = without_backslashes(places[p].before);
                    const std::string line_after = without_backslashes(places[p].after);
                    SCOPED_TRACE(line_before + "..." + line_after);
                    // A place the control would not read back (a list or a comment inside a
                    // comment) is none, and a quote inside the same quote leaves the text bare,
                    // where it is one word.
                    line_reader template_reader(parenthesis, slash_comments);
                    template_reader.read(line_before + "A" + line_after);
                    line_reader at_place(parenthesis, slash_comments);
                    at_place.read(line_before);
                    if (!template_reader.open.empty() || template_reader.broken)
                        continue;
                    const std::wstring id = utility::to_wstring(template_name(kind), CP_UTF8) + L"_p" +
                                            std::to_wstring(p) + L"g" + std::to_wstring(g) + L"_inspection";
                    const auto prototype = std::find_if((*kit)->cycles_.begin(), (*kit)->cycles_.end(),
                                                        [&](const auto& k) { return k->id == id; });
                    ASSERT_NE(prototype, (*kit)->cycles_.end());
                    const auto cycle = (*prototype)->create_instance();
                    ASSERT_TRUE(cycle->initialise(controller, *kit, 0)) << utility::to_utf8(win32::debug_output());
                    // The results written, the branch shown and written.
                    for (const auto& result : cycle->measurement_results)
                        result->registered = true;
                    cycle->validation_shown = kind == template_kind::branch;
                    cycle->validation.active = true;
                    cycle->validation.entries[0].action = 1;
                    if (at_place.open.empty()) {
                        expect_posted(*cycle, formats, group,
                                      expect_bare_texts(*cycle, formats, group, at_place, marks, writes),
                                      line_before, line_after, writes);
                        ++bare_places;
                        continue;
                    }
                    ++read_places;

                    // A custom output's placeholder written there.
                    if (kind == template_kind::entry && g == 0) {
                        const probing::word_place output_place = probing::open_place_at_end(line_before, parenthesis);
                        expect_refusals(
                            [&](const std::string& text) {
                                return utility::to_utf8(probing::enclosed_text_refusal(
                                    controller.get(), output_place, utility::to_wstring(text, CP_UTF8)));
                            },
                            at_place, marks);
                    }
                    std::vector<std::string> taken(formats.size());
                    for (const std::size_t f : group) {
                        SCOPED_TRACE("value format " + formats[f]);
                        const auto parameter = cycle->find_parameter(L"f" + std::to_wstring(f));
                        ASSERT_NE(parameter, nullptr);
                        const auto refusal = [&](const std::string& text) {
                            return utility::to_utf8(probing::word_refusal(
                                *cycle, *parameter, utility::variant(utility::to_wstring(text, CP_UTF8))));
                        };
                        const auto written = [&](const std::string& text) {
                            return formats[f].empty() ? text
                                                      : probing::cnc_definition::custom_cycles::format_custom_value(
                                                            utility::to_wstring(formats[f], CP_UTF8),
                                                            utility::variant(utility::to_wstring(text, CP_UTF8)), 6);
                        };
                        // The format's marks with a plain text: do they stay inside the template's
                        // place? A pure format's that close it are refused by name; the definition's
                        // literal marks that leave it are its own to mend.
                        if (!stays_inside(at_place, written("AB"))) {
                            if (f < pure_formats) {
                                EXPECT_EQ(refusal("A B").rfind("would split its NC block: its value format ", 0), 0u)
                                    << "the format's marks leave the place, yet: " << refusal("A B");
                            } else {
                                // Where the format's own marks leave the place, its text is read
                                // where they put it.
                                taken[f] = expect_bare_texts(*cycle, formats, {f}, at_place, marks, writes)[f];
                            }
                            continue;
                        }
                        line_reader inside_format = at_place;
                        inside_format.read(written("AB").substr(0, written("AB").find("AB")));
                        taken[f] = "A" + expect_refusals(refusal, inside_format, marks) + "B";
                    }
                    expect_posted(*cycle, formats, group, taken, line_before, line_after, writes);
                }
                // Of the 30 places, a quote in the same quote is bare on every control, and a
                // comment holding a list or a comment is none on the 13 built-in controls whose
                // comments are parenthesised and the custom one.
                EXPECT_EQ(read_places, parenthesis ? 26 : 28);
                EXPECT_EQ(bare_places, 2);
            }
        }
    EXPECT_GE(swept, sweep / sweep_stride);
}

// A text of a custom output's placeholder (each that takes a text from outside the add-in: the
// tool's name, a result's output and its mapped variable), as its line writes it after its
// rewriting (line breaks as blanks, parentheses as brackets where comments are parenthesised), in
// every place, the bare one and a comment to the line's end (after ";" where comments are not
// parenthesised, after "//" on Roeders), on every control: refused, naming its mark, exactly where
// it would leave its place (or, bare, part its word); else posted inside it.
TEST_F(PlaceMatrix, ACustomOutputsPlaceholderIsRefusedWhereItWouldLeaveItsPlaceAndElsePostedInsideIt)
{
    std::vector<place_text> places = template_places();
    // Bare, and after the marks of a comment to the line's end (bare where they are none).
    for (const char* before : {"MSG ", "MSG ; ", "MSG // "})
        places.push_back({before, ""});
    put(user_kind(definition_kind::control), "shop", R"({"name": "Shop Control"})");
    put(user_kind(definition_kind::extension), "result",
        kit_definition(template_kind::result, {{"", ""}}, {""}, {{0}}).toStyledString(), definition_kind::extension);
    std::vector<std::wstring> controls = probing::builtin_controller_keys();
    controls.push_back(L"shop");
    int refused = 0, posted = 0;
    std::size_t place_number = 0;
    // Under the sanitizers every sixth control.
    for (std::size_t c = 0; c < controls.size(); c += sweep_stride > 1 ? 6 : 1) {
        SCOPED_TRACE(utility::to_utf8(controls[c]));
        const controller_ptr controller = created(controls[c], {L"result"});
        ASSERT_NE(controller, nullptr);
        const auto kit = std::find_if(controller->extensions.begin(), controller->extensions.end(), [](const auto& e) {
            return dynamic_cast<const probing::cnc_definition::custom_cycles::extension*>(e.get()) != nullptr;
        });
        ASSERT_NE(kit, controller->extensions.end());
        ASSERT_FALSE((*kit)->cycles_.empty());
        const auto cycle = (*kit)->cycles_.front()->create_instance();
        ASSERT_TRUE(cycle->initialise(controller, *kit, 0)) << utility::to_utf8(win32::debug_output());
        ASSERT_FALSE(cycle->measurement_results.empty());
        const bool parenthesis = probing::has_parenthesis_comments(controller.get());
        std::vector<std::string> marks = tried_marks(controller.get());
        marks.push_back(" ");
        const bool slash_comments = std::find(marks.begin(), marks.end(), "//") != marks.end();
        const struct {
            const char* placeholder;
            std::function<void(const std::wstring&)> set;
        } placeholders[] = {
            {"{tool.name}", [&](const std::wstring& text) { cycle->operation_tool.name = text; }},
            {"{result.r0}", [&](const std::wstring& text) { cycle->measurement_results[0]->set_output(text); }},
            {"{mapped.r0}", [&](const std::wstring& text) { cycle->measurement_results[0]->value = text; }},
        };
        for (const place_text& place : places) {
            const std::string line_before = without_backslashes(place.before);
            const std::string line_after = without_backslashes(place.after);
            SCOPED_TRACE(line_before + "..." + line_after);
            line_reader template_reader(parenthesis, slash_comments);
            template_reader.read(line_before + "A" + line_after);
            const bool line_comment = template_reader.open == std::vector<char>{'l'};
            if ((!template_reader.open.empty() && !line_comment) || template_reader.broken)
                continue;
            line_reader at_place(parenthesis, slash_comments);
            at_place.read(line_before);
            const bool bare = at_place.open.empty();
            // Each placeholder takes every third mark, the three in turn from place to place.
            ++place_number;
            for (std::size_t h = 0; h < std::size(placeholders); ++h) {
                const auto& placeholder = placeholders[h];
                SCOPED_TRACE(placeholder.placeholder);
                probing::custom_log output;
                output.id = L"report";
                output.use_sequence_number = false;
                output.output_lines = {
                    utility::to_wstring(line_before + placeholder.placeholder + line_after, CP_UTF8)};
                for (std::size_t m = (h + place_number) % std::size(placeholders); m < marks.size();
                     m += std::size(placeholders)) {
                    const std::string& mark = marks[m];
                    const std::wstring text = utility::to_wstring("A" + mark + "B", CP_UTF8);
                    placeholder.set(text);
                    const std::string why =
                        utility::to_utf8(probing::placeholder_refusal(output, *cycle, probing::probe_nci_writer()));
                    const std::string written = utility::to_utf8(controller->parenthesis_comments
                                                                     ? probing::without_parentheses(text)
                                                                     : probing::single_line(text));
                    const std::string written_mark = written.substr(1, written.size() - 2);
                    const bool leaves = !stays_inside(at_place, written) ||
                                        (bare && (written_mark == " " || written_mark == ","));
                    if (leaves) {
                        ++refused;
                        const std::string named = written_mark == " " ? "blank" : "\"" + written_mark + "\"";
                        EXPECT_NE(why.find(named), std::string::npos)
                            << (why.empty() ? "taken: " : "not named: ") << written << ": " << why;
                    } else if (written_mark != "," ||
                               std::find(at_place.open.begin(), at_place.open.end(), 'a') == at_place.open.end()) {
                        // A "," inside a bracket or a list that a list encloses is refused too, for the list.
                        ++posted;
                        EXPECT_EQ(why, "") << "refused inside its place: " << written;
                        probing::probe_nci_writer writer;
                        writer.text_mode = true;
                        writer.at_line_start = true;
                        probing::expand_output_placeholders(output, *cycle, writer);
                        EXPECT_NE(utility::to_utf8(writer.nc_text).find(line_before + written + line_after),
                                  std::string::npos)
                            << "not posted in its place: " << utility::to_utf8(writer.nc_text);
                    }
                    placeholder.set(L"");
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(posted, 0);
}

// The finished line read back alone, without the rules of the places: every place above, one and
// two deep, and the bare place, with literal text of a value format before and after the text
// (the place kinds' marks and the control's block marks among it), on every control. A text
// made of a mark that would leave its place (the line reader's verdict), or, bare, would part
// its word, is refused and named by that mark; a plain word is taken.
TEST_F(PlaceMatrix, AFinishedLineReadsAsItsTwinOfPlainWordsOrItsTextIsRefusedByItsMark)
{
    std::vector<place_text> places = template_places();
    places.push_back({"MSG ", ""});
    put(user_kind(definition_kind::control), "shop", R"({"name": "Shop Control"})");
    std::vector<std::wstring> controls = probing::builtin_controller_keys();
    controls.push_back(L"shop");
    // The literal text a value format writes around its text: none, text after it that opens
    // nothing ("%s=1"), a word before and a mark after it, each mark of the place kinds before it.
    std::vector<place_text> around = {{"", ""}, {"", "=1"}, {"X", "-"}, {"", "/2"}, {"", "."}};
    for (const place_kind& kind : probing::place_kinds())
        around.push_back({std::string(1, kind.opening), std::string(1, kind.closing)});
    int read_lines = 0;
    for (const std::wstring& name : controls) {
        SCOPED_TRACE(utility::to_utf8(name));
        const controller_ptr controller = created(name);
        ASSERT_NE(controller, nullptr);
        const bool parenthesis = probing::has_parenthesis_comments(controller.get());
        std::vector<std::string> marks = tried_marks(controller.get());
        marks.push_back(" ");
        const bool slash_comments = std::find(marks.begin(), marks.end(), "//") != marks.end();
        for (const place_text& place : places)
            for (const place_text& format : around) {
                const std::string before = without_backslashes(place.before) + format.before;
                const std::string after = format.after + without_backslashes(place.after);
                line_reader at_text(parenthesis, slash_comments);
                at_text.read(before);
                const bool bare = at_text.open.empty();
                SCOPED_TRACE(before + "..." + after);
                const auto changed = [&](const std::string& text) {
                    const std::wstring line = utility::to_wstring(before + text + after, CP_UTF8);
                    return probing::changed_block_of(controller.get(), line,
                                                     {{utility::to_wstring(before, CP_UTF8).size(),
                                                       utility::to_wstring(text, CP_UTF8).size()}});
                };
                EXPECT_FALSE(changed("AB").has_value());
                for (const std::string& mark : marks) {
                    const std::string text = "A" + mark + "B";
                    const bool parts_word = bare && (mark == " " || mark == "," || mark == "\n");
                    if (stays_inside(at_text, text) && !parts_word)
                        continue;
                    const auto refused = changed(text);
                    ASSERT_TRUE(refused.has_value()) << "taken: " << text;
                    EXPECT_EQ(utility::to_utf8(std::wstring(1, refused->mark)), mark.substr(mark.size() - 1)) << text;
                    ++read_lines;
                }
            }
    }
    EXPECT_GT(read_lines, 0);
}

}  // namespace place_matrix_test
