#pragma once
// The program takes its day names (and the window toolkit its formats) from the locale of the
// environment. The tests expect the German ones, so they pin a German locale before anything
// reads it: a developer's English locale must not change what a test sees.
#include <cstdlib>

namespace zw::test {

inline void PinGermanLocale() {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
}

}  // namespace zw::test
