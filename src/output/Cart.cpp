#include "output/Cart.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "draws/TippSchein.h"
#include "draws/WebAddress.h"
#include "form/CalculationOptions.h"
#include "form/ServiceRequest.h"
#include "form/StatusTexts.h"
#include "form/Zettelcheck.h"

namespace zw {

namespace {

const std::string kEmptyRow = ",,,,,";

std::string rowText(TForm1& form, int row) {
    const auto texts = RowTexts(form, row);
    std::string joined = texts[0];
    for (std::size_t c = 1; c < texts.size(); ++c)
        joined += "," + texts[c];
    return joined;
}

std::array<std::string, 6> groupTexts(TForm1& form, int firstRow) {
    std::array<std::string, 6> texts;
    for (int k = 0; k < 6; ++k)
        texts[static_cast<std::size_t>(k)] = rowText(form, firstRow + k);
    return texts;
}

}  // namespace

std::string CartRequestPath(int tipps) {
    return "/lotto/lotto.asp?Spiel=Kugelfix&Wo=Lottoland&Tipps=" + std::to_string(tipps);
}

std::string CartAddress(const std::string& answer, const std::array<std::string, 6>& rowTexts) {
    std::string address = answer;
    int last = 0;
    for (int k = 1; k <= 6; ++k) {
        const std::string& text = rowTexts[static_cast<std::size_t>(k - 1)];
        address += (k > 1 ? "&kasten" : "kasten") + std::to_string(k) + "=" + text;
        if (text != kEmptyRow)
            last = k;
    }
    return address + "&Tipps=" + std::to_string(last);
}

std::string CartAddressFault(const TForm1& form, const std::string& address) {
    if (!HasWebScheme(address)) {
        const std::string shown = address.size() > 80 ? address.substr(0, 80) + "..." : address;
        return FillIn(
            StatusText(form, "Die Warenkorb-Adresse ist keine http- oder https-Adresse: %1"),
            {shown});
    }
    if (address.size() > kCartAddressLimit)
        return FillIn(StatusText(form, "Die Warenkorb-Adresse wäre länger als %1 Zeichen."),
                      {std::to_string(kCartAddressLimit)});
    const bool control = std::any_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    if (control)
        return StatusText(form, "Die Warenkorb-Adresse enthält Steuerzeichen.");
    // The same check as every other address handed to the desktop.
    if (!IsWebAddress(address))
        return StatusText(form, "Die Warenkorb-Adresse enthält ein Leerzeichen.");
    return {};
}

void WarenkorbClick(TForm1& form) {
    const auto request =
        ServiceRequest(form, CartRequestPath(CalculationOptions(form).RowsToCalculate()));
    if (!request) {
        form.platform.showMessage(StatusText(form, "Kein Aktualisierungsserver eingestellt"));
        return;
    }
    const HttpResponse response = form.platform.httpGet(*request);
    if (!response.transportOk || response.status >= 400) {
        form.platform.showMessage(RequestFailure(form, response));
        return;
    }
    // Both addresses are made from the rows as they are at the click, and both are checked
    // before either is opened.
    // The answer is one line; its line end is no part of the address.
    std::string answer = response.body;
    if (answer.ends_with("\r\n"))
        answer.resize(answer.size() - 2);
    else if (answer.ends_with('\n'))
        answer.pop_back();
    std::vector<std::string> addresses = {CartAddress(answer, groupTexts(form, 0))};
    if (rowText(form, 6) != kEmptyRow)
        addresses.push_back(CartAddress(answer, groupTexts(form, 6)));
    for (const std::string& address : addresses) {
        if (const std::string fault = CartAddressFault(form, address); !fault.empty()) {
            form.platform.showMessage(fault);
            return;
        }
    }
    // The hint only when the browser took the address: otherwise the panel keeps saying why not.
    const auto open = [&form](const std::string& address) {
        if (form.platform.shellOpen(address))
            form.StatusBar1[1] = StatusText(form, "Überprüfen Sie den Tipp im Warenkorb!!!");
    };
    open(addresses[0]);
    if (addresses.size() == 2)
        form.platform.runAfter(kSecondCartDelayMs, [open, second = addresses[1]] { open(second); });
}

}  // namespace zw
