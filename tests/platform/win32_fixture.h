// Fixture for the Win32 stand-in's tests: every test starts and ends with the stand-in reset.
#pragma once

#include <win32_standin.h>

#include <gtest/gtest.h>

class Win32Test : public ::testing::Test {
protected:
    void SetUp() override { win32::reset(); }
    void TearDown() override { win32::reset(); }
};
