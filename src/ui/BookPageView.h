#pragma once
// What the page "Meine Scheine" shows, as texts in the form's language: the table of tickets,
// the balance and the chart of money paid against money won over time.
#include <cstdint>
#include <string>
#include <vector>

#include "book/Balance.h"
#include "form/Form1.h"
#include "ui/BookPage.h"

namespace zw {

struct BookPageView {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> cells;  // one line per ticket, as the header
    std::vector<std::int64_t> ids;                // the ticket of each line
    std::vector<std::string> balance;             // lines of text
    std::string chartTitle;
    std::string paidName, wonName, expectedName;  // the three lines of the chart
    std::vector<book::BalancePoint> points;
    std::string status;
};

BookPageView ComputeBookView(const TForm1& form, const BookPage& page);

}  // namespace zw
