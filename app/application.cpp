/*
 * Keeps the single ProbingApplication in a function-local holder and runs the gate that prepares
 * it for a command. acquire_application creates the object when needed and calls initialise, which
 * loads the texts, checks the machine, reads the post's settings, builds the controller from them
 * and then refills operations, variables and labels. When initialise returns false the object is
 * destroyed, so pointers taken from probing_app() earlier are no longer valid. The remaining
 * functions work on the current operation or show message boxes, which read the silent flag of the
 * same object.
 */
#include "app/application.h"

#include "app/folders.h"
#include "app/gate_controller.h"
#include "app/operation_settings.h"
#include "app/preferences.h"
#include "app/translator.h"
#include "operations/cam_operation.h"
#include "operations/operation_data.h"
#include "operations/output/output_generation.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/cycle_defaults.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/text.h"

#include <afxwin.h>
#include <torvane/machine_groups.h>

#include <json/value.h>

#include <filesystem>

namespace {

// Owns the one object; at library unload it destroys what is left, pointer cleared first.
struct application_holder {
    std::unique_ptr<ProbingApplication> object;
    // The body runs before the member is destroyed, so destroy_application can still move the
    // pointer out of this holder.
    ~application_holder() { destroy_application(); }
};

std::unique_ptr<ProbingApplication>& application_storage()
{
    static application_holder holder;
    return holder.object;
}

// "<temp>/Torvane Probing/<local time>.log", or just the file name without a temp folder.
std::wstring new_log_path()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH, temp);
    std::wstring folder;
    // GetTempPathW gives 0 on failure and the needed size when the buffer is too small; both leave
    // the folder empty.
    if (length > 0 && length < MAX_PATH) {
        // The temp folder ends with a separator.
        folder = std::wstring(temp, length) + L"Torvane Probing/";
        // With an error code the call does not throw, and the path is used whether or not the
        // folder could be made.
        std::error_code ignored;
        std::filesystem::create_directory(utility::file_system_path(folder), ignored);
    }
    return folder + utility::format(L"%04d-%02d-%02d %02d-%02d-%02d.log", now.wYear, now.wMonth, now.wDay,
                                    now.wHour, now.wMinute, now.wSecond);
}

}  // namespace

ProbingApplication::ProbingApplication()
{
    utility::set_log_path(new_log_path());
    probing::preferences::load();
}

ProbingApplication::~ProbingApplication() { utility::set_log_path(L""); }

ProbingApplication* probing_app() { return application_storage().get(); }

void destroy_application()
{
    // Moving leaves the stored pointer null, so code reached from the destructor gets null from
    // probing_app(), and a second call has nothing to destroy.
    std::unique_ptr<ProbingApplication> old = std::move(application_storage());
    old.reset();
}

ProbingApplication& install_application()
{
    auto& application = application_storage();
    if (!application)
        application = std::make_unique<ProbingApplication>();
    return *application;
}

bool acquire_application(bool take_settings_from_operation)
{
    auto& application = application_storage();
    // An existing object is kept and initialised again.
    if (!application)
        application = std::make_unique<ProbingApplication>();
    if (application->initialise(take_settings_from_operation))
        return true;
    destroy_application();
    return false;
}

bool ProbingApplication::initialise(bool take_settings_from_operation)
{
    utility::write_log(L"Initializing...\n");
    // Loaded before the checks below, because their messages are translated.
    probing::load_translator();
    probing::migrate_shared_directory();
    if (Hvn::OpMgr::OpGroupsAPI::IsEmpty()) {
        show_message_box(L"Torvane Probing", probing::translate(L"PleaseSelectMachine"), MB_OK);
        return false;
    }
    if (!CurMachineIsOfType(host::machine_mill) && !CurMachineIsOfType(host::machine_router) &&
        !CurMachineIsOfType(host::machine_lathe)) {
        show_message_box(L"Torvane Probing", probing::translate(L"MachineTypeNotSupported"), MB_OK);
        return false;
    }
    // Filled apart from the member, so a post that cannot be read leaves `settings` as it was.
    // Stored values go on top of the post's before the assignment, and the controller is built
    // from the combined result.
    ProbingAppSettings fresh;
    if (!fresh.load_from_post()) {
        utility::write_log(L"Failed to read post XML!\n");
        return false;
    }
    apply_operation_settings(fresh, take_settings_from_operation);
    settings.assign(fresh);
    if (!gate_controller(settings, *this, controller)) {
        utility::write_log(L"Failed to initializa cnc control!\n");
        return false;
    }
    // One pool for the program: the variables the operations' results hold are taken before
    // any is handed out, and new ones continue after them.
    variables.reset();
    operation_manager.refresh(false);
    variables.renumber();
    // The bounds come from the settings assigned above.
    labels.reset(settings.restart_id_min, settings.restart_id_max);
    return true;
}

void ProbingApplication::apply_operation_settings(ProbingAppSettings& target, bool take)
{
    if (!take)
        return;
    const std::vector<char> data = cam::Operation::get_probing_data();
    // Missing data is not a failure: the target keeps the post's values and initialise goes on.
    if (data.empty()) {
        utility::write_log(L"No probing data available!\n");
        return;
    }
    // Built from the byte range, so a zero byte in the data does not cut the text short.
    apply_stored_controller_settings(std::string(data.begin(), data.end()), target);
}

int ProbingApplication::current_operation_kind() const
{
    const auto op = operation_manager.current_operation();
    // Without a current operation the switch sees 0 and takes the default, so a result of 0 does
    // not tell "no operation" from "another kind".
    switch (op ? op->operation_kind : 0) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    default: return 0;
    }
}

std::shared_ptr<probing::operation> ProbingApplication::current_probing_operation() const
{
    return std::dynamic_pointer_cast<probing::operation>(operation_manager.current_operation());
}

bool ProbingApplication::save_current_cycle_defaults()
{
    const auto operation = current_probing_operation();
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle)
        return true;
    // Only file system errors become a trace line; other exceptions reach the caller.
    try {
        probing::save_cycle_defaults(cycle.get());
    } catch (const std::filesystem::filesystem_error& error) {
        utility::write_log(L"ProbingApplication::save_current_cycle_defaults - Cannot make the folder " +
                           utility::string_to_wstring(error.path1().string(), CP_UTF8) + L"\n");
    }
    return true;
}

int show_message_box(const std::wstring& caption, const std::wstring& text, UINT style, bool disable_main_window)
{
    // A silent object answers IDOK whatever buttons `style` asks for, so callers offering other
    // buttons must expect that value too. Without an application object the box is shown.
    if (ProbingApplication* app = probing_app(); app && app->silent)
        return IDOK;
    CWnd* main_window = disable_main_window ? AfxGetMainWnd() : nullptr;
    // A window that was disabled before the box (by an open editor) stays disabled after it.
    const bool was_enabled = main_window && main_window->IsWindowEnabled();
    if (was_enabled)
        main_window->EnableWindow(FALSE);
    // The box has no owner window, so Windows does not disable the main window for it; the
    // EnableWindow calls around it do that.
    const int result = MessageBoxW(nullptr, text.c_str(), caption.c_str(), style);
    if (was_enabled)
        main_window->EnableWindow(TRUE);
    return result;
}
