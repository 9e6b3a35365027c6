// Every test of every binary runs with a temp folder of its own, made before the test inside the
// temp folder the binary started with (ctest gives each one under the build folder) and removed
// with all it holds after the test: TMPDIR names it while the test runs, so the test's scratch
// folders, the processes it starts (torvane-host, its batch cases, shells) and the Win32
// stand-in's default temp folder, where the add-in writes its debug log, all lie in it. A temp
// folder too deep for the paths the tests make gives way to a short one in /tmp.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace test_temp {

class own_temp_folder : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override
    {
        const char* temp = std::getenv("TMPDIR");
        base_ = temp && *temp ? temp : "/tmp";
        std::filesystem::create_directories(base_);
        // A temp folder too deep for what the tests make there (that of a deep build folder:
        // the Win32 stand-in's MAX_PATH, a socket's name) gives way to a short folder of this
        // binary's own in /tmp, removed at its end.
        if (base_.string().size() > short_enough) {
            own_base_ = std::filesystem::path("/tmp") / ("torvane-tests-" + std::to_string(::getpid()));
            std::error_code error;
            std::filesystem::remove_all(own_base_, error);
            if (std::filesystem::create_directory(own_base_, error))
                base_ = own_base_;
            else
                own_base_.clear();
        }
    }
    void OnTestProgramEnd(const testing::UnitTest&) override
    {
        std::error_code error;
        if (!own_base_.empty())
            std::filesystem::remove_all(own_base_, error);
    }
    void OnTestStart(const testing::TestInfo&) override
    {
        folder_ = base_ / ("test-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Open to every user, as a system temp folder is: tests run parts of themselves as "nobody".
        std::filesystem::permissions(folder_, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        setenv("TMPDIR", folder_.c_str(), 1);
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        setenv("TMPDIR", base_.c_str(), 1);
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
        if (error)
            ADD_FAILURE() << "the test's temp folder " << folder_ << " is left: " << error.message();
    }

    static constexpr std::size_t short_enough = 64;
    std::filesystem::path base_, folder_, own_base_;
    unsigned count_ = 0;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new own_temp_folder);
    return true;
}();

}  // namespace test_temp
