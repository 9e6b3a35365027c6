// What an installer leaves for the add-in: its folders named in the registry.
#pragma once

// Sets "Directory" (the data folder beside this executable) and "SharedDirectory" (the
// per-user folder, created when missing) under the add-in's registry key. Throws
// command_failure when a folder's path or the temp folder's is not UTF-8, and when the data
// folder lacks the English language file.
void install_addin_folders();
