// The host document of the commands that take DOC.json.
#pragma once

#include <string>
#include <vector>

class loaded_addin;

// Loads the document into the host stand-in; throws command_failure with the loader's message
// (the file and the JSON path of the fault) when it does not load, and before it reads a file
// whose path is not UTF-8.
void load_host_document(const std::string& file);

// torvane-host document DOC.json: loads the document and prints its groups, operations,
// entities by type, planes and levels.
int document_command(loaded_addin& addin, const std::vector<std::string>& arguments);
