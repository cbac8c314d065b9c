#pragma once
// How a language chooses the form of a word after a count: English and German have one form for
// one and one for every other count; French counts zero as one; Russian, Polish and Czech have a
// third form for two to four ("2 řady", but "5 řad").
#include <string_view>

namespace zw {

enum class PluralRule { OneAndOther, ZeroOrOneAndOther, Russian, Polish, Czech };
enum class PluralForm { One, Few, Many };

// Each language file names the language whose rule it follows as the translation of this text
// ("Pluralformen=ru"); a file without it follows the German rule.
inline constexpr const char* kPluralRuleText = "Pluralformen";

// The rule of the language with this file code ("de", "fr", "ru", ...); the German rule for any
// other text.
PluralRule PluralRuleOf(std::string_view languageCode);

PluralForm PluralFormOf(PluralRule rule, long long count);

// A translation of a German plural holds the language's forms for more than one, separated by
// '|' where it has two: "vaše %1 řady|vašich %1 řad" (few|many). A text without '|' serves both.
std::string_view PluralText(std::string_view translation, PluralForm form);

}  // namespace zw
