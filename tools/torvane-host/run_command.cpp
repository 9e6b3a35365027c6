#include "run_command.h"

#include "command.h"
#include "document_loader.h"
#include "document_session.h"
#include "install.h"
#include "script_player.h"
#include "utf8_out.h"

#include <torvane/document.h>
#include <torvane/function_panel.h>
#include <torvane/script.h>
#include <afx_standin.h>
#include <win32_standin.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

const char* const usage = "usage: torvane-host run DOC.json EXPORT [--save OUT.json]";

struct run_arguments {
    std::string document;
    std::string export_name;
    std::string saved;  // empty: nothing is saved
};

run_arguments parse(const std::vector<std::string>& arguments)
{
    run_arguments parsed;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--save" && i + 1 < arguments.size() && parsed.saved.empty() && !arguments[i + 1].empty())
            parsed.saved = arguments[++i];
        else if (arguments[i].starts_with("--"))
            throw usage_error{usage};
        else
            positional.push_back(arguments[i]);
    }
    if (positional.size() != 2)
        throw usage_error{usage};
    parsed.document = positional[0];
    parsed.export_name = positional[1];
    return parsed;
}

// The export of a command the add-in's ribbon offers.
int (*ribbon_command(loaded_addin& addin, const std::string& name))()
{
    const std::vector<std::string> commands = ribbon_command_exports(inserted_ribbon(addin));
    if (std::find(commands.begin(), commands.end(), name) == commands.end()) {
        std::string offered;
        for (const std::string& command : commands)
            offered += (offered.empty() ? "" : ", ") + command;
        throw usage_error{"run: EXPORT must be a command of the add-in's ribbon (" + offered + "), not '" + name + "'"};
    }
    return require_export<int (*)()>(addin, name.c_str());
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
    const auto command = ribbon_command(addin, run.export_name);
    load_host_document(run.document);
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
