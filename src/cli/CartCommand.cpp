#include "cli/Commands.h"

namespace zw::cli {

// The button "Cart" with the addresses printed instead of opened (the second one at once).
int CartCommand(Context& context) {
    RequireNoMoreArguments(context);
    const std::size_t openedBefore = context.platform.opened.size();
    const std::size_t messagesBefore = context.platform.messages.size();
    context.main.Click("Warenkorb");
    const std::vector<std::string> addresses(
        context.platform.opened.begin() + static_cast<long>(openedBefore),
        context.platform.opened.end());
    context.out["addresses"] = addresses;
    if (!context.json)
        for (const std::string& address : addresses)
            context.text << address << '\n';
    return context.platform.messages.size() > messagesBefore ? 1 : 0;
}

}  // namespace zw::cli
