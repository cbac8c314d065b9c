#include "draws/Plurals.h"

namespace zw {

PluralRule PluralRuleOf(std::string_view languageCode) {
    if (languageCode == "fr")
        return PluralRule::ZeroOrOneAndOther;
    if (languageCode == "ru")
        return PluralRule::Russian;
    if (languageCode == "pl")
        return PluralRule::Polish;
    if (languageCode == "cz")
        return PluralRule::Czech;
    return PluralRule::OneAndOther;
}

PluralForm PluralFormOf(PluralRule rule, long long count) {
    const long long n = count < 0 ? -count : count;
    const long long last = n % 10;
    const long long lastTwo = n % 100;
    // 2, 3, 4, 22, 23, 24, 32 ... but not 12, 13, 14
    const bool endsInTwoToFour = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    switch (rule) {
        case PluralRule::OneAndOther:
            return n == 1 ? PluralForm::One : PluralForm::Many;
        case PluralRule::ZeroOrOneAndOther:
            return n <= 1 ? PluralForm::One : PluralForm::Many;
        case PluralRule::Russian:
            if (last == 1 && lastTwo != 11)
                return PluralForm::One;
            return endsInTwoToFour ? PluralForm::Few : PluralForm::Many;
        case PluralRule::Polish:
            if (n == 1)
                return PluralForm::One;
            return endsInTwoToFour ? PluralForm::Few : PluralForm::Many;
        case PluralRule::Czech:
            if (n == 1)
                return PluralForm::One;
            return n >= 2 && n <= 4 ? PluralForm::Few : PluralForm::Many;
    }
    return PluralForm::Many;
}

std::string_view PluralText(std::string_view translation, PluralForm form) {
    const std::size_t bar = translation.find('|');
    if (bar == std::string_view::npos)
        return translation;
    return form == PluralForm::Few ? translation.substr(0, bar) : translation.substr(bar + 1);
}

}  // namespace zw
