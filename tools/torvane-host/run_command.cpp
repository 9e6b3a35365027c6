#include "run_command.h"

#include "command.h"
#include "document_loader.h"
#include "document_session.h"
#include "install.h"
#include "posting_host.h"
#include "script_player.h"
#include "utf8_out.h"

#include <torvane/document.h>
#include <torvane/function_panel.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>
#include <torvane/script.h>
#include <afx_standin.h>
#include <win32_standin.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>

namespace {

const char* const usage = "usage: torvane-host run DOC.json EXPORT [--operation ID] [--save OUT.json]";

// The exports the host calls on an existing operation of the add-in when the user opens it.
const std::vector<std::string> edit_exports = {"m_param",      "m_param_surface",    "m_param_calibration",
                                               "m_param_tool_setter", "m_geom",      "m_geom_surface",
                                               "m_geom_calibration",  "m_geom_tool_setter"};

struct run_arguments {
    std::string document;
    std::string export_name;
    std::string saved;      // empty: nothing is saved
    std::string operation;  // empty: no operation is current
};

int operation_id(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        throw usage_error{"run: --operation ID must be an operation id above 0, not '" + text + "'"};
    return value;
}

run_arguments parse(const std::vector<std::string>& arguments)
{
    run_arguments parsed;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--save" && i + 1 < arguments.size() && parsed.saved.empty() && !arguments[i + 1].empty())
            parsed.saved = arguments[++i];
        else if (arguments[i] == "--operation" && i + 1 < arguments.size() && parsed.operation.empty() &&
                 !arguments[i + 1].empty())
            parsed.operation = arguments[++i];
        else if (arguments[i].starts_with("--"))
            throw usage_error{usage};
        else
            positional.push_back(arguments[i]);
    }
    if (positional.size() != 2)
        throw usage_error{usage};
    parsed.document = positional[0];
    parsed.export_name = positional[1];
    if (!parsed.operation.empty())
        operation_id(parsed.operation);
    return parsed;
}

bool is_edit_export(const std::string& name)
{
    return std::find(edit_exports.begin(), edit_exports.end(), name) != edit_exports.end();
}

// The export of a command the add-in's ribbon offers, or with an operation current one of the
// exports that edit it.
int (*command_export(loaded_addin& addin, const run_arguments& run))()
{
    const std::string& name = run.export_name;
    if (is_edit_export(name)) {
        if (run.operation.empty())
            throw usage_error{"run: " + name + " edits the host's current operation: name it with --operation ID"};
        inserted_ribbon(addin);  // the host opens the add-in first
        return require_export<int (*)()>(addin, name.c_str());
    }
    const std::vector<std::string> commands = ribbon_command_exports(inserted_ribbon(addin));
    if (std::find(commands.begin(), commands.end(), name) == commands.end()) {
        const auto listed = [](const std::vector<std::string>& names) {
            std::string text;
            for (const std::string& command : names)
                text += (text.empty() ? "" : ", ") + command;
            return text;
        };
        throw usage_error{"run: EXPORT must be a command of the add-in's ribbon (" + listed(commands) +
                          ") or, with --operation ID, one that edits the operation (" + listed(edit_exports) +
                          "), not '" + name + "'"};
    }
    return require_export<int (*)()>(addin, name.c_str());
}

// Makes the listed operation of the add-in the host's current one, as the operation manager
// does when the user opens it.
void open_operation(const std::string& text)
{
    const operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(operation_id(text));
    if (!record)
        throw command_failure{"run: the document lists no operation " + text};
    if (!posting::is_probing_record(*record))
        throw command_failure{"run: operation " + text + " is not an operation of the add-in (type " +
                              std::to_string(record->type) + ", add-in file '" +
                              utf8_out(host::get_text(record->addin_file)) + "')"};
    cur_op = *record;
}

// What the last box of a failed run says about the run, where the box alone does not say it.
std::string failure_hint()
{
    const std::vector<win32::message_box_call>& boxes = win32::message_boxes();
    if (boxes.empty() || boxes.back().caption != L"Invalid name" || boxes.back().text != L"Already added")
        return {};
    return "; after the box \"Invalid name: Already added\": a custom control or extension of that name is "
           "already in the shared folder '" +
           shared_folder().string() + "': run on a fresh shared folder (TORVANE_SHARED_DIRECTORY)";
}

// An answer of the script as its line names it: its place among the dialog answers and what it
// answers with.
std::string described_answer(const host::dialog_answer& answer, std::size_t index)
{
    std::string what = answer.kind;
    if (!answer.accepted)
        what += " cancel";
    else if (answer.kind == "message_box" || answer.number != 0)
        what += " " + std::to_string(answer.number);
    if (answer.accepted && !answer.text.empty())
        what += " \"" + utf8_out(answer.text) + "\"";
    return "answer " + std::to_string(index + 1) + " (" + what + ")";
}

// The first of the script's dialog answers (`given`, in order) that no box or dialog of the
// command took, once the answers the stand-ins' boxes and dialogs took are dropped: each kind's
// answers are taken first to last, so the ones left are the last of their kind.
std::string unused_answer(const std::vector<host::dialog_answer>& given)
{
    std::map<std::string, std::size_t> left, total, seen;
    for (const host::dialog_answer& answer : host::queued_answers())
        ++left[answer.kind];
    for (const host::dialog_answer& answer : given)
        ++total[answer.kind];
    for (std::size_t i = 0; i < given.size(); ++i) {
        const std::string& kind = given[i].kind;
        if (seen[kind]++ >= total[kind] - left[kind])
            return std::string(kind == "message_box" ? "no message box" : "no dialog") +
                   " of the command took the script's " + described_answer(given[i], i);
    }
    return {};
}

}  // namespace

int run_export_command(loaded_addin& addin, const std::vector<std::string>& arguments)
{
    const run_arguments run = parse(arguments);
    if (!run.saved.empty())
        require_utf8_path(run.saved);
    const auto command = command_export(addin, run);
    load_host_document(run.document);
    if (!run.operation.empty())
        open_operation(run.operation);
    host::ui::main_window();  // the host's main frame is there before any command: menus track on it
    script_player player(host::take_user_steps());
    const std::vector<host::dialog_answer> answers = host::queued_answers();
    answer_message_boxes_from_script();
    answer_file_dialogs_from_script();
    win32::clear_message_boxes();
    int answer = 0;
    {
        scratch_user_folder user_folder;
        player.start();
        answer = command();
    }
    if (const std::string verdict = player.verdict(); !verdict.empty())
        throw command_failure{verdict + failure_hint()};
    host::drop_answers("message_box", win32::message_boxes().size());
    host::drop_answers("file_dialog", afx::file_dialogs().size());
    host::drop_answers("print_dialog", afx::print_dialogs().size());
    if (const std::string unused = unused_answer(answers); !unused.empty())
        throw command_failure{unused};
    if (!run.saved.empty()) {
        try {
            host::save_document(run.saved);
        } catch (const host::document_error& error) {
            throw command_failure{error.what()};
        }
    }
    // The answer tells the host nothing: what the command did is in its boxes and the saved document.
    std::cout << run.export_name << " returned " << answer << " to the host (every ribbon command returns 0)\n";
    return exit_success;
}
