// A file size limit on the test's process while the object lives, with SIGXFSZ ignored, so a
// write that reaches it fails part way (EFBIG) as on a full disk or a quota.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace torvane_test {

class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, saved_handler_);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit saved_{};
    void (*saved_handler_)(int) = nullptr;
};

}  // namespace torvane_test
