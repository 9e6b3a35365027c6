// Tests of host files on disk: a reset host and an empty folder of the test's own, both cleared
// again after the test.
#pragma once

#include <torvane/document.h>
#include "support/test_paths.h"
#include <torvane/host_standin.h>

#include <json/json.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

// The mill document that shows every section of the format (the tests' own fixture).
inline const std::filesystem::path example_document =
    std::filesystem::path(torvane_test::source_dir()) / "tests" / "platform" / "documents" / "mill_document.json";

inline Json::Value read_json(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    Json::Value value;
    in >> value;
    return value;
}

class HostFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::reset();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterized test's names hold a '/': one folder, not a nested one left behind.
        std::string name = std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() / ("torvane-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        host::reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path write(const std::string& name, const Json::Value& document) const
    {
        const std::filesystem::path file = folder / name;
        std::ofstream(file, std::ios::binary) << document.toStyledString();
        return file;
    }

    // Loading `document` (written as `name`) is refused with a message naming the file and
    // `json_path`.
    void expect_refused(const std::string& name, const Json::Value& document, const std::string& json_path) const
    {
        expect_refused(write(name, document), json_path);
    }

    // Loading `file` is refused with a message that starts with the file and the JSON path.
    static void expect_refused(const std::filesystem::path& file, const std::string& json_path)
    {
        try {
            host::load_document(file);
            ADD_FAILURE() << "loaded";
        } catch (const host::document_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": " + json_path + ": ", 0), 0u) << error.what();
        }
    }

    std::filesystem::path folder;
};
