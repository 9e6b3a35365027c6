// Changes made to a scratch copy of an example document at the level of the whole document, as
// the host (or a user's editor) makes them: operations copied or removed, stored data and the
// tool library edited. The document is its JSON form (docs/host-document.md); records are the
// host's bytes.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace document_edits {

Json::Value load(const std::filesystem::path& file);
void save(const Json::Value& document, const std::filesystem::path& file);
// The example `name` with its posts and machines folders, copied into `folder`, there loaded.
Json::Value scratch_example(const std::string& name, const std::filesystem::path& folder);

// The bytes of an entry's "record" and back.
std::string record(const Json::Value& entry);
void set_record(Json::Value& entry, const std::string& bytes);
std::int32_t field(const std::string& bytes, std::size_t offset);
void set_field(std::string& bytes, std::size_t offset, std::int32_t value);

// The host's copy of operation `id`: its record's bytes under `copy_id`, with every associated
// record of it (its stored data, its geometry records) copied under a new entity id and owned
// by the copy.
void copy_operation(Json::Value& document, int id, int copy_id);
// Removes operation `id` with its associated records, as the host deletes an operation.
void remove_operation(Json::Value& document, int id);
// Replaces the first `from` by `to` in the stored data text of operation `id` (its chunk
// records joined in index order, the text then cut into as many again); false when the text
// does not hold `from`.
bool replace_stored_text(Json::Value& document, int id, const std::string& from, const std::string& to);

}  // namespace document_edits
