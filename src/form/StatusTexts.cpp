#include "form/StatusTexts.h"

#include "draws/Plurals.h"
#include "form/Form1.h"

namespace zw {

namespace {

// The translation as the file gives it, a plural's forms for two to four and for more included.
std::string translationOf(const TForm1& form, const std::string& german) {
    if (form.StatusTexts.language() != form.Sprache)
        return german;
    const std::string* translation = form.StatusTexts.find(german);
    return translation ? *translation : german;
}

}  // namespace

std::string StatusText(const TForm1& form, const std::string& german) {
    // A plural asked for without its count says the form for many.
    return std::string(PluralText(translationOf(form, german), PluralForm::Many));
}

// The form follows the rule the language file names; a translation of germanMany may hold a form
// for two to four and one for more (draws/Plurals.h): "vaše 3 řady", "vašich 5 řad".
std::string CountText(const TForm1& form, long long count, const std::string& germanOne,
                      const std::string& germanMany) {
    const PluralForm plural = PluralFormOf(PluralRuleOf(StatusText(form, kPluralRuleText)), count);
    const std::string text =
        translationOf(form, plural == PluralForm::One ? germanOne : germanMany);
    return FillIn(PluralText(text, plural), {std::to_string(count)});
}

std::string ErrorText(const TForm1& form, const ErrorValue& error) {
    return ErrorWords(error, [&form](const std::string& key) -> const std::string* {
        return form.StatusTexts.language() == form.Sprache ? form.StatusTexts.find(key) : nullptr;
    });
}

}  // namespace zw
