#include "form/StatusTexts.h"

#include "form/Form1.h"

namespace zw {

std::string StatusText(const TForm1& form, const std::string& german) {
    if (form.StatusTexts.language() != form.Sprache)
        return german;
    const std::string* translation = form.StatusTexts.find(german);
    return translation ? *translation : german;
}

std::string CountText(const TForm1& form, long long count, const std::string& germanOne,
                      const std::string& germanMany) {
    return FillIn(StatusText(form, count == 1 ? germanOne : germanMany), {std::to_string(count)});
}

std::string ErrorText(const TForm1& form, const ErrorValue& error) {
    return ErrorWords(error, [&form](const std::string& key) -> const std::string* {
        return form.StatusTexts.language() == form.Sprache ? form.StatusTexts.find(key) : nullptr;
    });
}

}  // namespace zw
