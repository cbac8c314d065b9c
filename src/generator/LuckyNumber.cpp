#include "generator/LuckyNumber.h"

#include "draws/TextConvert.h"
#include "generator/RandomGenerator.h"

namespace zw {

void SpeedButton13Click(TForm1& form) {
    const std::string suggestion = std::to_string(Random(form, 99999));
    const std::optional<std::string> answer =
        form.platform.inputBox(form.Message(30) + " (1-99999999)?", form.Message(31), suggestion);
    // The box hands back its initial text on Cancel.
    const auto number = StrToIntPlain(answer.value_or(suggestion));
    if (!number) {
        form.platform.showMessage(form.Message(34));
        return;
    }
    // No range check: zero and negative numbers are taken as their 32-bit pattern.
    form.RandSeed = static_cast<std::uint32_t>(*number);
}

}  // namespace zw
