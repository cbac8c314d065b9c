#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ErrorValue.h"

namespace zw {

// An error the user is told of: its kind and arguments, what() the German words for logs. The
// front end turns error() into words of the chosen language (platform/ErrorTexts.h).
class ShownError : public std::runtime_error {
public:
    explicit ShownError(ErrorValue error);
    // Words already made in the chosen language.
    explicit ShownError(const std::string& words) : ShownError(PlainError(words)) {}

    const ErrorValue& error() const { return m_error; }
    ErrorKind kind() const { return m_error.kind; }
    const std::vector<std::string>& args() const { return m_error.args; }

private:
    ErrorValue m_error;
};

// An input/output error: ends the running operation; the front end shows it in a message box.
class IoError : public ShownError {
public:
    using ShownError::ShownError;
};

// "<path>: <what the system said>" for an error number.
ErrorValue SystemError(const std::string& path, int errorNumber);
// What the system said about an error number, as a kind where we have words for it.
ErrorValue SystemCause(int errorNumber);

// IoError(SystemError(path, errno)).
[[noreturn]] void throwIoError(const std::string& path);
[[noreturn]] void throwIoError(const std::string& path, int errorNumber);

// A typed or stored text that does not convert; shown like an I/O error.
class ConversionError : public ShownError {
public:
    using ShownError::ShownError;
};

}  // namespace zw
