// The "operations" and "nci" sections.
#include "fixture.h"

#include <torvane/machine_groups.h>
#include <torvane/nci.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <json/json.h>

#include <cstring>

namespace host {
namespace {

TpOpList& operations() { return Hvn::Globals::Database::MainOpMgr().GetMainOpList(); }

// A record given by its readable fields; every other byte is zero.
struct readable_operation {
    int id = 0;
    int type = 0;
    int group = 0;
    std::wstring comment;
    int tool_number = 0;
    bool selected = false;

    operation record() const
    {
        operation result;
        std::memset(&result, 0, sizeof result);
        result.op_id = id;
        result.type = static_cast<std::int16_t>(type);
        result.group_id = group;
        set_text(result.comment, comment);
        set_field<std::int32_t>(&result, tool_number_offset, tool_number);
        result.selected = selected ? 1 : 0;
        return result;
    }

    static readable_operation of(const operation& record)
    {
        return {record.op_id, record.type, record.group_id, get_text(record.comment),
                get_field<std::int32_t>(&record, tool_number_offset), record.selected != 0};
    }
};

void check_group(int group, const std::string& json_path, const fixture_context& context)
{
    if (group != 0 && !Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(group))
        context.fail(json_path, "unknown group " + std::to_string(group));
}

operation read_operation(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    if (value.isMember("record")) {
        context.object(value, path, {"record", "nc_file"});
        const std::string record_path = member_path(path, "record");
        const std::vector<unsigned char> bytes = context.bytes(value["record"], record_path, sizeof(operation));
        operation record;
        std::memcpy(&record, bytes.data(), sizeof record);
        check_group(record.group_id, record_path, context);
        return record;
    }
    context.object(value, path, {"id", "type", "group", "comment", "tool_number", "selected", "nc_file"}, {"type"});
    readable_operation fields;
    const auto read_integer = [&](const char* key, int& target) {
        if (value.isMember(key))
            target = context.integer(value[key], member_path(path, key));
    };
    read_integer("id", fields.id);
    read_integer("type", fields.type);
    read_integer("group", fields.group);
    read_integer("tool_number", fields.tool_number);
    if (fields.type < -32768 || fields.type > 32767)
        context.fail(member_path(path, "type"), "expected a 16-bit type");
    check_group(fields.group, member_path(path, "group"), context);
    if (value.isMember("comment"))
        fields.comment = context.text(value["comment"], member_path(path, "comment"));
    if (value.isMember("selected"))
        fields.selected = context.boolean(value["selected"], member_path(path, "selected"));
    if (fields.id == 0) {
        for (int i = 0; i < operations().GetSize(); ++i)
            fields.id = std::max(fields.id, operations()[i].op_id);
        ++fields.id;
    }
    return fields.record();
}

void read_operations(const Json::Value& list, const fixture_context& context)
{
    context.array(list, "$.operations");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string path = element_path("$.operations", i);
        const operation record = read_operation(list[i], path, context);
        if (record.op_id <= 0 || operations().OpByID(record.op_id))
            context.fail(path, "operation id " + std::to_string(record.op_id) + " must be above 0 and not used before");
        operations().insert_at(operations().GetSize(), record);
        if (list[i].isMember("nc_file"))
            set_nc_file_name(record.op_id, context.text(list[i]["nc_file"], member_path(path, "nc_file")));
    }
}

void read_nci(const Json::Value& list, const fixture_context& context)
{
    context.array(list, "$.nci");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& value = list[i];
        const std::string path = element_path("$.nci", i);
        context.object(value, path, {"operation", "records", "dirty"}, {"operation", "records"});
        const int id = context.integer(value["operation"], member_path(path, "operation"));
        if (!operations().OpByID(id))
            context.fail(member_path(path, "operation"), "unknown operation " + std::to_string(id));
        const std::string records_path = member_path(path, "records");
        context.array(value["records"], records_path);
        std::vector<nci_bin> records;
        for (Json::ArrayIndex k = 0; k < value["records"].size(); ++k) {
            const auto bytes = context.bytes(value["records"][k], element_path(records_path, k), sizeof(nci_bin));
            std::memcpy(&records.emplace_back(), bytes.data(), sizeof(nci_bin));
        }
        set_nci_records(id, std::move(records));
        if (value.isMember("dirty"))
            set_nci_dirty(id, context.boolean(value["dirty"], member_path(path, "dirty")));
    }
}

Json::Value write_operation(const operation& record)
{
    Json::Value value(Json::objectValue);
    const readable_operation fields = readable_operation::of(record);
    const operation rebuilt = fields.record();
    if (std::memcmp(&rebuilt, &record, sizeof record) == 0) {
        value["id"] = fields.id;
        value["type"] = fields.type;
        if (fields.group != 0)
            value["group"] = fields.group;
        if (!fields.comment.empty())
            value["comment"] = to_utf8(fields.comment);
        if (fields.tool_number != 0)
            value["tool_number"] = fields.tool_number;
        if (fields.selected)
            value["selected"] = true;
    } else {
        value["record"] = to_base64(&record, sizeof record);
    }
    const std::wstring nc_file = nc_file_name(record.op_id);
    if (!nc_file.empty())
        value["nc_file"] = to_utf8(nc_file);
    return value;
}

}  // namespace

void load_operation_sections(const Json::Value& document, fixture_context& context)
{
    if (document.isMember("operations"))
        read_operations(document["operations"], context);
    if (document.isMember("nci"))
        read_nci(document["nci"], context);
}

void save_operation_sections(Json::Value& document)
{
    Json::Value list(Json::arrayValue);
    Json::Value nci(Json::arrayValue);
    for (int i = 0; i < operations().GetSize(); ++i) {
        const operation& record = operations()[i];
        list.append(write_operation(record));
        const std::vector<nci_bin>& records = nci_records(record.op_id);
        if (records.empty() && !nci_dirty(record.op_id))
            continue;
        Json::Value entry(Json::objectValue);
        entry["operation"] = record.op_id;
        entry["records"] = Json::Value(Json::arrayValue);
        for (const nci_bin& bin : records)
            entry["records"].append(to_base64(&bin, sizeof bin));
        if (nci_dirty(record.op_id))
            entry["dirty"] = true;
        nci.append(entry);
    }
    if (!list.empty())
        document["operations"] = list;
    if (!nci.empty())
        document["nci"] = nci;
}

}  // namespace host
