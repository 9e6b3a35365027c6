#include "utility/shared_text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace shared_text_test {

using utility::shared_text;

TEST(SharedText, SameCharactersAreHeldOnceAndAssignmentLeavesOtherHoldersAlone) {
    const std::wstring key = L"generic_bore_diameter_display_image";
    shared_text first(key);
    shared_text second(key.c_str());
    shared_text third = first;
    EXPECT_EQ(&first.str(), &second.str());
    EXPECT_EQ(&first.str(), &third.str());

    second = L"renamed";
    EXPECT_EQ(first.str(), key);
    EXPECT_EQ(third.str(), key);
    EXPECT_EQ(second.str(), L"renamed");
    EXPECT_NE(&first.str(), &second.str());

    first = std::wstring(L"renamed");
    EXPECT_EQ(&first.str(), &second.str());
    EXPECT_EQ(third.str(), key);
}

TEST(SharedText, ReadsAndComparesAsItsText) {
    const shared_text empty;
    const shared_text from_null(static_cast<const wchar_t*>(nullptr));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty, from_null);
    EXPECT_EQ(empty.c_str(), std::wstring());

    const shared_text label(L"Measuring height");
    const std::wstring& read = label;
    EXPECT_EQ(read, L"Measuring height");
    EXPECT_EQ(label.size(), 16u);
    EXPECT_TRUE(label == L"Measuring height");
    EXPECT_TRUE(L"Measuring height" == label);
    EXPECT_TRUE(label == std::wstring(L"Measuring height"));
    EXPECT_TRUE(label != L"Measuring");
    EXPECT_TRUE(label != empty);
    EXPECT_EQ(label, shared_text(std::wstring(L"Measuring ") + L"height"));
    EXPECT_EQ(std::wstring(L"[") + label + L"]", L"[Measuring height]");
    EXPECT_EQ(L"[" + label + std::wstring(L"]"), L"[Measuring height]");
}

// Texts made, copied and let go on several threads at once, the last holder of a text
// often letting go while another thread makes the same characters again.
TEST(SharedText, TextsMadeAndReleasedOnSeveralThreads) {
    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &mismatches] {
            for (int i = 0; i < 5000; ++i) {
                const std::wstring expected = L"text_" + std::to_wstring(i % 7);
                shared_text made(expected);
                const shared_text copy = made;
                made = L"other";
                if (copy.str() != expected || made.str() != L"other") ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace shared_text_test
