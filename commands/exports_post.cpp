// The post processor's calls: m_main while the host posts, m_main_api and m_mill_turn_post;
// outside post mode m_main is the command of a new cycle probing operation.
#include "commands/exports_post.h"

#include "app/application.h"
#include "app/folders.h"
#include "cam/entity_ref.h"
#include "cam/host_folders.h"
#include "cam/posting_files.h"
#include "commands/export_guard.h"
#include "commands/new_operation_commands.h"
#include "operations/post_readings.h"
#include "probing/output/post_arguments.h"
#include "probing/output/post_command_file.h"
#include "utility/debug_log.h"
#include "utility/files.h"

#include <torvane/operation.h>

#include <cwchar>
#include <filesystem>
#include <system_error>

namespace {

// Row `row` of post_args up to its terminator or its full length.
std::wstring post_argument(std::size_t row) { return {post_args[row], wcsnlen(post_args[row], post_arg_length)}; }

// Parses the three texts in order; the first failure ends the call (the parsers report it).
bool parse_post_call(const std::wstring& mode_text, const std::wstring& id_text, const std::wstring& misc_text,
                     int& mode, int& operation_id, int& misc)
{
    return probing::parse_post_mode(mode_text, mode) && probing::parse_post_operation_id(id_text, operation_id) &&
           probing::parse_post_misc(misc_text, misc);
}

// Creates <NC folder>/Probing with its parents; false when it neither exists nor can be made.
bool make_probing_folder(const std::wstring& folder)
{
    std::error_code error;
    const bool created = std::filesystem::create_directories(utility::file_system_path(folder), error);
    if (error)
        return false;
    utility::write_log(created ? L"Created probing directory if not existing" : L"Already added");
    return true;
}

void rebuild_posting_state(const std::vector<int>& operation_ids)
{
    probing::cam::DropEntityLookups();  // the post starts here: nothing kept from an earlier one
    probing::cam::StartPostingFiles();
    probing::keep_post_readings();
    destroy_application();
    if (!acquire_application(false))
        return;
    ProbingApplication& app = *probing_app();
    app.operation_manager.refresh(true);
    app.posting_operation_ids = operation_ids;
    app.create_posting_context();
}

}  // namespace

int m_main()
{
    return guarded_export("m_main", 0, [] {
        if (post_mode == 0) {
            run_main_command(0);
            return 0;
        }
        ProbingApplication* app = probing_app();
        if (!app)
            return 0;
        int mode = 0, operation_id = 0, misc = 0;
        if (parse_post_call(post_argument(0), post_argument(1), post_argument(2), mode, operation_id, misc))
            app->dispatch_post_call(mode, operation_id, misc);
        return 0;
    }, post_mode != 0 ? probing::cam::LookupCall::post : probing::cam::LookupCall::command);
}

int m_main_api(void*, const wchar_t* const* texts)
{
    return guarded_export("m_main_api", 0, [texts] {
        ProbingApplication* app = probing_app();
        if (!app || !texts)
            return 0;
        auto text = [texts](int i) { return std::wstring(texts[i] ? texts[i] : L""); };
        int mode = 0, operation_id = 0, misc = 0;
        if (!parse_post_call(text(0), text(1), text(2), mode, operation_id, misc))
            return 0;
        return app->dispatch_post_call(mode, operation_id, misc) ? 1 : 0;
    }, probing::cam::LookupCall::post);
}

int m_mill_turn_post()
{
    return guarded_export("m_mill_turn_post", 0, [] {
        int mode = -1, operation_id = -1, misc = -1;
        std::vector<int> operation_ids;
        const std::wstring folder = probing::join_path(probing::cam::GetNcFolder(), {L"Probing"});
        if (!make_probing_folder(folder))
            return 0;
        const std::wstring command_file = probing::join_path(folder, {L"Probing.PrbCmd"});
        if (!probing::read_post_command_file(command_file, mode, operation_id, misc, operation_ids) || mode < 0)
            return 0;
        if (mode == 6)
            rebuild_posting_state(operation_ids);
        if (ProbingApplication* app = probing_app())
            app->dispatch_post_call(mode, operation_id, misc);
        return 0;
    }, probing::cam::LookupCall::post);
}
