// The add-in library as the host sees it: a module and exports bound by name.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

class loaded_addin {
public:
    explicit loaded_addin(const std::filesystem::path& file);
    ~loaded_addin();
    loaded_addin(const loaded_addin&) = delete;
    loaded_addin& operator=(const loaded_addin&) = delete;

    bool loaded() const { return module_ != nullptr; }

    // The export `name` as a function of type F; null when the add-in lacks it.
    template <class F>
    F bind(const char* name) const
    {
        return reinterpret_cast<F>(GetProcAddress(module_, name));
    }

private:
    HMODULE module_ = nullptr;
};

// The add-in beside this executable.
std::filesystem::path default_addin_path();
