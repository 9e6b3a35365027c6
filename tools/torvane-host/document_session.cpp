#include "document_session.h"

#include "command.h"
#include "utf8_out.h"

#include <afx_standin.h>
#include <torvane/document.h>
#include <torvane/script.h>
#include <torvane/tool_system.h>
#include <win32_standin.h>

#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

scratch_user_folder::scratch_user_folder()
{
    // A folder named by the document is left alone, and folder_ stays empty, which tells the
    // destructor to remove nothing.
    if (host::settings().user_folder)
        return;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvane-host-" + std::to_string(getpid()));
    // Converted before the folder is created, so a path that cannot be converted leaves nothing on
    // disk.
    const std::wstring text = wide_path(folder) + L"/";
    std::filesystem::create_directories(folder);
    folder_ = folder;
    host::settings().user_folder = text;
}

scratch_user_folder::~scratch_user_folder()
{
    if (folder_.empty())
        return;
    host::settings().user_folder.reset();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void answer_message_boxes_from_script()
{
    std::vector<int> answers;
    for (const host::dialog_answer& answer : host::queued_answers())
        if (answer.kind == "message_box")
            answers.push_back(static_cast<int>(answer.number));
    win32::script_message_box_answers(std::move(answers));
}

void fail_on_refused_box_answer()
{
    if (const std::vector<std::string> refused = win32::take_refused_message_box_answers(); !refused.empty())
        throw command_failure{refused.front()};
}

void answer_file_dialogs_from_script()
{
    // Clears dialogs scripted earlier, since the loop below adds answers one by one.
    afx::reset_file_dialogs();
    for (const host::dialog_answer& answer : host::queued_answers())
        if (answer.kind == "file_dialog")
            afx::script_file_dialog(answer.accepted ? std::optional<std::wstring>(host::document_path(answer.text))
                                                    : std::nullopt);
        else if (answer.kind == "print_dialog")
            afx::script_print_dialog(answer.accepted ? std::optional<std::wstring>(answer.text) : std::nullopt);
}
