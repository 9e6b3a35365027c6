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
// The example with the old data files of operation `id` replaced by `texts`, saved as `document`.
void save_with(int id, const std::vector<std::string>& texts, const std::filesystem::path& document);
// save_with into `folder` as legacy_heidenhain.json, posted with torvane-host.
host_run::host_output post_with(int id, const std::vector<std::string>& texts, const std::filesystem::path& folder);

}  // namespace legacy_documents
