// The whole-file writer's temporaries of a file left beside it ("<name>.writing-...").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace torvane_test {

inline std::vector<std::string> whole_file_temporaries(const std::filesystem::path& file)
{
    std::vector<std::string> found;
    std::error_code error;
    const std::string start = file.filename().string() + ".writing";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error))
        if (entry.path().filename().string().rfind(start, 0) == 0)
            found.push_back(entry.path().filename().string());
    return found;
}

}  // namespace torvane_test
