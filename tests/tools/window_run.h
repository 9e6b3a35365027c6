// torvane-host run of a command on a scratch copy of a bundled example, as a user runs it, and
// what the run leaves: the document it saves, the programs posted before and after, the files
// under a folder byte for byte.
#pragma once

#include "host_run.h"

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>

namespace window_run {

// The first line of the box of an OK the operation panel refuses, as torvane-host prints it.
extern const std::string save_refused;

// Saves `document` with `steps` as its script as folder/`name` and runs `export_name` on it with
// `shared` as the shared folder, saving the document as the command left it as folder/OUT.json;
// `options` go to the command line after the export (`--operation ID`), `settings` (NAME='VALUE'
// and a space each) before the host.
host_run::host_output run(const std::filesystem::path& folder, const std::string& name, Json::Value document,
                          const Json::Value& steps, const std::string& export_name, const std::filesystem::path& shared,
                          const std::string& options = "", const std::string& settings = "");

// The program torvane-host post prints for folder/`name`, with its name line as folder/`as`
// would give it, so that two documents' programs compare.
std::string program(const std::filesystem::path& folder, const std::string& name, const std::string& as);

// The sections of a document as its file in `folder` holds them, without its script: a saved
// document names each machine group's post and definition files and its post prefix by their
// whole paths, which are given relative to `folder` again.
Json::Value stored_sections(Json::Value document, const std::filesystem::path& folder);

// Every file under `root` (none when it does not exist) with its bytes, by its path below it.
std::map<std::string, std::string> files_under(const std::filesystem::path& root);

}  // namespace window_run
