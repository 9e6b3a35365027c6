// The caches of the measurement display.
#include "app/application.h"

#include "utility/guid.h"

GUID ProbingApplication::result_sets_key() const { return utility::guid_from_string(result_sets_guid); }

// Replaces the whole key list and leaves the stored result sets alone.
void ProbingApplication::set_result_set_keys(const std::vector<std::wstring>& keys) { result_set_keys = keys; }

// Appends without looking for the key, so a repeated key stands twice.
void ProbingApplication::add_result_set(const std::wstring& key, const std::wstring& text)
{
    result_sets.emplace_back(key, text);
}

void ProbingApplication::clear_result_sets() { result_sets.clear(); }
