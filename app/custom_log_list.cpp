// The custom output list the custom output tabs share.
#include "app/application.h"

#include "probing/cnc_definition/base.h"
#include "probing/probing_extension/base.h"

#include <algorithm>

namespace {

bool has_id(const std::vector<probing::custom_log>& logs, const std::wstring& id)
{
    return std::any_of(logs.begin(), logs.end(), [&id](const probing::custom_log& log) { return log.id == id; });
}

}  // namespace

void ProbingApplication::collect_default_custom_logs()
{
    if (!controller)
        return;
    std::vector<probing::custom_log> gathered = controller->default_custom_logs();
    for (const auto& extension : controller->extensions)
        if (extension)
            for (probing::custom_log& log : extension->default_custom_logs())
                gathered.push_back(std::move(log));
    // The check runs against the growing list, so duplicates among the gathered entries are
    // dropped as well and the first one wins. With A listed, A and B from the controller and B and
    // C from an extension, the list ends as A, B, C.
    for (probing::custom_log& log : gathered)
        if (!has_id(custom_logs, log.id))
            custom_logs.push_back(std::move(log));
}

bool ProbingApplication::custom_log_name_is_free(const probing::custom_log& record) const
{
    // The sign is tested before the cast, and an index past the end counts as no entry under edit.
    const bool editing = edited_custom_log_index >= 0 &&
                         static_cast<std::size_t>(edited_custom_log_index) < custom_logs.size();
    if (editing && custom_logs[static_cast<std::size_t>(edited_custom_log_index)].id == record.id)
        return true;
    return !has_id(custom_logs, record.id);
}

void ProbingApplication::select_custom_log(int index, bool keep_index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < custom_logs.size()) {
        edited_custom_log = custom_logs[static_cast<std::size_t>(index)];
        // With -1 the copy counts as a new entry, so custom_log_name_is_free refuses it until its
        // id differs from the entry it was copied from.
        edited_custom_log_index = keep_index ? index : -1;
        return;
    }
    edited_custom_log = probing::custom_log();
    edited_custom_log_index = -1;
}

void ProbingApplication::set_edited_custom_log(const probing::custom_log& record) { edited_custom_log = record; }

void ProbingApplication::set_custom_log_choices(int key, const text_pairs& choices)
{
    // A key not yet in the map is added.
    custom_log_choices[0][key] = choices;
}
