#pragma once
// The cart link: the maker's service names the broker's cart address, the rows of the tip sheet
// are appended to it, and the browser opens it (rows 7 to 12 in a second address two seconds
// later).
#include <array>
#include <string>

#include "form/Form1.h"

namespace zw {

constexpr std::size_t kCartAddressLimit = 2048;
constexpr int kSecondCartDelayMs = 2000;

// "/lotto/lotto.asp?Spiel=Kugelfix&Wo=Lottoland&Tipps=" and the number of rows to calculate.
std::string CartRequestPath(int tipps);

// answer + "kasten1=R1&kasten2=R2&...&kasten6=R6&Tipps=n", the row texts inserted as they are;
// n is the place of the last row that is not ",,,,,", or 0.
std::string CartAddress(const std::string& answer, const std::array<std::string, 6>& rowTexts);

// Why the browser must not be given this address, or empty when it may be: only http:// and
// https:// addresses that fit the 2048-character address and hold no control characters.
std::string CartAddressFault(const TForm1& form, const std::string& address);

// The button "Cart": asks the service, opens the first address and, when row 7 holds anything,
// the second one two seconds later. Every failure is shown in a message box and opens nothing.
void WarenkorbClick(TForm1& form);

}  // namespace zw
