#pragma once
// Our own texts in the form's chosen language.
#include <string>

#include "draws/StatusTextTable.h"
#include "platform/ErrorTexts.h"

namespace zw {

class TForm1;

// The text in the form's current language (Sprache), or the German text when that language has
// no translation of it.
std::string StatusText(const TForm1& form, const std::string& german);

// A sentence about a count, in the form that agrees with it: germanOne for exactly one,
// germanMany otherwise; %1 is the count ("Ihre 1 Reihe", "Ihre 3 Reihen").
std::string CountText(const TForm1& form, long long count, const std::string& germanOne,
                      const std::string& germanMany);

// A failure in the words of the form's current language.
std::string ErrorText(const TForm1& form, const ErrorValue& error);

}  // namespace zw
