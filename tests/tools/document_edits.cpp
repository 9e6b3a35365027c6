/*
 * Builds and edits the JSON documents and post files that tests work on in a scratch folder. An
 * operation or entity entry is either plain JSON with an "id" or a base64 "record" whose bytes
 * hold its fields, and the helpers here read both forms. Copying decodes a record, overwrites its
 * ids and encodes it again, while removal rebuilds the arrays without the operation. Document
 * edits stay in memory until save writes them, but the post helpers rewrite their file at once.
 */
#include "document_edits.h"

#include "host_run.h"
#include "stored_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <algorithm>
#include <fstream>

namespace document_edits {

namespace {

namespace fs = std::filesystem;

bool is_record(const Json::Value& entry) { return entry.isMember("record"); }

int operation_id(const Json::Value& entry)
{
    // A record keeps its id at offset 0, where operation_copies also writes the new one; a plain
    // entry without "id" counts as 0.
    return is_record(entry) ? record_field(entry, 0) : entry.get("id", 0).asInt();
}

bool owned_by(const Json::Value& entry, int id)
{
    // Only a record carries an owner field, so a plain JSON entity belongs to no operation and
    // survives remove_operation.
    return is_record(entry) && record_field(entry, header::owner) == id;
}

}  // namespace

void save(const Json::Value& document, const fs::path& file)
{
    std::ofstream(file, std::ios::binary) << Json::writeString(Json::StreamWriterBuilder(), document);
}

Json::Value scratch_example(const std::string& name, const fs::path& folder)
{
    const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
    // A folder already present is left alone, so post files edited in the scratch folder survive a
    // second call.
    for (const char* shared : {"posts", "machines"})
        if (!fs::exists(folder / shared))
            fs::copy(examples / shared, folder / shared, fs::copy_options::recursive);
    return host_run::read_json(examples / name);
}

// Gives the text between <controlname> and the next '<', or an empty string when the file or the
// tag is absent; 13 is the length of the tag.
std::string post_control(const std::string& post_file, const std::filesystem::path& folder)
{
    const std::filesystem::path post = folder / post_file;
    if (!std::filesystem::is_regular_file(post))
        return {};
    const std::string text = host_run::slurp(post);
    const std::size_t name = text.find("<controlname>");
    if (name == std::string::npos)
        return {};
    return text.substr(name + 13, text.find('<', name + 13) - name - 13);
}

// Changes the first matching tag only. The check at the end looks for the new name, so a post that
// already bears it passes and is not rewritten.
void rename_post_control(const Json::Value& document, const fs::path& folder, const std::string& from,
                         const std::string& to)
{
    const fs::path post = folder / document["groups"][0]["machine"]["post_file"].asString();
    std::string text = host_run::slurp(post);
    const std::string own = "<controlname>" + from + "</controlname>";
    if (const std::size_t at = text.find(own); at != std::string::npos) {
        text.replace(at, own.size(), "<controlname>" + to + "</controlname>");
        std::ofstream(post, std::ios::binary) << text;
    }
    EXPECT_NE(text.find("<controlname>" + to + "</controlname>"), std::string::npos) << post;
}

void add_to_probing_section(const fs::path& post, const std::string& settings, const std::string& custom_logs)
{
    std::string text = host_run::slurp(post);
    const std::string end = "#  </settings>\n";
    const auto at = text.find(end);
    // A fatal assertion returns from this function, so the replace below never gets npos and the
    // file stays as it was.
    ASSERT_NE(at, std::string::npos) << post;
    text.replace(at, end.size(),
                 settings + end + (custom_logs.empty() ? "" : "#  <Custom_Log>" + custom_logs + "</Custom_Log>\n"));
    std::ofstream(post, std::ios::binary) << text;
}

Json::Value entity(int id, const char* type)
{
    Json::Value made(Json::objectValue);
    made["type"] = type;
    made["id"] = id;
    made["level"] = 0;
    made["color"] = 0;
    made["attributes"]["point_style"] = 0;
    made["attributes"]["style"] = 0;
    made["attributes"]["width"] = 0.0;
    return made;
}

Json::Value line_entity(int id, double x1, double y1, double x2, double y2, double z)
{
    Json::Value line = entity(id, "line");
    for (const double value : {x1, y1, z})
        line["start"].append(value);
    for (const double value : {x2, y2, z})
        line["end"].append(value);
    return line;
}

namespace {

// The record's base64 text, read in place.
std::string_view record_text(const Json::Value& entry)
{
    const Json::Value& text = entry["record"];
    const char* begin = nullptr;
    const char* end = nullptr;
    // The view points into the string held by the entry, so it must not outlive or span a change
    // of that entry; a missing or non-string record gives an empty view.
    return text.isString() && text.getString(&begin, &end) ? std::string_view(begin, end - begin) : std::string_view();
}

}  // namespace

std::string record(const Json::Value& entry) { return host_run::base64_bytes(record_text(entry)); }

std::string record_prefix(const Json::Value& entry, std::size_t size)
{
    const std::string_view text = record_text(entry);
    // Four base64 characters hold three bytes, so the cut falls on whole groups: size 10 takes 16
    // characters and yields up to 12 bytes. The result may thus be longer than asked, and a short
    // one falls back to the whole text.
    const std::string bytes = host_run::base64_bytes(text.substr(0, (size + 2) / 3 * 4));
    return bytes.size() >= size ? bytes : host_run::base64_bytes(text);
}

void set_record(Json::Value& entry, const std::string& bytes) { entry["record"] = host_run::base64_text(bytes); }

int next_entity_id(const Json::Value& document)
{
    // One above the largest id of both entry forms, and 1 for a document without entities.
    int next = 1;
    for (const Json::Value& entry : document["entities"])
        next = std::max(next, 1 + (is_record(entry) ? record_field(entry, header::entity_id)
                                                    : entry.get("id", 0).asInt()));
    return next;
}

// The entity copies are already appended by operation_copies; only the operations it returns
// remain to be added here.
void copy_operation(Json::Value& document, int id, int copy_id)
{
    for (Json::Value& copy : operation_copies(document, {{id, copy_id}}))
        document["operations"].append(std::move(copy));
}

// Takes pairs of source id and copy id, and one source may appear in several pairs. Entity copies
// go straight into the document, operation copies are returned for the caller to place. Only
// record entries are copied.
std::vector<Json::Value> operation_copies(Json::Value& document, const std::vector<std::pair<int, int>>& copies)
{
    // The sources' records and the records of the entities they own, read once.
    std::map<int, std::string> operation_bytes;
    std::map<int, std::vector<std::string>> entity_bytes;
    // Indexing creates an empty slot for each source, which lets the scans below skip other
    // operations and keeps the later at() calls from throwing.
    for (const auto& [id, copy_id] : copies)
        operation_bytes[id], entity_bytes[id];
    for (const Json::Value& entry : document["operations"])
        if (is_record(entry))
            if (const auto found = operation_bytes.find(operation_id(entry));
                found != operation_bytes.end() && found->second.empty())
                found->second = record(entry);
    Json::Value& entities = document["entities"];
    int next_id = next_entity_id(document);
    // All source entities are collected before the first append, so the array does not grow while
    // it is walked and no copy is taken for a source.
    for (const Json::Value& entry : entities)
        if (is_record(entry))
            if (const auto owned = entity_bytes.find(record_field(entry, header::owner)); owned != entity_bytes.end())
                owned->second.push_back(record(entry));
    std::vector<Json::Value> made;
    for (const auto& [id, copy_id] : copies) {
        if (std::string bytes = operation_bytes.at(id); !bytes.empty()) {
            set_field(bytes, 0, copy_id);
            Json::Value& copy = made.emplace_back(Json::objectValue);
            set_record(copy, bytes);
        }
        for (std::string bytes : entity_bytes.at(id)) {
            set_field(bytes, header::entity_id, next_id);
            // The key is written as 64 bits and follows the new entity id, so source and copy do
            // not share it.
            set_field<std::int64_t>(bytes, header::key, next_id);
            set_field(bytes, header::owner, copy_id);
            ++next_id;
            Json::Value copy(Json::objectValue);
            set_record(copy, bytes);
            entities.append(copy);
        }
    }
    return made;
}

void remove_operation(Json::Value& document, int id)
{
    Json::Value kept_operations(Json::arrayValue);
    int largest_kept = 0;
    for (Json::Value& entry : document["operations"])
        if (const int kept = operation_id(entry); kept != id) {
            // The id was read in the condition above, before this move empties the entry.
            kept_operations.append(std::move(entry));
            largest_kept = std::max(largest_kept, kept);
        }
    document["operations"] = std::move(kept_operations);
    // The host keeps the id used: saved while it lies above every listed one.
    const int used = std::max(id, document.get("last_operation_id", 0).asInt());
    // With operations 1, 2 and 3, removing 3 stores 3 because only 2 remains below it; removing 2
    // stores nothing, as 3 is still listed.
    if (used > largest_kept)
        document["last_operation_id"] = used;
    Json::Value kept_entities(Json::arrayValue);
    for (Json::Value& entry : document["entities"])
        if (!owned_by(entry, id))
            kept_entities.append(std::move(entry));
    document["entities"] = std::move(kept_entities);
    if (!document.isMember("nci"))
        return;
    Json::Value kept_nci(Json::arrayValue);
    // Entries that are not objects or have no integer "operation" cannot be matched to the id and
    // are kept.
    for (Json::Value& entry : document["nci"])
        if (!entry.isObject() || !entry["operation"].isInt() || entry["operation"].asInt() != id)
            kept_nci.append(std::move(entry));
    document["nci"] = std::move(kept_nci);
}

// Replaces the first occurrence only; when the text is not found, it returns false before anything
// is stored.
bool replace_stored_text(Json::Value& document, int id, const std::string& from, const std::string& to)
{
    std::string text = stored_operations::texts(document)[id];
    const std::size_t found = text.find(from);
    if (found == std::string::npos)
        return false;
    text.replace(found, from.size(), to);
    stored_operations::replace(document, id, text);
    return true;
}

}  // namespace document_edits
