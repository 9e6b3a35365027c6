// The texts of a user, a file or a definition that the add-in writes into an NC block as one
// word of it, read one way wherever they come in. Each takes one of two rules:
// - a variable of the control: an opening, a whole number and a closing of one of the forms the
//   control's variables take (its own prefix and suffix, "#600", "Q1600", "R30", "VC50", and the
//   forms its language or its writers name its variables by, such as the Heidenhain "QL5", the
//   Milltronics "P93" or the Okuma "VS83"), or on Siemens a name such as "GUD1";
// - a bare word: a text without a blank, a line break or another control character, and without
//   the marks that end or split the control's block or open its comment.
// A text a template writes inside a comment, an argument list, a bracket, a quoted text or the
// delimiters of its value format (word_place) takes blanks: there it is refused only for a line
// break, another control character or a mark that would close what it sits in, or, inside a list
// or a bracket, one that would open a place of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace utility {
class variant;
}
namespace probing::cnc_definition {
class base;
}
namespace probing::cycle {
class parameter;
}

namespace probing {

class probe_cycle;

enum class nc_word_rule { none, bare_word, variable };

// Where a cycle writes a text in its block: bare, or inside a parenthesised comment, a call's
// argument list ("CYCLE977(101,...)"), a bracketed argument ("[...]"), a quoted text ("\"...\""
// or "'...'"), or the delimiters of its value format where the format's marks before the text
// open a place ("'%s'", "[%s]"); for a quote and a delimiter `closing` holds the mark after the
// text. The quotes of a value format hide what encloses them; its brackets or list sit in what
// they open, and that in the argument lists and brackets that enclose it ("CALL(1,[...])"),
// `around`: a mark that closes any of them is refused.
// A value format whose own marks close the place its template writes them in ("'%s'" in
// "MSG '...'", "(%s)" in a comment) leaves its text outside every place, `closed`: `closing`
// holds the mark, `around` that place, and no text is taken there.
struct word_place {
    enum class inside { nothing, comment, arguments, bracket, quote, delimiter, closed };
    inside in = inside::nothing;
    std::wstring closing;
    std::vector<word_place> around;
};

// The marks of each place a template can open around a text, as a control reads its block: a
// "(" opens a comment where the control's comments are parenthesised and no name stands right
// before it, else an argument list, whose "," parts its arguments; a quote is closed by its own
// mark. Inside a list or a bracket a text takes none of these marks.
struct place_kind {
    word_place::inside in;
    char opening;
    char closing;
    char separator = 0;
};
const std::vector<place_kind>& place_kinds();

// Whether a "(" with no name before it opens a comment: on a control whose comments are
// parenthesised, on a custom control and without a control.
bool has_parenthesis_comments(const cnc_definition::base* control);

// What the text of a block written so far leaves open at its end: a quote (double or single,
// closed by the same mark); else the innermost comment, argument list or bracket, `around`
// holding the argument lists and brackets that enclose a list or a bracket, from the inside out
// (a comment, like a quote, hides what encloses it). A "(" opens a
// comment where `parenthesis_comments` and no name stands right before it, else an argument
// list; inside a comment only its ")" counts, inside a quote only its own mark.
word_place open_place_at_end(const std::string& text, bool parenthesis_comments);

// Why `text` would not stand inside `place` of the control's block, "would split its NC block:
// inside a quoted text it takes no line breaks or \"\"\"" (as word_refusal); empty when it
// would, and for the bare place, whose texts are made one line where they are written.
std::wstring enclosed_text_refusal(const cnc_definition::base* control, const word_place& place,
                                   const std::wstring& text);

// A text that is one word of the control's block: not empty, no blank (U+00A0 and the other
// Unicode blanks included), line break or other control character (U+0085 included), none of its block marks (";" and "~" on every control, "(" and ")" where its
// comments are parenthesised, on a custom control and without a control too, "//" on Roeders).
bool is_bare_word(const cnc_definition::base* control, const std::wstring& text);
// What a bare word leaves out, for the boxes: "blanks, line breaks, \";\" or \"~\"".
std::wstring bare_word_marks_text(const cnc_definition::base* control);

// One variable of the control in one of its forms.
bool is_control_variable(const cnc_definition::base& control, const std::wstring& text);
// The forms for the boxes and refusals, with the control's first variable as the example:
// "# followed by a whole number, such as #600", "# or P followed by a whole number, such as #600";
// variable_prefix_refusal where the control has no form at all.
std::wstring variable_form(const cnc_definition::base& control);

// A custom control's variable prefix that makes variables: followed by a number it is a bare word
// of a custom control (the empty prefix included).
bool is_variable_prefix(const std::wstring& prefix);
// Why the control's own prefix (and suffix) make no variable: "its variable prefix \"#1 M30 (\"
// makes no variable: a prefix takes no blanks, ..."; empty when they do.
std::wstring variable_prefix_refusal(const cnc_definition::base& control);

// Why the cycle would not write `value` as the word of its parameter, to follow "the value X of
// the parameter 'KEY'": "would split its NC block", "is not a variable of its control (FORM)";
// empty when it would (every value of a parameter of no rule; an empty text, which is not set:
// the cycle writes its own word in its place, or none).
// A bare word is checked where the cycle writes it bare, and an enclosed text where it writes it
// enclosed: "would split its NC block: inside an argument list it takes no line breaks, \",\" ...".
// The places are those of the parameter switched on. A value format that closes its template's
// place refuses every text: "would split its NC block: its value format \"'%s'\" writes \"'\",
// which would close the quoted text its template writes it in".
std::wstring word_refusal(const probe_cycle& cycle, const cycle::parameter& parameter, const utility::variant& value);
// word_refusal, then, for a text it takes, the cycle's finished lines with the text in them
// (probe_cycle::finished_line_refusal): "its \",\" is read as a mark of the finished line". For a
// value typed or picked in a window.
std::wstring typed_word_refusal(const probe_cycle& cycle, const cycle::parameter& parameter,
                                const utility::variant& value);
// What a typed value leaves out where it is refused, for the Cycle page's box: "it is written bare
// into the NC block, so it takes one word without blanks, ..." or "it is written into the NC block
// inside a comment, so it takes no line breaks or \")\"", or what its finished line reads ("its \",\"
// is read as a mark of the finished line"); empty when it is taken.
std::wstring refused_place_text(const probe_cycle& cycle, const cycle::parameter& parameter,
                                const utility::variant& value);
// word_refusal of the parameter's own value where the cycle writes it as the parameter is
// switched now: a switched-off text that a template still writes is checked there.
std::wstring written_word_refusal(const probe_cycle& cycle, const cycle::parameter& parameter);
// The first parameter whose value the cycle would not write (written_word_refusal), or null.
std::shared_ptr<cycle::parameter> held_word_parameter(const probe_cycle& cycle);
// Why, for that parameter: "the value X of the parameter 'KEY' ..."; else why a finished line of
// the cycle would not read as its twin (finished_line_refusal); empty when there is none.
std::wstring held_word_refusal(const probe_cycle& cycle);

}  // namespace probing
