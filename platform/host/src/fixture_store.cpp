// The "data_store" and "script" sections.
#include "fixture.h"
#include "fixture_user_steps.h"

#include <torvane/data_store.h>
#include <torvane/script.h>

#include <json/json.h>

#include <cstdio>

namespace host {
namespace {

std::string guid_text(const GUID& id)
{
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.Data1, id.Data2,
                  id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5],
                  id.Data4[6], id.Data4[7]);
    return text;
}

void read_data_store(const Json::Value& list, const fixture_context& context)
{
    context.array(list, "$.data_store");
    std::map<guid_key, std::vector<unsigned char>> content;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& value = list[i];
        const std::string path = element_path("$.data_store", i);
        context.object(value, path, {"guid", "bytes"}, {"guid", "bytes"});
        const std::string guid_path = member_path(path, "guid");
        const std::wstring text = context.text(value["guid"], guid_path);
        GUID id{};
        if (CLSIDFromString(text.c_str(), &id) != S_OK)
            context.fail(guid_path, "expected a GUID as {8-4-4-4-12} hex digits");
        if (content.count(key_of(id)))
            context.fail(guid_path, "the GUID is used before");
        content[key_of(id)] = context.bytes(value["bytes"], member_path(path, "bytes"));
    }
    set_data_store(std::move(content));
}

void read_script(const Json::Value& list, const fixture_context& context)
{
    context.array(list, "$.script");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& value = list[i];
        const std::string path = element_path("$.script", i);
        if (read_user_step(value, path, context))
            continue;
        context.object(value, path, {"kind", "accepted", "number", "text", "values"}, {"kind"});
        dialog_answer answer;
        answer.kind = to_utf8(context.text(value["kind"], member_path(path, "kind")));
        if (value.isMember("accepted"))
            answer.accepted = context.boolean(value["accepted"], member_path(path, "accepted"));
        if (value.isMember("number"))
            answer.number = context.integer(value["number"], member_path(path, "number"));
        if (value.isMember("text"))
            answer.text = answer.kind == "file_dialog" ? context.path_text(value["text"], member_path(path, "text"))
                                                       : context.text(value["text"], member_path(path, "text"));
        if (value.isMember("values")) {
            const std::string values_path = member_path(path, "values");
            context.array(value["values"], values_path);
            for (Json::ArrayIndex k = 0; k < value["values"].size(); ++k)
                answer.values.push_back(context.number(value["values"][k], element_path(values_path, k)));
        }
        queue_answer(answer);
    }
}

}  // namespace

void load_store_sections(const Json::Value& document, fixture_context& context)
{
    if (document.isMember("data_store"))
        read_data_store(document["data_store"], context);
    if (document.isMember("script"))
        read_script(document["script"], context);
}

void save_store_sections(Json::Value& document)
{
    Json::Value store(Json::arrayValue);
    for (const auto& [key, bytes] : data_store()) {
        Json::Value entry(Json::objectValue);
        entry["guid"] = guid_text(guid_of(key));
        entry["bytes"] = to_base64(bytes.data(), bytes.size());
        store.append(entry);
    }
    if (!store.empty())
        document["data_store"] = store;
    Json::Value script(Json::arrayValue);
    for (const dialog_answer& answer : queued_answers()) {
        Json::Value entry(Json::objectValue);
        entry["kind"] = answer.kind;
        if (!answer.accepted)
            entry["accepted"] = false;
        if (answer.number != 0)
            entry["number"] = static_cast<Json::Int64>(answer.number);
        if (!answer.text.empty())
            entry["text"] = to_utf8(answer.text);
        if (!answer.values.empty()) {
            entry["values"] = Json::Value(Json::arrayValue);
            for (const double v : answer.values)
                entry["values"].append(v);
        }
        script.append(entry);
    }
    save_user_steps(script);
    if (!script.empty())
        document["script"] = script;
}

}  // namespace host
