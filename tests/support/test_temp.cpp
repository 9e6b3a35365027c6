// Every test of every binary runs with a temp folder of its own, made before the test inside the
// temp folder the binary started with (ctest gives each one under the build folder) and removed
// with all it holds after the test: TMPDIR names it while the test runs, so the test's scratch
// folders, the processes it starts (torvane-host, its batch cases, shells) and the Win32
// stand-in's default temp folder, where the add-in writes its debug log, all lie in it.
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

    std::filesystem::path base_, folder_;
    unsigned count_ = 0;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new own_temp_folder);
    return true;
}();

}  // namespace test_temp
