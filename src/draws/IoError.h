#pragma once
#include <stdexcept>
#include <string>

namespace zw {

// An input/output error: ends the running operation; the front end shows what() in a message box.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "<path>: <system error text>" for the current errno.
[[noreturn]] void throwIoError(const std::string& path);
[[noreturn]] void throwIoError(const std::string& path, int errorNumber);

// A typed or stored text that does not convert; shown like an I/O error.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zw
