// Controls of the host document stand-in for tests and hosts: one document at a time.
// Each part of the document is filled and inspected through its own header (op_list.h,
// machine_groups.h, nci.h, data_store.h, script.h, entities.h ...); this header holds the
// document as a whole: its settings, reset, loading and saving.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace host {

// A document that cannot be read: the message names the file and the JSON path of the fault.
struct document_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Settings of the host itself, as the document gives them.
struct document_settings {
    std::optional<std::wstring> user_folder;  // getStringFromRegistry("UserDir"); none when unset
    bool metric = true;                        // IsMetric
};
document_settings& settings();

// Back to an empty document: no groups, operations, NCI, stored add-in data, script,
// geometry or temporary graphics; default settings. The add-in registry (add-in modules for
// regeneration) stays.
void reset_document();

// Replaces the document by the fixture in `file`. A document that cannot be read throws
// document_error and leaves the document empty, never half loaded.
void load_document(const std::filesystem::path& file);
// Writes the document in the fixture format; loading the file gives the same document.
void save_document(const std::filesystem::path& file);

}  // namespace host
