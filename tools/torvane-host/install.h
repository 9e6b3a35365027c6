// What an installer leaves for the add-in: its folders named in the registry.
#pragma once

// Sets "Directory" (the data folder beside this executable) and "SharedDirectory" (the
// per-user folder, created when missing) under the add-in's registry key.
void install_addin_folders();
