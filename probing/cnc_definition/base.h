// The base of every controller definition.
#pragma once

#include <string>

namespace probing::cnc_definition {

class base {
public:
    explicit base(std::wstring id) : id_(std::move(id)) {}
    virtual ~base() = default;
    base(const base&) = delete;
    base& operator=(const base&) = delete;

    const std::wstring& id() const { return id_; }

private:
    std::wstring id_;
};

}  // namespace probing::cnc_definition
