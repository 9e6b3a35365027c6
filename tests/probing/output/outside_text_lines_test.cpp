// The built-in controls' own lines that hold a text from outside (a label's comment, a result
// line's comment after ";", a tool name in quotes), written through the writer for every built-in
// control with texts made of the place kinds' marks and the block marks: a text is refused, naming
// who gave it and its mark, exactly where the place its line writes it in (read from the line's
// text before it) would not hold it, and a text the control's rewriting keeps inside a
// parenthesised comment or a quote is taken. A text that stands in its block's words up to the
// block's end (Heidenhain's header name and "Cycle10", Makino's angle label after "; ") is
// refused exactly where it holds a block mark outside its own places or leaves a place open.
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/makino/cycle_support.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/measurement_result.h"
#include "probing/nc_line.h"
#include "probing/nc_word.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "app/settings.h"
#include "utility/text.h"
#include "utility/variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace outside_text_lines_test {

using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;

class plain_cycle : public probing::probe_cycle {
public:
    bool build_parameters(const probing::cnc_definition_ptr&, const probing::extension_ptr&, int) override
    {
        return true;
    }
};

// The cycle of the Heidenhain block lines: named `name`, turned where it writes "Cycle10".
void write_heidenhain_block(probing::probe_nci_writer& writer, const std::wstring& name, bool rotated)
{
    const ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    plain_cycle cycle;
    cycle.display_name_ = name;
    cycle.tool_plane_rotation = rotated ? 30.0 : 0.0;
    probing::cnc_definition::heidenhain::write_plain_cycle_block(cycle, writer);
}

struct family {
    const char* name;
    std::function<void(probing::probe_nci_writer&, const std::wstring&)> write;
    std::function<std::wstring(const std::wstring&)> source;
    // Whether the control's rewriting keeps every text inside its place here.
    std::function<bool(const probing::cnc_definition::base*)> keeps_every_text;
    // Whether the control writes such lines ("( … )" comments every control: the Renishaw lathe
    // macros write their result lines so on each).
    std::function<bool(const probing::cnc_definition::base*)> written_by = [](const probing::cnc_definition::base*) {
        return true;
    };
    // Whether the text stands in its block's words up to the block's end.
    bool block_words = false;
};

std::function<bool(const probing::cnc_definition::base*)> control_is(const wchar_t* id)
{
    return [id](const probing::cnc_definition::base* control) { return control->id == id; };
}

std::vector<family> families()
{
    using namespace probing::cnc_definition;
    const auto label = [](const std::wstring& text) { return probing::label_source(text); };
    return {
        {"label line",
         [](probing::probe_nci_writer& writer, const std::wstring& text) {
             fanuc_detail::write_label_block(writer, decimal_labels, 5, fanuc_detail::comment(writer, text));
         },
         label, [](const base* control) { return probing::has_parenthesis_comments(control); }},
        {"result line after \";\"",
         [](probing::probe_nci_writer& writer, const std::wstring& text) {
             const auto result = probing::make_measurement_result(1, L"x", text, false);
             result->enabled = true;
             result->value = utility::variant(std::wstring(L"R1"));
             write_result_lines(writer, {result}, {{1, L"R2"}});
         },
         label, [](const base*) { return false; },
         [](const base* control) { return !probing::has_parenthesis_comments(control); }},
        {"tool name",
         [](probing::probe_nci_writer& writer, const std::wstring& text) {
             writer.write_string(L"_TNAME=" + probing::siemens_detail::tool_word(utility::variant(text), text), false);
             writer.end_line();
         },
         [](const std::wstring&) { return std::wstring(L"the tool name"); }, [](const base*) { return true; }},
        {"Heidenhain header", [](probing::probe_nci_writer& writer,
                                 const std::wstring& text) { write_heidenhain_block(writer, text, false); },
         label, [](const base*) { return false; }, control_is(L"heidenhain"), true},
        {"Heidenhain Cycle10",
         [](probing::probe_nci_writer& writer, const std::wstring& text) {
             writer.translator.builtin_table = {{L"Cycle10", text}};
             write_heidenhain_block(writer, L"H", true);
         },
         [](const std::wstring&) { return probing::label_source(L"Cycle10"); }, [](const base*) { return false; },
         control_is(L"heidenhain"), true},
        {"Makino angle label",
         [](probing::probe_nci_writer& writer, const std::wstring& text) {
             plain_cycle cycle;
             const auto result = probing::make_measurement_result(25, L"x", text, false);
             result->enabled = true;
             result->value = utility::variant(std::wstring(L"R1"));
             cycle.measurement_results = {result};
             probing::makino_detail::write_angle_result_lines(cycle, writer);
         },
         label, [](const base*) { return false; }, control_is(L"makino"), true},
    };
}

// Each mark alone and between letters, where it may end a word or open a place.
std::vector<std::wstring> texts()
{
    std::vector<std::wstring> marks = {L" ", L"\n", L";", L"~", L"/", L"//", L"#", L"=", L"\xA0"};
    for (const probing::place_kind& kind : probing::place_kinds())
        for (const char c : {kind.opening, kind.closing, kind.separator})
            if (c != 0)
                marks.push_back(std::wstring(1, static_cast<wchar_t>(c)));
    // The writer's own marks inside a text are characters of it.
    std::vector<std::wstring> made = {L"A", L"LEFT BORE", L"A\xE000\xE001\xE002B"};
    for (const std::wstring& mark : marks) {
        made.push_back(mark);
        made.push_back(L"A" + mark + L"B");
        made.push_back(L"A" + mark + L"B" + mark + L"M30");
    }
    return made;
}

struct written_line {
    std::wstring line;
    std::wstring refusal;
};

written_line written(const probing::cnc_definition::base* control, const family& f, const std::wstring& text)
{
    probing::probe_nci_writer writer;
    writer.open(-1, -1, -1, false, true, false);
    writer.control = control;
    f.write(writer, text);
    // The text's first line (the lines after it are the line's own).
    return {writer.nc_text.substr(0, writer.nc_text.find(L'\n')), writer.changed_text_refusal};
}

// Whether the place the line writes the text in (its text before it read as the control reads
// a template) would not hold it.
bool place_refuses(const probing::cnc_definition::base* control, const std::wstring& before, const std::wstring& text)
{
    const bool parenthesis = probing::has_parenthesis_comments(control);
    // A comment to the line's end holds everything but a line's break and a continuation.
    if (!parenthesis && before.find(L';') != std::wstring::npos)
        return text.find_first_of(L"~\n\r") != std::wstring::npos;
    const probing::word_place place = probing::open_place_at_end(utility::to_utf8(before), parenthesis);
    EXPECT_NE(place.in, probing::word_place::inside::nothing) << utility::to_utf8(before);
    return !probing::enclosed_text_refusal(control, place, text).empty();
}

// Whether a text standing in its block's words would end or split the block (a line break, "~",
// ";", a stray ")" or "]" outside the places it opens) or leave a place open after it.
bool block_words_refuse(const probing::cnc_definition::base* control, const std::wstring& text)
{
    const bool parenthesis = probing::has_parenthesis_comments(control);
    const auto open_after = [&](std::size_t size) {
        return probing::open_place_at_end(utility::to_utf8(text.substr(0, size)), parenthesis).in;
    };
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::wstring(L"~;)]\n\r").find(text[i]) != std::wstring::npos &&
            open_after(i) == probing::word_place::inside::nothing)
            return true;
    return open_after(text.size()) != probing::word_place::inside::nothing;
}

TEST(OutsideTextLines, EachBuiltInLineRefusesByNameExactlyTheTextsItsPlaceWouldNotHold)
{
    int refused = 0, taken = 0;
    for (const std::wstring& name : probing::builtin_controller_keys()) {
        SCOPED_TRACE(utility::to_utf8(name));
        ProbingAppSettings settings;
        settings.post.control_name = name;
        controller_ptr control;
        ASSERT_TRUE(probing::create_cnc_definition(settings, control));
        for (const family& f : families()) {
            SCOPED_TRACE(f.name);
            if (!f.written_by(control.get()))
                continue;
            const written_line plain = written(control.get(), f, L"A");
            ASSERT_EQ(plain.refusal, L"");
            const std::size_t at = plain.line.rfind(L'A');
            ASSERT_NE(at, std::wstring::npos);
            const std::wstring before = plain.line.substr(0, at);
            const std::wstring after = plain.line.substr(at + 1);
            for (const std::wstring& text : texts()) {
                SCOPED_TRACE(utility::to_utf8(text));
                const written_line line = written(control.get(), f, text);
                ASSERT_EQ(line.line.substr(0, before.size()), before);
                ASSERT_GE(line.line.size(), before.size() + after.size());
                ASSERT_EQ(line.line.substr(line.line.size() - after.size()), after);
                const std::wstring in_line =
                    line.line.substr(before.size(), line.line.size() - before.size() - after.size());
                EXPECT_EQ(!line.refusal.empty(), f.block_words ? block_words_refuse(control.get(), in_line)
                                                               : place_refuses(control.get(), before, in_line))
                    << utility::to_utf8(line.line) << utility::to_utf8(line.refusal);
                if (f.keeps_every_text(control.get())) {
                    EXPECT_EQ(line.refusal, L"") << utility::to_utf8(line.line);
                }
                if (line.refusal.empty()) {
                    ++taken;
                    continue;
                }
                ++refused;
                // Named by who gave it, as written, and by one of its own marks.
                const std::wstring named = f.source(text) + L" \"" + in_line + L"\" ";
                ASSERT_EQ(line.refusal.substr(0, named.size()), named);
                const std::wstring mark = line.refusal.substr(named.size());
                bool own = false;
                for (const wchar_t c : in_line)
                    own = own || mark == probing::changed_block_text(c);
                EXPECT_TRUE(own) << utility::to_utf8(mark);
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

// The character a text ends on decides what the line's own next mark opens: a "(" after a name
// is an argument list and after another character a comment, and "/" after "/" a Roeders comment.
TEST(OutsideTextLines, ATextsLastCharacterThatChangesTheLinesNextMarkIsRefusedByIt)
{
    const struct {
        const wchar_t* control;
        const wchar_t* text;
        const wchar_t* after;
        wchar_t mark;  // 0: the line reads as its twin
    } rows[] = {
        {L"fanuc", L"X1", L"(1,2)", 0},
        {L"fanuc", L"X.", L"(1,2)", L'.'},
        {L"roeders", L"X", L"/2", 0},
        {L"roeders", L"X/", L"/2", L'/'},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(std::wstring(row.control) + L" " + row.text));
        ProbingAppSettings settings;
        settings.post.control_name = row.control;
        controller_ptr control;
        ASSERT_TRUE(probing::create_cnc_definition(settings, control));
        const std::wstring text = row.text;
        const auto changed =
            probing::changed_block_of(control.get(), L"CALL " + text + row.after, {{5, text.size()}});
        ASSERT_EQ(changed.has_value(), row.mark != 0);
        if (changed) {
            EXPECT_EQ(changed->mark, row.mark);
        }
    }
}

}  // namespace outside_text_lines_test
