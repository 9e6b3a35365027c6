#include "commands/commands.h"

#include "app/application.h"
#include "app/message_box.h"
#include "app/preferences.h"
#include "app/translator.h"
#include "cam/operation_groups.h"
#include "commands/operation_dialog.h"
#include "operations/cam_operation.h"
#include "operations/nci_toolpath.h"
#include "operations/output/output_generation.h"
#include "operations/probing_operation.h"
#include "probing/output/toolpath.h"
#include "utility/format.h"

#include <torvane/operation.h>
#include <torvane/record_fields.h>

namespace {

// Clears the busy flag and refreshes the list also when the work throws.
class busy_scope {
public:
    explicit busy_scope(OperationManager& manager) : manager_(manager) { manager_.busy = true; }
    ~busy_scope()
    {
        manager_.busy = false;
        manager_.refresh(false);
    }

private:
    OperationManager& manager_;
};

// An operation's name as the host's operation list shows it.
std::wstring shown_name(int id)
{
    const ::operation* record = probing::cam::FindHostOperation(id);
    return record ? host::get_text(record->name) : std::to_wstring(id);
}

}  // namespace

bool run_command(bool take_settings_from_operation, const std::function<bool()>& work)
{
    if (!acquire_application(take_settings_from_operation))
        return false;
    busy_scope busy(probing_app()->operation_manager);
    return work();
}

void edit_current_operation()
{
    run_command(probing::preferences::load_settings_from_op, [] {
        ProbingApplication& app = *probing_app();
        app.operation_manager.current_id = cur_op.op_id;
        if (!app.operation_manager.load_current_operation())
            return false;
        // A Cancel after a pick leaves the document as it was: the planes the pick made go too.
        return open_operation_dialog(app.current_operation_kind(), [] {});
    });
}

bool regenerating_for_post()
{
    const ProbingApplication* app = probing_app();
    return app != nullptr && app->posting_context != nullptr && !app->posting_context->calls_began;
}

bool regenerate_current_operation()
{
    const bool for_post = regenerating_for_post();
    const auto work = [for_post] {
        ProbingApplication& app = *probing_app();
        app.operation_manager.current_id = cur_op.op_id;
        const auto operation = app.current_probing_operation();
        if (!operation || !probing::cam::is_probing_kind(operation->operation_kind))
            return false;
        if (for_post && (operation->IsChanged() || operation->reload))
            operation->Load();
        if (operation->load_failed) {
            probing::message_box(L"Torvane Probing", probing::translate(L"UnableToLoadOperationData") +
                                                         app.operation_manager.operation_title_suffix(operation->id));
            return false;
        }
        // A feed no machine takes stops only what would post it; the preview still draws.
        for (const std::wstring& refusal :
             {operation->MissingProbeText(), for_post ? operation->ProbeFeedText() : std::wstring()})
            if (!refusal.empty()) {
                probing::message_box(L"Torvane Probing", refusal);
                return false;
            }
        toolpath path;
        std::vector<std::wstring> named;
        const bool built =
            operation->build_toolpath(path, &named) && probing::cam::WriteProbingNci(operation->id, path);
        // What the post or the host then leaves out is named by the reasons its cycles gave.
        if (!built && !named.empty()) {
            std::wstring text = utility::format(probing::translate_format(L"The operation '%s' does not regenerate:"),
                                                shown_name(operation->id));
            for (const std::wstring& line : named)
                text += L"\n" + line;
            probing::message_box(L"Torvane Probing", text);
        }
        if (app.mill_turn)
            operation->regenerate_companion();
        // The post writes the operation as its data reads, not as building the toolpath left it.
        if (for_post)
            app.read_again_for_post(operation);
        return built;
    };
    // The host regenerates what it posts after its notice that the post begins and before the
    // post's first call: the post's start has read the settings and the operations, and a
    // regeneration then works on them without reading the settings and refreshing the list
    // again for every posted operation.
    if (for_post)
        return work();
    return run_command(probing::preferences::load_settings_from_op, work);
}
