// The bundled legacy example's old data files, read out of it and stored back changed.
#pragma once

#include "host_run.h"

#include <filesystem>
#include <string>
#include <vector>

namespace legacy_documents {

// The example's probing operation: its host id and the texts of its old data files, in key order.
struct old_operation {
    int id = 0;
    std::vector<std::string> texts;
};

// examples/legacy_heidenhain.json.
std::filesystem::path example();
// The example's old operation, read with the example loaded; the document is reset after.
old_operation read_example();
// The same for the first operation of `document` (ids 1 to 9) that holds old data files.
old_operation read_old(const std::filesystem::path& document);
// The example with the old data files of operation `id` replaced by `texts`, saved as `document`.
void save_with(int id, const std::vector<std::string>& texts, const std::filesystem::path& document);
// The same for the document `from`.
void save_with(const std::filesystem::path& from, int id, const std::vector<std::string>& texts,
               const std::filesystem::path& document);
// save_with into `folder` as legacy_heidenhain.json, posted with torvane-host.
host_run::host_output post_with(int id, const std::vector<std::string>& texts, const std::filesystem::path& folder);

// The id of the first probing operation of the bundled example `name` (the lowest that holds
// stored data).
int first_probing_operation(const std::string& name);
// The bundled example `name` copied into `folder` (with its posts and machines) under its own
// name, that operation stored the way earlier versions stored it: the header lines "2.1" and
// "321" and one zipped data file per text, in order. Its path; no document is left loaded.
std::filesystem::path old_form(const std::string& name, const std::vector<std::string>& texts,
                               const std::filesystem::path& folder);
// The same copy with that operation stored in the ancient data area as `block` instead, on plane 1.
std::filesystem::path ancient_form(const std::string& name, const std::string& block,
                                   const std::filesystem::path& folder);
// The same copy with that operation holding `text` as its current stored data.
std::filesystem::path current_form(const std::string& name, const std::string& text,
                                   const std::filesystem::path& folder);

}  // namespace legacy_documents
