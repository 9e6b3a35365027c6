// Makes the add-in's module the resource handle for a scope, then restores the previous one.
#pragma once

#include <windows.h>

class resource_handle_switch {
public:
    resource_handle_switch();
    ~resource_handle_switch();
    resource_handle_switch(const resource_handle_switch&) = delete;
    resource_handle_switch& operator=(const resource_handle_switch&) = delete;

private:
    bool switched_ = false;
    HINSTANCE previous_ = nullptr;
};
