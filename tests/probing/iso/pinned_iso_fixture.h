// The record-mode writer of the Fanuc-style tests with the post's number formats pinned to
// "1 0", "1.4", "1.4", "1.4" and "1.8", the built-in English texts as the global translator's,
// and the message box and debug output recorders cleared.
#pragma once

#include "probing/iso/iso_fixture.h"

#include "app/settings.h"
#include "app/translator.h"

#include <win32_standin.h>

namespace iso_test {

class PinnedIsoFixture : public IsoFixture {
protected:
    void SetUp() override
    {
        IsoFixture::SetUp();
        AfxSetResourceHandle(module_handle());
        probing::ensure_global_translator().builtin_table = probing::load_builtin_translations();
        AfxSetResourceHandle(nullptr);
        win32::clear_message_boxes();
        win32::clear_debug_output();
        pin_formats();
    }

    void pin_formats()
    {
        const std::pair<const wchar_t*, int> formats[] = {
            {L"1 0", 1}, {L"1.4", 2}, {L"1.4", 3}, {L"1.4", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer().number_formats.parse(text, id);
    }

    // A fresh writer with the pinned formats.
    void restart()
    {
        fresh();
        pin_formats();
    }

    static ProbingAppSettings& settings() { return probing_app()->settings; }
};

}  // namespace iso_test
