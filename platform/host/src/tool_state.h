// The document's tool library, tool bindings and holder-library files.
#pragma once

#include <torvane/tool_system.h>

#include <filesystem>

namespace host {

struct tool_state {
    Hvn::Tool::TlMgr manager;
    bool manager_disabled = false;
    std::map<int, tool_binding> bindings;
    std::vector<std::wstring> library_paths;  // as the document gives them
    std::filesystem::path folder;             // the loaded document's folder
};
tool_state& tools();

}  // namespace host
