#pragma once
// The words of a failure (platform/ErrorValue.h): one table gives each kind its German text,
// which is also its key in the status text tables (land/status.txt.<code>), and its English
// text for the service's log.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ErrorValue.h"

namespace zw {

struct ErrorTemplate {
    ErrorKind kind;
    const char* german;
    const char* english;
};

// Every kind with words of its own, in the order of the enumeration.
const std::vector<ErrorTemplate>& ErrorTemplates();

// The German text of a kind; "%1" for Text and the kinds made of their causes only.
std::string GermanTemplate(ErrorKind kind);

// The translation of a German text of the status text tables, or the text itself.
using TranslateText = std::function<std::string(const std::string& german)>;

// The failure in words: each German text (the failure's own and its causes') passes through
// translate, which the front end points at the chosen language.
std::string ErrorWords(const ErrorValue& error, const TranslateText& translate);
std::string GermanWords(const ErrorValue& error);
std::string EnglishWords(const ErrorValue& error);

// The German words: for logs and for test failures.
std::ostream& operator<<(std::ostream& out, const ErrorValue& error);

}  // namespace zw
