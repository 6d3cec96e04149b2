// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match allocates nothing: every table lives in the document.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "season/season_updates.h"
#include "tests/engine_support.h"

namespace {
std::atomic<long> allocations{0};
}

// Counts every allocation of the test program; the match engine must make none.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The nothrow forms too (std::stable_sort's buffer uses them), so every pair meets the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace creaseby {
namespace {

TEST(MatchEngine, PlaysWholeMatchesWithoutAllocating) {
    const long start = allocations.load();
    auto probe = std::make_unique<int>(1);
    ASSERT_GT(allocations.load(), start) << "the counting allocator is not in use";
    for (int matchType : {OneDay, FirstClass, TestMatch}) {
        auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 12u);
        testing::LoadFixtureTeams(*doc, matchType, 2);
        const int32_t eleven[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const long before = allocations.load();
        for (int n = 0; n < 20; ++n) PlayMatch(*doc, n % 2, 1 - n % 2, eleven, eleven, 1, 1, 50);
        EXPECT_EQ(allocations.load() - before, 0) << matchType;
    }
}

}  // namespace
}  // namespace creaseby
