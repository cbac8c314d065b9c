// The main of the Qt-free tests.
#include <gtest/gtest.h>

#include "draws/DrawContext.h"
#include "support/PinnedLocale.h"

int main(int argc, char** argv) {
    // The tests' own; a test that needs a failing file layer, a short lock wait or empty caches
    // puts one of its own in force above it.
    zw::DrawContext context;
    zw::ScopedDrawContext inForce(context);
    zw::test::PinGermanLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
