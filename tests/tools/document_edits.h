// Changes made to a scratch copy of an example document at the level of the whole document, as
// the host (or a user's editor) makes them: operations copied or removed, stored data and the
// tool library edited. The document is its JSON form (docs/host-document.md); records are the
// host's bytes.
#pragma once

#include <json/value.h>
#include <torvane/records.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>

namespace document_edits {

void save(const Json::Value& document, const std::filesystem::path& file);
// The example `name` with its posts and machines folders, copied into `folder`, there loaded.
Json::Value scratch_example(const std::string& name, const std::filesystem::path& folder);
// The copy in `folder` of the post of the document's machine group names the control `to` in
// place of `from` (done once; the post names `to` after).
void rename_post_control(const Json::Value& document, const std::filesystem::path& folder, const std::string& from,
                         const std::string& to);
// The control the post `post_file` in `folder` names (its "controlname"); empty when the post or
// the name is missing.
std::string post_control(const std::string& post_file, const std::filesystem::path& folder);
// The probing section of the post `post` gets `settings` at the end of its settings, and the
// custom outputs `custom_logs` in a section of their own after them.
void add_to_probing_section(const std::filesystem::path& post, const std::string& settings,
                            const std::string& custom_logs = "");

// Offsets of the host's entity record header: its key (int64, the entity id), association type,
// entity id and owning operation; its data area after it. An operation's own record holds its
// id at 0.
namespace header {
constexpr std::size_t key = offsetof(ent_header, key);
constexpr std::size_t association = offsetof(ent_header, association);
constexpr std::size_t entity_id = offsetof(ent_header, id);
constexpr std::size_t owner = offsetof(ent_header, owner);
constexpr std::size_t data = sizeof(ent_header);
}  // namespace header

// The bytes of an entry's "record" and back.
std::string record(const Json::Value& entry);
// The first bytes of an entry's record, at least `size` where the record has them: a field read
// without decoding a data area that may run to megabytes.
std::string record_prefix(const Json::Value& entry, std::size_t size);
void set_record(Json::Value& entry, const std::string& bytes);
// A field of a record's bytes (an int32 unless named) and back.
template <typename Field = std::int32_t>
Field field(const std::string& bytes, std::size_t offset)
{
    Field value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
// A field of an entry's record, read from its first bytes.
template <typename Field = std::int32_t>
Field record_field(const Json::Value& entry, std::size_t offset)
{
    return field<Field>(record_prefix(entry, offset + sizeof(Field)), offset);
}
template <typename Field = std::int32_t>
void set_field(std::string& bytes, std::size_t offset, std::type_identity_t<Field> value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// The entity id the host gives the next record it stores: one above every id the document
// holds.
int next_entity_id(const Json::Value& document);

// The host's copy of operation `id`: its record's bytes under `copy_id`, with every associated
// record of it (its stored data, its geometry records) copied as the host stores a record: under
// a new entity id, which is also its key, owned by the copy, its data byte for byte.
void copy_operation(Json::Value& document, int id, int copy_id);
// The same for each (operation, copy id) pair in turn, the document read once (an operation
// copied is one the document held before): the copies' associated records appended, their
// operation entries, in the pairs' order, left for the caller to put in the operation list (none
// for an operation the document does not hold).
std::vector<Json::Value> operation_copies(Json::Value& document, const std::vector<std::pair<int, int>>& copies);
// An entity of the document's JSON form of the kind `type` ("point", "line", "arc", "surface") on
// level 0, colour 0, with plain attributes, for its caller to give its geometry.
Json::Value entity(int id, const char* type);
// A line entity of the document's JSON form on level 0, colour 0, with plain attributes.
Json::Value line_entity(int id, double x1, double y1, double x2, double y2, double z);

// Removes operation `id` with its associated records and its NCI, as the host deletes an
// operation: its id stays used ("last_operation_id").
void remove_operation(Json::Value& document, int id);
// Replaces the first `from` by `to` in the stored data text of operation `id`
// (stored_operations::texts); false when the text does not hold `from`.
bool replace_stored_text(Json::Value& document, int id, const std::string& from, const std::string& to);

}  // namespace document_edits
