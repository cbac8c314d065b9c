#pragma once
// The string literals of C++ sources as the compiler sees them: comments and preprocessor lines
// skipped, adjacent literals joined, escapes resolved.
#include <string>
#include <vector>

namespace zw::tools {

struct SourceLiteral {
    std::string text;
    int line = 0;  // where the literal starts
    // The source just before the literal on its statement (up to 120 characters): tells a text
    // handed to StatusText from any other.
    std::string before;
};

std::vector<SourceLiteral> SourceLiterals(const std::string& source);

}  // namespace zw::tools
