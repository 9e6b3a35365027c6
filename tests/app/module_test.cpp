/*
 * Checks the module's entry point, the scoped switch of the MFC resource handle, the guard around
 * exported functions and the version answer. The module handle and the resource handle are state
 * of the whole process, so a test that detaches the module must attach it again before the fixture
 * tears down.
 */
#include "app/resource_switch.h"
#include "app_fixture.h"
#include "commands/export_guard.h"
#include "commands/exports.h"

#include <stdexcept>

namespace module_test {

using ModuleTest = AppFixture;

TEST_F(ModuleTest, EntryRefusesANullHandleAndAnswersThreadCalls)
{
    EXPECT_FALSE(DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_TRUE(DllMain(module, DLL_THREAD_ATTACH, nullptr));
    EXPECT_TRUE(DllMain(module, DLL_THREAD_DETACH, nullptr));
    // Neither the refused attach nor the thread calls may change the remembered handle.
    EXPECT_EQ(module_handle(), module);
}

TEST_F(ModuleTest, DetachReleasesTheModuleOnce)
{
    ASSERT_TRUE(DllMain(module, DLL_PROCESS_DETACH, nullptr));
    EXPECT_EQ(module_handle(), nullptr);
    ASSERT_EQ(afx::freed_libraries().size(), 1u);
    EXPECT_EQ(afx::freed_libraries()[0], module);
    ASSERT_TRUE(DllMain(module, DLL_PROCESS_ATTACH, nullptr));  // for TearDown
}

TEST_F(ModuleTest, ResourceSwitchRestoresThePreviousHandleAlsoOnThrow)
{
    // Another module plays the host whose resource handle is current when work begins; the switch
    // must hand exactly this one back.
    HMODULE other = win32::create_module(L"Host");
    AfxSetResourceHandle(other);
    {
        resource_handle_switch resources;
        EXPECT_EQ(AfxGetResourceHandle(), module);
    }
    EXPECT_EQ(AfxGetResourceHandle(), other);
    try {
        // The throw leaves the scope by stack unwinding, so restoring depends on the destructor
        // and not on a statement at the end of the work.
        resource_handle_switch resources;
        EXPECT_EQ(AfxGetResourceHandle(), module);
        throw std::runtime_error("work failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(AfxGetResourceHandle(), other);
    win32::release_module(other);
}

TEST_F(ModuleTest, ResourceSwitchLeavesTheModuleHandleWhenAlreadyCurrent)
{
    // The wanted handle is current before the switch is made, which is the case where it has
    // nothing to change.
    AfxSetResourceHandle(module);
    {
        resource_handle_switch resources;
        AfxSetResourceHandle(nullptr);  // work that changes the handle itself
    }
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);  // nothing was remembered, nothing restored
}

TEST_F(ModuleTest, AnExceptionInsideAnExportGivesATraceAndTheFailureValue)
{
    // The guard takes the export's name for the trace, the value to answer on failure, and the
    // work itself. The exception ends inside it and the caller sees only the 3.
    const int result = guarded_export("m_regen", 3, []() -> int { throw std::runtime_error("broken record"); });
    EXPECT_EQ(result, 3);
    EXPECT_EQ(win32::debug_output(), L"m_regen() - Exception: broken record\n");
    // A thrown int does not derive from std::exception and so carries no message; the failure
    // value must still come back.
    EXPECT_EQ(guarded_export("m_open", 0, []() -> int { throw 42; }), 0);
}

TEST(VersionTest, AnswersTheHostVersionInsideTheRangeElse2800)
{
    // The range is 2800 to 2899 with both ends included. 2799 and 2900 lie just outside it, and 0
    // and the largest 32-bit number show that far values fall back as well.
    const std::pair<unsigned, unsigned> cases[] = {{2799, 2800}, {2800, 2800}, {2850, 2850}, {2899, 2899},
                                                   {2900, 2800}, {0, 2800},    {4294967295u, 2800}};
    for (const auto& [host, answer] : cases)
        EXPECT_EQ(m_version(host), answer) << host;
}

}  // namespace module_test
