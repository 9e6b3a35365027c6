// The standard output of a shell command, for the tests that read files back with outside
// tools (poppler's pdfinfo, pdftotext and pdftoppm); empty when it cannot be run.
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace torvane_test {

inline std::string command_output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk{};
        while (const std::size_t n = fread(chunk.data(), 1, chunk.size(), pipe))
            out.append(chunk.data(), n);
        pclose(pipe);
    }
    return out;
}

}  // namespace torvane_test
