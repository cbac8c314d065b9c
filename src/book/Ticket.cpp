#include "book/Ticket.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "draws/Dates.h"
#include "draws/IoError.h"
#include "lotto/Eras.h"

namespace zw::book {

const char* PlayDaysWord(PlayDays days) {
    switch (days) {
        case PlayDays::Wednesday:
            return "wed";
        case PlayDays::Saturday:
            return "sat";
        case PlayDays::Both:
            break;
    }
    return "both";
}

std::optional<PlayDays> PlayDaysFromWord(const std::string& word) {
    for (PlayDays days : {PlayDays::Wednesday, PlayDays::Saturday, PlayDays::Both})
        if (word == PlayDaysWord(days))
            return days;
    return std::nullopt;
}

bool Ticket::SamePlay(const Ticket& other) const {
    return rows == other.rows && from == other.from && draws == other.draws && days == other.days &&
           round == other.round && pricePence == other.pricePence && note == other.note &&
           jackpotPence == other.jackpotPence;
}

void ValidateTicket(const Ticket& ticket, double today) {
    if (ticket.rows.empty())
        throw ShownError(ErrorValue(ErrorKind::TicketWithoutRows));
    if (ticket.rows.size() > kMostRowsPerTicket)
        throw ShownError(
            ErrorValue(ErrorKind::TicketTooManyRows,
                       {std::to_string(ticket.rows.size()), std::to_string(kMostRowsPerTicket)}));
    const int first = lotto::kGameEras.front().firstDraw;
    if (ticket.from < first)
        throw ShownError(ErrorValue(ErrorKind::TicketStartBeforeGame,
                                    {FormatDate(ticket.from), FormatDate(first)}));
    if (ticket.from > std::floor(today) + kLatestStartAfterToday)
        throw ShownError(ErrorValue(ErrorKind::TicketStartTooLate, {FormatDate(ticket.from)}));
    if (ticket.draws < 1 || ticket.draws > kMostDrawsPerTicket)
        throw ShownError(
            ErrorValue(ErrorKind::TicketDrawCount,
                       {std::to_string(ticket.draws), std::to_string(kMostDrawsPerTicket)}));
    if (ticket.round != 1 && ticket.round != 2)
        throw ShownError(ErrorValue(ErrorKind::TicketRound, {std::to_string(ticket.round)}));
    // A hundred pounds a row is far above any price the game ever had; more is a typing error.
    if (ticket.pricePence <= 0 || ticket.pricePence > 10'000)
        throw ShownError(ErrorValue(ErrorKind::TicketPrice, {PenceText(ticket.pricePence)}));
    // Far above any jackpot ever paid: more is a typing error.
    if (ticket.jackpotPence < 0 || ticket.jackpotPence > 100'000'000'000)
        throw ShownError(ErrorValue(ErrorKind::TicketJackpot, {PenceText(ticket.jackpotPence)}));
    // The rows must be rows of the game of the first draw played.
    const lotto::GameEra& era = lotto::EraOf(ticket.from);
    for (std::size_t r = 0; r < ticket.rows.size(); ++r) {
        const std::vector<int> numbers = odds::NumbersOf(ticket.rows[r]);
        if (numbers.size() != 6 || !lotto::FitsEra(ticket.from, numbers))
            throw ShownError(
                ErrorValue(ErrorKind::TicketBadRow,
                           {std::to_string(r + 1), lotto::NumbersText(ticket.rows[r], "-"),
                            std::to_string(era.balls)}));
    }
}

std::string RowsText(const std::vector<odds::RowMask>& rows) {
    std::string text;
    for (odds::RowMask row : rows)
        text += (text.empty() ? "" : " ") + lotto::NumbersText(row, "-");
    return text;
}

std::vector<odds::RowMask> RowsFromText(const std::string& text) {
    std::vector<odds::RowMask> rows;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (rows.size() >= kMostRowsPerTicket)
            throw ShownError(
                ErrorValue(ErrorKind::TicketTooManyRows,
                           {std::to_string(rows.size() + 1), std::to_string(kMostRowsPerTicket)}));
        std::vector<int> numbers;
        std::istringstream parts(word);
        std::string part;
        bool ok = true;
        while (ok && std::getline(parts, part, '-')) {
            ok = !part.empty() && part.size() <= 2 &&
                 std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (ok)
                numbers.push_back(std::stoi(part));
        }
        if (!ok || odds::FaultOfRow(numbers))
            throw ShownError(ErrorValue(
                ErrorKind::TicketBadRow,
                {std::to_string(rows.size() + 1), word, std::to_string(odds::kHighestNumber)}));
        rows.push_back(lotto::MaskOf(numbers));
    }
    return rows;
}

std::string PenceText(std::int64_t pence) {
    const char* sign = pence < 0 ? "-" : "";
    const std::int64_t magnitude = pence < 0 ? -pence : pence;
    std::string cents = std::to_string(magnitude % 100);
    if (cents.size() < 2)
        cents.insert(0, "0");
    return sign + std::to_string(magnitude / 100) + "." + cents;
}

std::optional<std::int64_t> PenceFromText(const std::string& text) {
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 9 || !digits(whole) || fraction.size() > 2 ||
        !digits(fraction) || (point != std::string::npos && fraction.empty()))
        return std::nullopt;
    std::int64_t pence = std::stoll(whole) * 100;
    if (!fraction.empty())
        pence += std::stoll(fraction) * (fraction.size() == 1 ? 10 : 1);
    if (pence <= 0)
        return std::nullopt;
    return pence;
}

}  // namespace zw::book
