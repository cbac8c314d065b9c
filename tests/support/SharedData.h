#pragma once
// The real draw history lies in ../shared/data beside the project. A developer's checkout may lack
// it, so a test that reads it is skipped there; CI always has it, so there a missing history fails
// the test instead of letting it pass unseen.
#include <gtest/gtest.h>

#include <cstdlib>

#define ZW_REQUIRE_SHARED_DATA(present, where)                       \
    do {                                                             \
        if (!(present)) {                                            \
            if (std::getenv("CI"))                                   \
                FAIL() << "no shared draw history at " << (where);   \
            GTEST_SKIP() << "no shared draw history at " << (where); \
        }                                                            \
    } while (false)
