// The "operations" and "nci" sections.
#include "fixture.h"

#include <torvane/machine_groups.h>
#include <torvane/nci.h>
#include <torvane/op_list.h>
#include <torvane/post_lines.h>
#include <torvane/record_fields.h>

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace host {
namespace {

TpOpList& operations() { return Hvn::Globals::Database::MainOpMgr().GetMainOpList(); }

// A new operation takes the id above every listed and deleted one: the largest integer leaves none.
constexpr int largest_id = std::numeric_limits<int>::max();

std::string no_id_above()
{
    return "operation id " + std::to_string(largest_id) + " leaves no id above it for a new operation";
}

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
        context.object(value, path, {"record", "nc_file", "post_state"});
        const std::string record_path = member_path(path, "record");
        const std::vector<unsigned char> bytes = context.bytes(value["record"], record_path, sizeof(operation));
        operation record;
        std::memcpy(&record, bytes.data(), sizeof record);
        check_group(record.group_id, record_path, context);
        return record;
    }
    context.object(value, path, {"id", "type", "group", "comment", "tool_number", "selected", "nc_file", "post_state"},
                   {"type"});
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
    if (fields.id == 0)
        fields.id = next_operation_id();
    return fields.record();
}

std::vector<std::string> read_post_state(const Json::Value& list, const std::string& path,
                                         const fixture_context& context)
{
    context.array(list, path);
    std::vector<std::string> lines;
    for (Json::ArrayIndex k = 0; k < list.size(); ++k)
        lines.push_back(to_utf8(context.text(list[k], element_path(path, k))));
    return lines;
}

// A move given readably: {"code": 0 to 3, "end": point, "feed": number, "centre": point}.
// Rapids carry the feed -2; arcs their centre and feed at 64 to 88.
nci_bin read_move(const Json::Value& value, int operation_id, const std::string& path, const fixture_context& context)
{
    context.object(value, path, {"code", "end", "feed", "centre"}, {"code", "end"});
    nci_bin record;
    std::memset(&record, 0, sizeof record);
    const int code = context.integer(value["code"], member_path(path, "code"));
    if (code < 0 || code > 3)
        context.fail(member_path(path, "code"), "expected a move code 0 to 3");
    const bool arc = code >= 2;
    if (arc != value.isMember("centre"))
        context.fail(member_path(path, "centre"), arc ? "missing required value" : "unknown key");
    if (code == 0 && value.isMember("feed"))
        context.fail(member_path(path, "feed"), "unknown key");
    record.code = static_cast<std::int16_t>(code);
    record.op_id = operation_id;
    record.size = bnci_bytes(code, 0);
    auto read_point = [&](const char* key, double* target) {
        const std::string point_path = member_path(path, key);
        context.array(value[key], point_path);
        if (value[key].size() != 3)
            context.fail(point_path, "expected three numbers");
        for (Json::ArrayIndex k = 0; k < 3; ++k)
            target[k] = context.number(value[key][k], element_path(point_path, k));
    };
    read_point("end", record.end);
    const double feed = value.isMember("feed") ? context.number(value["feed"], member_path(path, "feed")) : 0.0;
    if (code == 0)
        record.params[0] = -2.0;
    else if (code == 1)
        record.params[0] = feed;
    else {
        read_point("centre", record.params);
        record.params[3] = feed;
    }
    return record;
}

// The readable form of a record that it rebuilds exactly; null otherwise.
Json::Value write_move(const nci_bin& record)
{
    if (record.code < 0 || record.code > 3)
        return Json::Value();
    Json::Value value(Json::objectValue);
    value["code"] = record.code;
    auto point = [](const double* p) {
        Json::Value list(Json::arrayValue);
        for (int k = 0; k < 3; ++k)
            list.append(p[k]);
        return list;
    };
    value["end"] = point(record.end);
    if (record.code == 1)
        value["feed"] = record.params[0];
    if (record.code >= 2) {
        value["centre"] = point(record.params);
        value["feed"] = record.params[3];
    }
    fixture_context quiet;
    const nci_bin rebuilt = read_move(value, record.op_id, "$", quiet);
    return std::memcmp(&rebuilt, &record, sizeof record) == 0 ? value : Json::Value();
}

void read_operations(const Json::Value& list, const fixture_context& context)
{
    context.array(list, "$.operations");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string path = element_path("$.operations", i);
        const operation record = read_operation(list[i], path, context);
        if (record.op_id <= 0 || operations().OpByID(record.op_id))
            context.fail(path, "operation id " + std::to_string(record.op_id) + " must be above 0 and not used before");
        if (record.op_id == largest_id)
            context.fail(path, no_id_above());
        operations().insert_at(operations().GetSize(), record);
        if (list[i].isMember("nc_file"))
            set_nc_file_name(record.op_id, context.text(list[i]["nc_file"], member_path(path, "nc_file")));
        if (list[i].isMember("post_state"))
            set_post_state_lines(record.op_id, read_post_state(list[i]["post_state"], member_path(path, "post_state"),
                                                               context));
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
        records.reserve(value["records"].size());
        for (Json::ArrayIndex k = 0; k < value["records"].size(); ++k) {
            const Json::Value& element = value["records"][k];
            if (element.isObject()) {
                records.push_back(read_move(element, id, element_path(records_path, k), context));
                continue;
            }
            const auto bytes = context.bytes(element, element_path(records_path, k), sizeof(nci_bin));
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
    for (const std::string& line : post_state_lines(record.op_id))
        value["post_state"].append(line);
    return value;
}

}  // namespace

void load_operation_sections(const Json::Value& document, fixture_context& context)
{
    if (document.isMember("last_operation_id")) {
        const int id = context.integer(document["last_operation_id"], "$.last_operation_id");
        if (id < 1)
            context.fail("$.last_operation_id", "expected an operation id above 0");
        if (id == largest_id)
            context.fail("$.last_operation_id", no_id_above());
        set_last_operation_id(id);
    }
    if (document.isMember("operations"))
        read_operations(document["operations"], context);
    if (document.isMember("nci"))
        read_nci(document["nci"], context);
}

void save_operation_sections(Json::Value& document)
{
    Json::Value list(Json::arrayValue);
    Json::Value nci(Json::arrayValue);
    int largest = 0;
    for (int i = 0; i < operations().GetSize(); ++i) {
        const operation& record = operations()[i];
        largest = std::max(largest, record.op_id);
        list.append(write_operation(record));
        const std::vector<nci_bin>& records = nci_records(record.op_id);
        if (records.empty() && !nci_dirty(record.op_id))
            continue;
        Json::Value entry(Json::objectValue);
        entry["operation"] = record.op_id;
        entry["records"] = Json::Value(Json::arrayValue);
        for (const nci_bin& bin : records) {
            const Json::Value move = write_move(bin);
            entry["records"].append(move.isNull() ? Json::Value(to_base64(&bin, sizeof bin)) : move);
        }
        if (nci_dirty(record.op_id))
            entry["dirty"] = true;
        nci.append(entry);
    }
    if (!list.empty())
        document["operations"] = list;
    if (!nci.empty())
        document["nci"] = nci;
    // Kept only while it says more than the listed ids: a deleted record's id stays used.
    if (last_operation_id() > largest)
        document["last_operation_id"] = last_operation_id();
}

}  // namespace host
