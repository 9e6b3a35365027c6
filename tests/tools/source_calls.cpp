/*
 * Walks a fixed list of source folders line by line, looking for given call texts, and records a
 * file's relative path once for each line that matches. The multiset keeps those repeats for
 * callers that count calls. files_calling collapses it into a set where only the file names
 * matter, and writer_callers is that set for the writer's entry points.
 */
#include "source_calls.h"

#include "support/test_paths.h"

#include <filesystem>
#include <fstream>

namespace source_calls {

namespace fs = std::filesystem;

std::multiset<std::string> calls_in_files(std::initializer_list<const char*> calls,
                                          const std::set<std::string>& excluded)
{
    const fs::path source = torvane_test::source_dir();
    std::multiset<std::string> found;
    for (const char* room : {"app", "cam", "commands", "legacy", "operations", "platform", "probing", "report", "tools",
                             "ui", "utility"})
        for (const auto& entry : fs::recursive_directory_iterator(source / room)) {
            const std::string name = fs::relative(entry.path(), source).string();
            if (!entry.is_regular_file() || !name.ends_with(".cpp") || excluded.contains(name))
                continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                line = line.substr(0, line.find("//"));
                bool calling = false;
                // A match counts only right after one of the characters `:( =!`, so
                // `utility::write_json_file(` counts, while `rewrite_json_file(` and a name in the
                // first column do not. The flag keeps a line with two calls to a single entry.
                for (const char* call : calls)
                    if (const std::size_t at = line.find(call);
                        at != std::string::npos && at > 0 && std::string(":( =!").find(line[at - 1]) != std::string::npos)
                        calling = true;
                if (calling)
                    found.insert(name);
            }
        }
    return found;
}

std::set<std::string> files_calling(std::initializer_list<const char*> calls, const std::set<std::string>& excluded)
{
    const std::multiset<std::string> each = calls_in_files(calls, excluded);
    return {each.begin(), each.end()};
}

std::set<std::string> writer_callers()
{
    return files_calling({"write_whole_file(", "write_whole_json_file(", "write_json_file(", "write_json_file_utf8("},
                         {"utility/whole_file.cpp", "utility/json.cpp", "platform/host/src/whole_file.cpp"});
}

}  // namespace source_calls
