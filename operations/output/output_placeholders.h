// Expansion of a custom output's placeholders ("{op.number}", "{prm.KEY}", ...) for one cycle
// into the writer: records 9600 and 9699 around it, each placeholder with its replacement
// (9601, 9602; not in mill-turn mode) and the expanded lines.
//
// An entry that holds line breaks (the user's own) is split at "\r\n" (an empty rest after the
// last break is dropped) and every piece is expanded and written as a line of its own. A
// replacement is a text from outside: its every CR and LF is one blank, so that it never opens a
// line, and on a control whose comments are "( … )" its "(" and ")" are "[" and "]".
//
// A replacement written inside a quoted text, an argument list or a bracketed argument of its
// line is refused for a mark that would close it (placeholder_refusal), as a custom cycle's
// text is: the cycle writes no NC.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ProbingApplication;

namespace probing {

struct custom_log;
struct measurement_result;
class operation;
class probe_cycle;
class probe_nci_writer;

bool names_custom_log(const probe_cycle& cycle, const custom_log& output);
// The results the cycle's custom outputs name by "{mapped.KEY}", each with the output naming
// it first, in the order of the settings' list.
std::vector<std::pair<std::shared_ptr<measurement_result>, std::wstring>> mapped_results(const ProbingApplication& app,
                                                                                          const probe_cycle& cycle);
// Whether a mapped result prints the variable it holds: one the pool holds with a text, that
// its own line assigns (selected) or that was made its own.
bool keeps_mapped_variable(const ProbingApplication& app, const measurement_result& result);
// Why a mapped result that needs a variable of its own cannot take one: its control's variable
// prefix makes none. Empty otherwise.
std::wstring mapped_prefix_refusal(const ProbingApplication& app, const probe_cycle& cycle);

void expand_output_placeholders(const custom_log& output, const probe_cycle& cycle, probe_nci_writer& writer);
// Why the cycle cannot write the output's lines: "the value \"X\\\") M30 ;\" of the placeholder
// {op.comment} of its custom output 'HOLE' would split its NC block: inside a quoted text it
// takes no line breaks or \"\"\""; empty when every replacement stands in its place.
std::wstring placeholder_refusal(const custom_log& output, const probe_cycle& cycle, const probe_nci_writer& writer);
// The first placeholder_refusal of the outputs the cycle writes (a surface cycle's surface
// probing output, then each one it names, in the settings' order); empty when none refuses.
std::wstring custom_outputs_refusal(const ProbingApplication& app, const probe_cycle& cycle,
                                    const probe_nci_writer& writer);
// What the post would refuse of the operation's custom outputs, checked at its OK (a mapped
// result's variable, then the placeholders): one line for each cycle, in cut order, "The cycle '…' (cut N) writes no NC: …", with the comment and the
// tool as the operation holds them now.
std::vector<std::wstring> custom_output_refusals(const operation& operation);

}  // namespace probing
