// The main of the Qt-free tests.
#include <gtest/gtest.h>

#include "support/PinnedLocale.h"

int main(int argc, char** argv) {
    zw::test::PinGermanLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
