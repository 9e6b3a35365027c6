/*
 * Reacts to the host's event notices by keeping the application object and the post's state in
 * step with the open document. A table maps each event code to a reaction and also decides how
 * long entity look-ups are kept. The notice before posting builds a fresh application with a
 * posting context, and the one after posting takes both down. A new or opened file drops what
 * belonged to the previous one, and opening also runs a migration that marks the document when
 * done.
 */
#include "commands/host_events.h"

#include "app/application.h"
#include "app/preferences.h"
#include "cam/operation_groups.h"
#include "cam/operation_kind.h"
#include "cam/posting_files.h"
#include "cam/third_party_string.h"
#include "commands/export_guard.h"
#include "legacy/legacy_operation_data.h"
#include "operations/cam_operation.h"
#include "operations/output/output_generation.h"
#include "operations/post_readings.h"
#include "utility/format.h"
#include "utility/guid.h"

#include <torvane/op_list.h>

#include <windows.h>

namespace {

// The key and the value are saved in documents. Changing either makes documents that are already
// marked count as not migrated.
const wchar_t* const migration_marker_guid = L"549aecc5-5e6e-4ece-844c-92b2bed7e938";
const wchar_t* const migration_marker = L"migrated";

enum class reaction { refresh, destroy, open_file, before_posting, after_posting };

struct event_entry {
    unsigned code;
    const wchar_t* name;
    reaction what;
};

// Codes that are not listed are ignored. A code should appear once, because m_notify runs the
// reaction of every matching row while lookup_call stops at its first posting match.
const event_entry events[] = {
    {3, L"TVEVENT_FILE_NEW", reaction::destroy},
    {6, L"TVEVENT_FILE_OPEN", reaction::open_file},
    {36, L"TVEVENT_POST_FILE_MERGE", reaction::refresh},
    {37, L"TVEVENT_RUNFUNC", reaction::refresh},
    {50, L"TVEVENT_RUNFUNC_ROOT", reaction::refresh},
    {51, L"TVEVENT_RUNFUNC_INLINE", reaction::refresh},
    {60, L"TVEVENT_BEFORE_POSTING", reaction::before_posting},
    {61, L"TVEVENT_AFTER_POSTING", reaction::after_posting},
    {64, L"TVEVENT_OPERATION_SELECTION_CHANGE", reaction::refresh},
};

std::int64_t ticks()
{
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// One selected probing operation is enough. The record is checked for null before its selection is
// read, and operations outside the current machine group do not count.
bool selected_probing_operation_in_group()
{
    for (const int id : probing::cam::OperationIdsOfCurrentMachineGroup()) {
        const int kind = probing::cam::GetOperationKind(id);
        const operation* record = probing::cam::FindHostOperation(id);
        if (probing::cam::is_probing_kind(kind) && record && record->selected)
            return true;
    }
    return false;
}

// False when a test copy of the rebuild could not be written (its box names it).
bool before_posting()
{
    // The post's files are its own from here to its end: another post into the same folder
    // waits for it here.
    probing::cam::StartPostingFiles();
    // This and the start of the posting files come before the early returns, so they also happen
    // for a post without probing operations. after_posting ends both whether or not an application
    // exists.
    probing::keep_post_readings();
    if (!selected_probing_operation_in_group())
        return true;
    // An existing application is thrown away first, so the post works on operations read anew and
    // not on what earlier commands left.
    destroy_application();
    if (!acquire_application(probing::preferences::load_settings_from_op))
        return true;
    ProbingApplication& app = *probing_app();
    // The flag covers both the refresh and the making of the context. test_copy_failed is cleared
    // before them, so the answer below speaks of this rebuild alone.
    app.posting_refresh = true;
    app.test_copy_failed = false;
    app.operation_manager.refresh(true);
    app.create_posting_context();
    app.posting_refresh = false;
    return !app.test_copy_failed;
}

void after_posting()
{
    probing::cam::EndPostingFiles();
    if (ProbingApplication* app = probing_app()) {
        // The context goes before the refresh, so the list is read again with no post in progress.
        // The application is destroyed last because both steps still use it.
        app->posting_context.reset();
        app->operation_manager.refresh(true);
        destroy_application();
    }
    probing::forget_post_readings();
}

// False when the reaction could not write a file it had to.
bool react(reaction what)
{
    switch (what) {
    case reaction::refresh:
        // A refresh never creates an application; without one there is no list to update.
        if (ProbingApplication* app = probing_app())
            app->operation_manager.refresh(false);
        break;
    case reaction::destroy:
        probing::cam::EndPostingFiles();
        probing::forget_post_readings();
        destroy_application();
        legacy::forget_conversions();
        break;
    case reaction::open_file:
        // The old document's state has to go before the migration, which installs an application
        // of its own for the new file.
        probing::cam::EndPostingFiles();
        probing::forget_post_readings();
        destroy_application();
        legacy::forget_conversions();
        migrate_file_operations();
        break;
    case reaction::before_posting: return before_posting();
    case reaction::after_posting: after_posting(); break;
    }
    return true;
}

// The posting notices are calls of the post they begin and end.
probing::cam::LookupCall lookup_call(unsigned event_code)
{
    for (const event_entry& entry : events) {
        if (entry.code == event_code && entry.what == reaction::before_posting)
            return probing::cam::LookupCall::post_start;
        if (entry.code == event_code && entry.what == reaction::after_posting)
            return probing::cam::LookupCall::post;
    }
    return probing::cam::LookupCall::command;
}

}  // namespace

int m_notify(unsigned event_code)
{
    return guarded_export("m_notify", 0, [event_code] {
        const std::int64_t start = ticks();
        // Becomes 1 just when a reaction reports failure. An unknown code answers 0, and so does
        // an exception, through the guard.
        int answer = 0;
        for (const event_entry& entry : events) {
            if (entry.code != event_code)
                continue;
            OutputDebugStringW((std::wstring(entry.name) + L"\n").c_str());
            if (!react(entry.what))
                answer = 1;
            const double seconds = static_cast<double>(ticks() - start) / 1e7;
            OutputDebugStringW(utility::format(L"              m_notify: %.2f\n", seconds).c_str());
        }
        return answer;
    }, lookup_call(event_code));
}

void migrate_file_operations()
{
    const GUID key = utility::guid_from_string(migration_marker_guid);
    std::wstring marker;
    // The result can be ignored: without a data handler the marker stays empty, which counts as
    // not migrated.
    probing::cam::load_third_party_string(key, marker);
    if (marker == migration_marker)
        return;
    ProbingApplication& app = install_application();
    // Set before initialise so that it already holds while the application starts up.
    app.silent = true;
    if (app.initialise(false)) {
        app.operation_manager.migrate_addin_file_names();
        // Marked after the renaming has returned. If initialise fails, no marker is written and
        // the next opening of the file tries again.
        probing::cam::store_third_party_string(key, migration_marker);
    }
    // Runs on both outcomes, so the application made for the migration does not outlive it; `app`
    // must not be used after this.
    destroy_application();
}
