// The block pool of list rows: a freed block serves the next object of its size class and live
// objects never share one.
#include "ui/toolkit/pooled.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace pooled_test {

// Under AddressSanitizer the pool hands every block back to the heap, so that a use after free stays caught.
#ifdef TORVANE_ADDRESS_SANITIZER
constexpr bool blocks_reused = false;
#else
constexpr bool blocks_reused = true;
#endif

struct small_row : toolkit::pooled {
    char bytes[100];
};

struct larger_row : toolkit::pooled {
    char bytes[300];
};

TEST(Pooled, AFreedBlockServesTheNextObjectOfItsSizeAndLiveObjectsNeverShare)
{
    auto first = std::make_unique<small_row>();
    const void* freed = first.get();
    first.reset();
    auto again = std::make_unique<small_row>();
    if (blocks_reused) {
        EXPECT_EQ(static_cast<const void*>(again.get()), freed) << "the last freed block of the size first";
    }
    auto other = std::make_unique<larger_row>();
    EXPECT_NE(static_cast<const void*>(other.get()), freed) << "another size class";

    std::set<const void*> blocks{again.get(), other.get()};
    std::unique_ptr<small_row> many[50];
    for (auto& row : many) {
        row = std::make_unique<small_row>();
        EXPECT_TRUE(blocks.insert(row.get()).second) << "a live object's block";
    }
}

}  // namespace pooled_test
