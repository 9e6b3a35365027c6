// The application's side of posting: building the posting context and forwarding each post
// call to it.
//
// An operation whose stored data does not load, or whose probe is not in the tool library or
// has a feed no machine takes, posts nothing: its mode-0 call answers status 0 and false.
//
// In mill-turn posting the call's id is replaced by the "probing_id" of the record's link
// JSON only when the record is a companion (type 19) holding a link object with an integer
// "probing_id"; any other record keeps the call's id, so a probing record the host copied,
// whose link still names the original, posts its own cycles.
#include "app/application.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "cam/operation_groups.h"
#include "operations/cam_operation.h"
#include "operations/operation_link.h"
#include "operations/output/output_generation.h"

#include <json/json.h>

#include <map>
#include <memory>

bool ProbingApplication::create_posting_context()
{
    posting_context = std::make_unique<probing::output_generation>(controller);
    posting_context->prepare_entries();
    labels.begin_program();
    return true;
}

namespace {

using checked_loads = std::map<int, std::weak_ptr<const probing::cam::cam_operation>>;

// Keeps what a load of the binding for this post gave: a later mode-0 call of a binding loaded
// reads nothing again while its record and the binding stay as they are.
bool note_load(const std::shared_ptr<probing::cam::cam_operation>& listed, bool loaded, checked_loads& checked)
{
    if (loaded)
        checked[listed->id] = listed;
    else
        checked.erase(listed->id);
    return loaded;
}

// LoadUnlessCurrent once an operation and post: a later mode-0 call of the same binding reads
// the stored text again only when the record was stored since or the binding was modified.
bool loaded_for_post(const std::shared_ptr<probing::cam::cam_operation>& listed, checked_loads& checked)
{
    const ::operation* record = probing::cam::FindHostOperation(listed->id);
    if (const auto found = checked.find(listed->id); found != checked.end() && found->second.lock() == listed &&
                                                     record && record->change_stamp == listed->change_stamp &&
                                                     !listed->modified && !listed->load_failed)
        return true;
    return note_load(listed, listed->LoadUnlessCurrent(), checked);
}

}  // namespace

void ProbingApplication::read_again_for_post(const std::shared_ptr<probing::cam::cam_operation>& regenerated)
{
    note_load(regenerated, regenerated->Load(), posting_context->loads_checked);
}

bool ProbingApplication::dispatch_post_call(int mode, int operation_id, int misc)
{
    if (!posting_context)
        return false;
    posting_context->calls_began = true;
    int working_id = operation_id;
    if (const ::operation* record = probing::cam::FindHostOperation(operation_id);
        mill_turn && record != nullptr && record->type == 19) {
        const Json::Value link = probing::cam::ReadOperationLinkJson(operation_id);
        if (link.isObject() && link["probing_id"].isInt())
            working_id = link["probing_id"].asInt();
    }
    if (mode == 0) {
        const auto listed = operation_manager.find(working_id);
        if (listed && probing::cam::is_probing_kind(listed->operation_kind) &&
            !loaded_for_post(listed, posting_context->loads_checked)) {
            probing::message_box(L"Torvane Probing", probing::translate(L"UnableToLoadOperationData") +
                                                         operation_manager.operation_title_suffix(working_id));
            if (listed->load_failed)
                return posting_context->refuse(mode, misc, operation_id);
        }
        for (const std::wstring& refusal :
             {listed ? listed->MissingProbeText() : L"", listed ? listed->ProbeFeedText() : L""})
            if (!refusal.empty()) {
                probing::message_box(L"Torvane Probing", refusal);
                return posting_context->refuse(mode, misc, operation_id);
            }
    }
    return posting_context->dispatch(mode, working_id, misc, operation_id);
}
