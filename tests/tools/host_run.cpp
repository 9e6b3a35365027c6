#include "host_run.h"
#include "support/test_paths.h"

#include <json/reader.h>
#include <json/value.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

namespace host_run {
namespace {

int exit_code(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

run_result run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, ""};
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    return {exit_code(pclose(pipe)), out};
}

host_output run_captured(const std::string& command, const std::filesystem::path& folder)
{
    const std::filesystem::path out = folder / "out.txt", err = folder / "err.txt";
    const int status = std::system((command + " >'" + out.string() + "' 2>'" + err.string() + "'").c_str());
    return {exit_code(status), slurp(out), slurp(err)};
}

std::string run_answer(const std::string& export_name)
{
    return export_name + " returned 0 to the host (every ribbon command returns 0)\n";
}

host_output post_document(const std::filesystem::path& document, const std::string& options,
                          const std::filesystem::path& folder, const std::filesystem::path& shared)
{
    const std::string environment = shared.empty() ? "" : "TORVANE_SHARED_DIRECTORY='" + shared.string() + "' ";
    return run_captured(environment + "'" + torvane_test::bin_dir() + "/torvane-host' post '" + document.string() +
                            "' " + options,
                        folder);
}

host_output post_example(const std::string& name, const std::string& options, const std::filesystem::path& folder,
                         const std::filesystem::path& shared)
{
    const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
    return post_document(examples / name, options, folder, shared);
}

std::string call_file(const std::string& records, const std::string& call)
{
    const std::string header = "== " + call + " ==\n";
    const std::size_t start = records.find(header);
    if (start == std::string::npos)
        return {};
    const std::size_t begin = start + header.size();
    return records.substr(begin, records.find("\n== ", begin) - begin);
}

const std::string base64_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64_bytes(const std::string& text)
{
    std::string bytes;
    int bits = 0, value = 0;
    for (const char c : text) {
        const auto at = base64_alphabet.find(c);
        if (at == std::string::npos)
            continue;
        value = (value << 6) | static_cast<int>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((value >> bits) & 0xff));
        }
    }
    return bytes;
}

std::string data_store_text(const std::string& base64)
{
    const std::string bytes = base64_bytes(base64);
    std::string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(bytes[i]);
    return text;
}

std::string data_store_bytes(const std::string& text)
{
    std::string bytes;
    for (char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return base64_text(bytes);
}

std::string base64_text(const std::string& bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? base64_alphabet[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::string masked_guids(const std::string& text)
{
    return std::regex_replace(text, std::regex("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}"),
                              "{GUID}");
}

std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> file_tree(const std::filesystem::path& folder)
{
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string line = entry.path().string();
        if (entry.is_regular_file())
            line += " " + std::to_string(entry.file_size()) + " " +
                    std::to_string(entry.last_write_time().time_since_epoch().count());
        entries.insert(line);
    }
    return entries;
}

Json::Value read_json(const std::filesystem::path& file)
{
    Json::Value value;
    std::ifstream in(file);
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << file << ": " << errors;
    return value;
}

const std::string face_mill = "T1 M6\n"
                              "G0 X-30. Y15. Z5.\n"
                              "G1 X-30. Y15. Z0. F300.\n"
                              "G1 X110. Y15. Z0. F800.\n"
                              "G2 X110. Y45. Z0. I110. J30. K0. F800.\n"
                              "G1 X-30. Y45. Z0. F800.\n"
                              "G0 X-30. Y45. Z25.\n";

void folder_test::SetUp()
{
    folder = std::filesystem::temp_directory_path() /
             ("torvane-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
              "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
}

void folder_test::TearDown() { std::filesystem::remove_all(folder); }

}  // namespace host_run
