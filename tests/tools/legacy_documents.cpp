#include "legacy_documents.h"

#include "cam/operation_groups.h"
#include "doubles/legacy_records.h"
#include "legacy/legacy_archive.h"
#include "legacy/legacy_blobs.h"
#include "support/test_paths.h"

#include <torvane/document.h>

#include <algorithm>
#include <cstdint>

namespace legacy_documents {

std::filesystem::path example()
{
    return std::filesystem::path(torvane_test::source_dir()) / "examples" / "legacy_heidenhain.json";
}

old_operation read_example()
{
    old_operation found;
    host::load_document(example());
    legacy::legacy_blobs blobs;
    for (int candidate = 1; candidate < 10 && blobs.empty(); ++candidate)
        if (const ::operation* record = probing::cam::FindHostOperation(candidate)) {
            legacy::read_legacy_entity_blobs(*record, blobs);
            found.id = candidate;
        }
    for (const auto& [key, blob] : blobs) {
        const std::vector<char> file = legacy::extract_legacy_data_file(blob);
        found.texts.emplace_back(file.begin(), std::find(file.begin(), file.end(), '\0'));
    }
    host::reset_document();
    return found;
}

void save_with(int id, const std::vector<std::string>& texts, const std::filesystem::path& document)
{
    host::load_document(example());
    probing::testing::remove_stored_records(id);
    std::uint32_t key = 0;
    for (const std::string& text : texts)
        probing::testing::store_legacy_blob(id, ++key, probing::testing::legacy_data_file(text));
    host::save_document(document);
    host::reset_document();
}

host_run::host_output post_with(int id, const std::vector<std::string>& texts, const std::filesystem::path& folder)
{
    const std::filesystem::path document = folder / "legacy_heidenhain.json";
    save_with(id, texts, document);
    return host_run::post_document(document, "", folder);
}

}  // namespace legacy_documents
