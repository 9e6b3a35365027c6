// An add-in module whose built-in English texts the global translator holds, with the message
// box and debug output recorders cleared.
#pragma once

#include "app/app_fixture.h"
#include "app/translator.h"

class RenishawFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        AfxSetResourceHandle(module_handle());
        probing::ensure_global_translator().builtin_table = probing::load_builtin_translations();
        AfxSetResourceHandle(nullptr);
        win32::clear_message_boxes();
        win32::clear_debug_output();
    }
};
