/*
 * Runs a torvane-host command on a document in a test's folder and brings what it left into a form
 * that compares across runs. The folder on disk is the only link between the steps: the run saves
 * OUT.json there, and the posting helper reads it back by name. Differences that come only from
 * the file name, the script or the folder's path are taken out.
 */
#include "window_run.h"

#include "document_edits.h"
#include "support/test_paths.h"

namespace window_run {

const std::string save_refused = "Error: Operation can\xC2\xB4t be saved.\n";

namespace fs = std::filesystem;

host_run::host_output run(const fs::path& folder, const std::string& name, Json::Value document, const Json::Value& steps,
                          const std::string& export_name, const fs::path& shared, const std::string& options,
                          const std::string& settings)
{
    // The document is a copy, so the caller's own stays without these steps for later comparison.
    document["script"] = steps;
    document_edits::save(document, folder / name);
    // Whole paths, so that the test process's batch serves the run.
    return host_run::run_captured(settings + "TORVANE_SHARED_DIRECTORY='" + shared.string() + "' '" + std::string(torvane_test::bin_dir()) +
                                      "/torvane-host' run '" + (folder / name).string() + "' " + export_name +
                                      (options.empty() ? "" : " " + options) + " --save '" + (folder / "OUT.json").string() + "'",
                                  folder);
}

std::string program(const fs::path& folder, const std::string& name, const std::string& as)
{
    std::string out = host_run::post_document(folder / name, "", folder).out;
    // With OUT.json posted as siemens_hole.json, "(OUT)" becomes "(siemens_hole)"; output without
    // that line is returned unchanged.
    const std::string line = "(" + fs::path(name).stem().string() + ")\n";
    if (const std::size_t at = out.find(line); at != std::string::npos)
        out.replace(at, line.size(), "(" + fs::path(as).stem().string() + ")\n");
    return out;
}

Json::Value stored_sections(Json::Value document, const fs::path& folder)
{
    document.removeMember("script");
    // The closing slash keeps a sibling such as /tmp/ab from matching the folder /tmp/a.
    const std::string prefix = folder.string() + "/";
    // Asking first matters: indexing a missing key would add a null "groups" to the result.
    if (document.isMember("groups"))
        for (Json::Value& group : document["groups"])
            for (const char* path : {"post_file", "post_prefix", "machine_definition", "control_definition"})
                if (const std::string text = group["machine"].get(path, "").asString(); text.rfind(prefix, 0) == 0)
                    group["machine"][path] = text.substr(prefix.size());
    return document;
}

std::map<std::string, std::string> files_under(const fs::path& root)
{
    std::map<std::string, std::string> files;
    // The iterator below throws on a missing root.
    if (!fs::exists(root))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = host_run::slurp(entry.path());
    return files;
}

}  // namespace window_run
