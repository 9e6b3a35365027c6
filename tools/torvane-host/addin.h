// The add-in library as the host sees it: a module and exports bound by name.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

class loaded_addin {
public:
    // Finds an export by name; null when there is none.
    using resolver = std::function<void*(const std::string&)>;

    explicit loaded_addin(const std::filesystem::path& file);
    // An add-in linked into this process, whose exports `resolve` finds.
    explicit loaded_addin(resolver resolve);
    ~loaded_addin();
    loaded_addin(const loaded_addin&) = delete;
    loaded_addin& operator=(const loaded_addin&) = delete;

    bool loaded() const { return static_cast<bool>(resolve_); }
    // Why the file gave no add-in, as the loader says it (without the file's name); empty when
    // it loaded.
    const std::string& load_error() const { return load_error_; }

    // The export `name` as a function of type F; null when the add-in lacks it.
    template <class F>
    F bind(const char* name) const
    {
        return resolve_ ? reinterpret_cast<F>(resolve_(name)) : nullptr;
    }

private:
    // Binds through `resolve` and lets the host's operations reach the exports.
    void register_exports(resolver resolve);

    HMODULE module_ = nullptr;
    resolver resolve_;
    std::string load_error_;
};

// The add-in beside this executable.
std::filesystem::path default_addin_path();
