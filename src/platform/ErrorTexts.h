#pragma once
// The words of a failure (platform/ErrorValue.h): one table gives each kind its name, which is its
// key in the status text tables (land/status.txt.<code>), its German text and its English text
// for the service's log. Keyed by the name, a translation outlives a reworded German text.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ErrorValue.h"

namespace zw {

struct ErrorTemplate {
    ErrorKind kind;
    const char* name;  // the enumerator's name: "NumberDrawnTwice"
    const char* german;
    const char* english;
};

// Every kind with words of its own, in the order of the enumeration.
const std::vector<ErrorTemplate>& ErrorTemplates();

// The German text of a kind; "%1" for Text and the kinds made of their causes only.
std::string GermanTemplate(ErrorKind kind);

// The kind's name, empty for kinds without words of their own (Text, Status, List).
std::string KindName(ErrorKind kind);
// The German text of a key of the status text tables: a kind's German text for its name, else
// the key itself (a free status text is its own German key).
std::string GermanOfKey(const std::string& key);
// A kind's words need a translation: they hold letters, not only placeholders and punctuation.
bool NeedsTranslation(const ErrorTemplate& t);

// The translation under a key of the status text tables in the chosen language, or nullptr.
using FindTranslation = std::function<const std::string*(const std::string& key)>;

// The failure in words: each kind's words (the failure's own and its causes') are looked up
// by the kind's name, a Status text by its German text; what find does not know stays German.
std::string ErrorWords(const ErrorValue& error, const FindTranslation& find);
std::string GermanWords(const ErrorValue& error);
std::string EnglishWords(const ErrorValue& error);

// The German words: for logs and for test failures.
std::ostream& operator<<(std::ostream& out, const ErrorValue& error);

}  // namespace zw
