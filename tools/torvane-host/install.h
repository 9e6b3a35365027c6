// What an installer leaves for the add-in: its folders named in the registry.
#pragma once

#include <filesystem>

// The per-user folder for preferences and custom definitions: TORVANE_SHARED_DIRECTORY when
// set, else $XDG_DATA_HOME/torvane-probing, else ~/.local/share/torvane-probing, else
// torvane-probing in the temp folder.
std::filesystem::path shared_folder();

// Sets "Directory" (the data folder beside this executable) and "SharedDirectory" (the
// per-user folder, created when missing) under the add-in's registry key. Throws
// command_failure when a folder's path or the temp folder's is not UTF-8, and when the data
// folder lacks the English language file.
void install_addin_folders();
