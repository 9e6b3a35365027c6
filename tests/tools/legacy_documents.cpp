/*
 * Turns example documents into test inputs by rewriting how one operation's data is stored. The
 * host holds one loaded document as shared state, so the functions that use it load, edit or read,
 * save where needed, and reset before returning. Edits address an operation by its host id, which
 * comes either from a scan of the loaded document or from the example's JSON. The current form is
 * made in JSON alone and doesn't touch the host's document.
 */
#include "legacy_documents.h"

#include "document_edits.h"
#include "stored_operations.h"

#include "cam/operation_groups.h"
#include "doubles/legacy_records.h"
#include "legacy/legacy_archive.h"
#include "legacy/legacy_blobs.h"
#include "support/test_paths.h"

#include <torvane/document.h>
#include <torvane/record_fields.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace legacy_documents {

std::filesystem::path example()
{
    return std::filesystem::path(torvane_test::source_dir()) / "examples" / "legacy_heidenhain.json";
}

old_operation read_example()
{
    return read_old(example());
}

old_operation read_old(const std::filesystem::path& document)
{
    old_operation found;
    host::load_document(document);
    legacy::legacy_blobs blobs;
    // The scan stops at the first operation that yields blobs: if 1 and 2 yield none and 3 does,
    // id ends as 3 and 4 is not looked at. The id is set for operations without blobs too, so it
    // names a holder only when texts is not empty.
    for (int candidate = 1; candidate < 10 && blobs.empty(); ++candidate)
        if (const ::operation* record = probing::cam::FindHostOperation(candidate)) {
            legacy::read_legacy_entity_blobs(*record, blobs);
            found.id = candidate;
        }
    for (const auto& [key, blob] : blobs) {
        const std::vector<char> file = legacy::extract_legacy_data_file(blob);
        // The text ends at the first NUL, or at the end of the file when there is none.
        found.texts.emplace_back(file.begin(), std::find(file.begin(), file.end(), '\0'));
    }
    host::reset_document();
    return found;
}

namespace {

// The operation's stored data replaced by the old data files, in the loaded document.
void store_old_files(int id, const std::vector<std::string>& texts)
{
    // Removal comes first so that the new blobs don't sit beside the operation's previous records.
    // Keys then count from 1 in the order of the texts: two texts get keys 1 and 2.
    probing::testing::remove_stored_records(id);
    std::uint32_t key = 0;
    for (const std::string& text : texts)
        probing::testing::store_legacy_blob(id, ++key, probing::testing::legacy_data_file(text));
}

}  // namespace

void save_with(int id, const std::vector<std::string>& texts, const std::filesystem::path& document)
{
    save_with(example(), id, texts, document);
}

void save_with(const std::filesystem::path& from, int id, const std::vector<std::string>& texts,
               const std::filesystem::path& document)
{
    host::load_document(from);
    store_old_files(id, texts);
    host::save_document(document);
    host::reset_document();
}

host_run::host_output post_with(int id, const std::vector<std::string>& texts, const std::filesystem::path& folder)
{
    const std::filesystem::path document = folder / "legacy_heidenhain.json";
    save_with(id, texts, document);
    return host_run::post_document(document, "", folder);
}

int first_probing_operation(const std::string& name)
{
    const std::map<int, std::string> stored = stored_operations::texts(
        host_run::read_json(std::filesystem::path(torvane_test::source_dir()) / "examples" / name));
    // The map is sorted by id, so its first entry is the lowest; 0 stands for no stored operation.
    return stored.empty() ? 0 : stored.begin()->first;
}

std::filesystem::path old_form(const std::string& name, const std::vector<std::string>& texts,
                               const std::filesystem::path& folder)
{
    const std::filesystem::path copy = folder / name;
    // The copy must be on disk before the host can load it, and the later save overwrites the same
    // file.
    document_edits::save(document_edits::scratch_example(name, folder), copy);
    const int id = first_probing_operation(name);
    host::load_document(copy);
    store_old_files(id, texts);
    probing::testing::set_legacy_header(id, "2.1\n321\n");
    host::save_document(copy);
    host::reset_document();
    return copy;
}

std::filesystem::path ancient_form(const std::string& name, const std::string& block,
                                   const std::filesystem::path& folder)
{
    const std::filesystem::path copy = folder / name;
    document_edits::save(document_edits::scratch_example(name, folder), copy);
    const int id = first_probing_operation(name);
    host::load_document(copy);
    probing::testing::remove_stored_records(id);
    ::operation& record = *probing::cam::FindHostOperation(id);
    // Clearing both areas drops any earlier header and leaves zeros after a block shorter than the
    // data area; a longer block is cut to the area's size.
    std::memset(record.legacy_header, 0, sizeof record.legacy_header);
    std::memset(record.ancient_data, 0, sizeof record.ancient_data);
    std::memcpy(record.ancient_data, block.data(), std::min(block.size(), sizeof record.ancient_data));
    host::set_field<std::int16_t>(&record, host::plane_number_offset, 1);
    host::save_document(copy);
    host::reset_document();
    return copy;
}

std::filesystem::path current_form(const std::string& name, const std::string& text,
                                   const std::filesystem::path& folder)
{
    const std::filesystem::path copy = folder / name;
    Json::Value document = document_edits::scratch_example(name, folder);
    stored_operations::replace(document, first_probing_operation(name), text);
    document_edits::save(document, copy);
    return copy;
}

}  // namespace legacy_documents
