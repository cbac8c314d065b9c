#pragma once
// What a search for a wheel looks for: rows of m of the numbers 0..n-1 (pool positions) such that
// any p of the numbers meet some row in at least t.
namespace zw::wheel {

struct SearchSpace {
    int n = 0;  // numbers 0..n-1
    int m = 0;  // numbers a row
    int t = 0;
    int p = 0;
};

}  // namespace zw::wheel
