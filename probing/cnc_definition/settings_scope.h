// The settings record that definitions read while the registry builds them. The registry
// opens a scope around its work; `initialise` of a controller or extension reads
// `current_settings()` and keeps nothing of it.
#pragma once

struct ProbingAppSettings;

namespace probing::cnc_definition {

class settings_scope {
public:
    explicit settings_scope(const ProbingAppSettings& settings);
    // The scope keeps a pointer: a temporary would be gone before the scope ends.
    explicit settings_scope(ProbingAppSettings&&) = delete;
    ~settings_scope();
    settings_scope(const settings_scope&) = delete;
    settings_scope& operator=(const settings_scope&) = delete;

private:
    const ProbingAppSettings* previous_;
};

// The record of the innermost open scope; outside every scope a record at its defaults.
const ProbingAppSettings& current_settings();

}  // namespace probing::cnc_definition
