/*
 * Answers questions about the open document by reading the host's own operation and group lists on
 * each call; only the section cutter keeps anything between calls. A machine group id leads to its
 * machine type, which picks the folders, and to the operations to post. An operation id leads to
 * its record, its companion through the link JSON, and its NCI, cut into sections. Records are
 * handed out by reference, so the selection marks set here land in the document itself.
 */
#include "posting_host.h"

#include "utf8_out.h"

#include <torvane/document.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <json/reader.h>
#include <json/value.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace posting {
namespace {

TpOpList& operations() { return Hvn::Globals::Database::MainOpMgr().GetMainOpList(); }

std::filesystem::path user_folder()
{
    const auto& folder = host::settings().user_folder;
    if (!folder || folder->empty())
        throw std::logic_error("the document gives no user folder");
    return file_path(*folder);
}

// The machine type's folder below the user folder, as the add-in names it: the NCI of type 2
// lies under "Lathe", its NC under "Mill Turn".
std::filesystem::path machine_folder(int group_id, bool nc)
{
    switch (machine_type(group_id)) {
    case host::machine_lathe: return nc ? "Mill Turn" : "Lathe";
    case host::machine_router: return "Router";
    default: return "Mill";
    }
}

}  // namespace

int current_machine_group_id()
{
    // The active group may be nested, so its root is what gets returned.
    if (const auto* active = Hvn::OpMgr::OpGroupsAPI::GetActiveGroupPtr(false))
        if (const auto* root = Hvn::OpMgr::OpGroupsAPI::GetRootGroupPtr(active->id))
            return root->id;
    const auto machines = Hvn::OpMgr::OpGroupsAPI::GetMachineGroupPtrs(false);
    return machines.empty() ? 0 : machines.front()->id;
}

bool is_mill_turn_group(int group_id)
{
    const auto* group = Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(group_id);
    return group && host::get_text(group->post_file) == mill_turn_post_path;
}

int machine_type(int group_id)
{
    const auto* group = Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(group_id);
    // An id without a group counts as a mill, so its files go under "Mill".
    return group ? group->machine_type : host::machine_mill;
}

operation& record_of(int operation_id)
{
    operation* record = operations().OpByID(operation_id);
    if (!record)
        throw std::logic_error("operation " + std::to_string(operation_id) + " is not listed");
    return *record;
}

bool is_probing_record(const operation& record)
{
    return (record.type == 0 || record.type == 16) && host::get_text(record.addin_file) == L"TorvaneProbing.dll" &&
           host::get_text(record.regenerate_entry).starts_with(L"m_regen");
}

std::optional<int> linked_probing_id(const operation& record)
{
    const char* text = reinterpret_cast<const char*>(record.link_json);
    // The length is bounded by the field's size, as text that fills the field has no terminator.
    const std::string json(text, strnlen(text, sizeof record.link_json));
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // The object test must come before the lookup, since indexing another kind of JSON value by
    // name throws. A missing key gives a null value, which fails isInt.
    if (json.empty() || !reader->parse(json.data(), json.data() + json.size(), &value, nullptr) ||
        !value.isObject() || !value["probing_id"].isInt())
        return std::nullopt;
    return value["probing_id"].asInt();
}

std::optional<int> companion_of(int probing_id)
{
    for (int i = 0; i < operations().GetSize(); ++i)
        if (operations()[i].type == 19 && linked_probing_id(operations()[i]) == probing_id)
            return operations()[i].op_id;
    return std::nullopt;
}

std::vector<int> selected_operations(int machine_group_id)
{
    std::vector<int> all;
    std::vector<int> selected;
    for (const int id : Hvn::OpMgr::OpGroupsAPI::GetOperationIdsFromGroup(machine_group_id, false)) {
        const operation& record = record_of(id);
        // Skipped before either list is filled, so a companion is neither returned nor marked,
        // even if it is selected.
        if (record.type == 19)
            continue;
        all.push_back(id);
        if (record.selected)
            selected.push_back(id);
    }
    if (!selected.empty())
        return selected;
    // With operations 4, 5 and 6, where 5 is a companion and none is selected, 4 and 6 are marked
    // and returned.
    for (const int id : all)
        record_of(id).selected = 1;
    return all;
}

std::filesystem::path nci_folder(int machine_group_id)
{
    return user_folder() / machine_folder(machine_group_id, false) / "NCI";
}

std::filesystem::path nc_probing_folder(int machine_group_id)
{
    return user_folder() / machine_folder(machine_group_id, true) / "NC" / "Probing";
}

nci_sections::nci_sections(int operation_id) : operation_id_(operation_id)
{
    const std::vector<nci_bin>& records = host::nci_records(operation_id);
    cut_ = records.data();
    count_ = records.size();
    bool in_moves = false;
    for (std::size_t at = 0; at < records.size(); ++at) {
        const bool move = records[at].code >= 0 && records[at].code <= 3;
        // A section starts at the first record and wherever a header follows a move: header, 0, 1,
        // header, header, 2 gives starts 0 and 3. No records give no sections.
        if (starts_.empty() || (in_moves && !move))
            starts_.push_back(at);
        in_moves = move;
    }
}

bool nci_sections::current() const
{
    const std::vector<nci_bin>& records = host::nci_records(operation_id_);
    // Compares address and count without reading through the old pointer, which may dangle after a
    // regeneration. Use a section's span only while this holds.
    return records.data() == cut_ && records.size() == count_;
}

std::span<const nci_bin> nci_sections::operator[](std::size_t index) const
{
    // The last section has no successor and runs to the final record. The index must be below
    // size().
    const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : count_;
    return {cut_ + starts_[index], end - starts_[index]};
}

std::string coordinate(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string result = text;
    // The decimal point stops the trimming, so 10 goes from "10.0000" to "10." and keeps its own
    // zero.
    while (!result.empty() && result.back() == '0')
        result.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and would keep its sign.
    if (result == "-0.")
        result = "0.";
    return result;
}

}  // namespace posting
