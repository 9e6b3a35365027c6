// Every place a template can open around a text (the program's place kinds) nested in every
// other, one and two deep, and a value format of each kind's marks, of literal text around the
// text that opens nothing ("%s=1", "X%s/2") or none around the text, on every built-in control
// and a custom control. Each text is read as a control reads the line it lands in: one that would
// close a place around it, leave one open, part the list it sits in, end the block or break the
// line is refused, its refusal naming the mark; one that stays inside its place is taken; every
// mark a refusal names is refused. The same for a custom output's placeholder written there
// (open_place_at_end, enclosed_text_refusal). Where a place leaves the text bare (a quote in the
// same quote), a text is one word, by the rules and the finished line together. The marks tried
// are the place kinds' and the control's block marks.
#include "json_literal.h"
#include "store_fixture.h"

#include "probing/cnc_definition/custom_cycles/extension.h"
#include "probing/cnc_definition/custom_cycles/template_text.h"
#include "probing/cnc_definition/custom_cycles/value_format.h"
#include "probing/nc_line.h"
#include "probing/nc_word.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "utility/text.h"
#include "utility/variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace place_matrix_test {

using namespace custom_cycles_test;
using probing::place_kind;
using probing::cnc_definition::custom_cycles::without_backslashes;
using inside = probing::word_place::inside;
using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;

// How a control reads a line: the places open, innermost last ('c' a comment, 'a' an argument
// list, 'b' a bracket, or a quote's own mark). A quote hides everything but its mark, a comment
// everything but its ")".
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
        else if (c == ';' || c == '~' || (slash_comments_ && c == '/' && before == '/'))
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
void expect_refusals(const std::function<std::string(const std::string&)>& refusal, const line_reader& reader,
                     const std::vector<std::string>& marks)
{
    EXPECT_EQ(refusal("A B"), "");
    std::set<std::string> checked;
    for (const std::string& mark : marks) {
        const std::string text = "A" + mark + "B";
        const std::string why = refusal(text);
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
}

// A text the kit's cycle writes bare, with each value format: read with the cycle's rules and then
// in its finished lines, it is taken where it stays one word in its place (or, where the format's
// marks open a place, inside that place) and refused where it would part its word or leave the
// place.
void expect_bare_texts(probing::probe_cycle& cycle, const std::vector<std::string>& formats, const line_reader& at_place,
                       std::vector<std::string> marks)
{
    marks.push_back(" ");
    for (std::size_t f = 0; f < formats.size(); ++f) {
        SCOPED_TRACE("bare, value format " + formats[f]);
        const auto parameter = cycle.find_parameter(L"f" + std::to_wstring(f));
        ASSERT_NE(parameter, nullptr);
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
        const bool in_word = inside_format.open.empty();
        EXPECT_EQ(refusal("AB"), "");
        for (const std::string& mark : marks) {
            const std::string text = "A" + mark + "B";
            const bool leaves = !stays_inside(inside_format, text) || (in_word && (mark == " " || mark == ","));
            if (leaves)
                EXPECT_NE(refusal(text), "") << "taken: " << text;
            else
                EXPECT_EQ(refusal(text), "") << "refused inside its place: " << text;
        }
    }
}

class PlaceMatrix : public RegistryStoreFixture {
protected:
    // The kit: one cycle for each template place, one text parameter of each value format written
    // by a manual entry line of its own.
    Json::Value kit_definition(const std::vector<place_text>& places, const std::vector<std::string>& formats)
    {
        Json::Value definition = json(R"({"name": "Probe Kit", "type": "extension", "corresponding_control": "haas",
                                          "cycles": []})");
        for (std::size_t p = 0; p < places.size(); ++p) {
            Json::Value cycle = json(R"({"type": "inspection", "active": true, "name": "Kit Check", "description": "",
                                         "params": [], "manualEntries": []})");
            cycle["id"] = "p" + std::to_string(p);
            for (std::size_t f = 0; f <= formats.size(); ++f) {
                const bool tolerance = f == formats.size();
                const std::string key = tolerance ? "remachining_tolerance" : "f" + std::to_string(f);
                Json::Value entry(Json::objectValue);
                entry["num_id"] = static_cast<int>(f + 1);
                entry["name_id"] = key;
                entry["comment"] = key;
                entry["formatting"] = "";
                entry["only_when_formatted"] = true;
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
                line["entry"] = places[p].before + "[{" + key + "}]" + places[p].after;
                cycle["manualEntries"].append(line);
            }
            definition["cycles"].append(cycle);
        }
        return definition;
    }
};

TEST_F(PlaceMatrix, ATextIsRefusedByItsMarkWhereverItWouldLeaveItsPlaceAndTakenWithoutMarks)
{
    const std::vector<place_text> places = template_places();
    const std::vector<std::string> formats = value_formats();
    put(user_kind(definition_kind::extension), "kit", kit_definition(places, formats).toStyledString(),
        definition_kind::extension);
    put(user_kind(definition_kind::control), "shop", R"({"name": "Shop Control"})");
    std::vector<std::wstring> controls = probing::builtin_controller_keys();
    controls.push_back(L"shop");
    int read_places = 0, bare_places = 0;
    for (const std::wstring& name : controls) {
        SCOPED_TRACE(utility::to_utf8(name));
        const controller_ptr controller = created(name, {L"kit"});
        ASSERT_NE(controller, nullptr);
        const auto kit = std::find_if(controller->extensions.begin(), controller->extensions.end(), [](const auto& e) {
            return dynamic_cast<const probing::cnc_definition::custom_cycles::extension*>(e.get()) != nullptr;
        });
        ASSERT_NE(kit, controller->extensions.end());
        const bool parenthesis = probing::has_parenthesis_comments(controller.get());
        const std::vector<std::string> marks = tried_marks(controller.get());
        // "//" opens a comment where the block marks name it.
        const bool slash_comments = std::find(marks.begin(), marks.end(), "//") != marks.end();
        for (std::size_t p = 0; p < places.size(); ++p) {
            // The template's text as the line holds it.
            const std::string line_before = without_backslashes(places[p].before);
            const std::string line_after = without_backslashes(places[p].after);
            SCOPED_TRACE(line_before + "..." + line_after);
            // A place the control would not read back (a list or a comment inside a comment) is
            // none, and a quote inside the same quote leaves the text bare, where it is one word.
            line_reader template_reader(parenthesis, slash_comments);
            template_reader.read(line_before + "A" + line_after);
            line_reader at_place(parenthesis, slash_comments);
            at_place.read(line_before);
            if (!template_reader.open.empty() || template_reader.broken)
                continue;
            const auto prototype = std::find_if((*kit)->cycles_.begin(), (*kit)->cycles_.end(), [&](const auto& c) {
                return c->id == L"kit_p" + std::to_wstring(p) + L"_inspection";
            });
            ASSERT_NE(prototype, (*kit)->cycles_.end());
            const auto cycle = (*prototype)->create_instance();
            ASSERT_TRUE(cycle->initialise(controller, *kit, 0)) << utility::to_utf8(win32::debug_output());
            if (at_place.open.empty()) {
                expect_bare_texts(*cycle, formats, at_place, marks);
                ++bare_places;
                continue;
            }
            ++read_places;

            // A custom output's placeholder written there.
            const probing::word_place output_place = probing::open_place_at_end(line_before, parenthesis);
            expect_refusals(
                [&](const std::string& text) {
                    return utility::to_utf8(probing::enclosed_text_refusal(controller.get(), output_place,
                                                                           utility::to_wstring(text, CP_UTF8)));
                },
                at_place, marks);
            for (std::size_t f = 0; f < formats.size(); ++f) {
                SCOPED_TRACE("value format " + formats[f]);
                const auto parameter = cycle->find_parameter(L"f" + std::to_wstring(f));
                ASSERT_NE(parameter, nullptr);
                const auto refusal = [&](const std::string& text) {
                    return utility::to_utf8(
                        probing::word_refusal(*cycle, *parameter, utility::variant(utility::to_wstring(text, CP_UTF8))));
                };
                const auto written = [&](const std::string& text) {
                    return formats[f].empty() ? text
                                              : probing::cnc_definition::custom_cycles::format_custom_value(
                                                    utility::to_wstring(formats[f], CP_UTF8),
                                                    utility::variant(utility::to_wstring(text, CP_UTF8)), 6);
                };
                // The format's marks with a plain text: do they stay inside the template's place?
                if (!stays_inside(at_place, written("AB"))) {
                    EXPECT_EQ(refusal("A B").rfind("would split its NC block: its value format ", 0), 0u)
                        << "the format's marks leave the place, yet: " << refusal("A B");
                    continue;
                }
                line_reader inside_format = at_place;
                inside_format.read(written("AB").substr(0, written("AB").find("AB")));
                expect_refusals(refusal, inside_format, marks);
            }
        }
    }
    // Of the 30 places, a quote in the same quote is bare on every control, and a comment holding
    // a list or a comment is none on the 13 built-in controls whose comments are parenthesised
    // and the custom one.
    EXPECT_EQ(read_places, 14 * 26 + 4 * 28);
    // A quote in the same quote, on every control.
    EXPECT_EQ(bare_places, 18 * 2);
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
