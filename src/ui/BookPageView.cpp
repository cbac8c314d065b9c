#include "ui/BookPageView.h"

#include "draws/Dates.h"
#include "form/StatusTexts.h"
#include "ui/Words.h"

namespace zw {

namespace {

std::string Days(const TForm1& form, book::PlayDays days) {
    switch (days) {
        case book::PlayDays::Wednesday:
            return StatusText(form, "Mi");
        case book::PlayDays::Saturday:
            return StatusText(form, "Sa");
        case book::PlayDays::Both:
            break;
    }
    return StatusText(form, "Mi + Sa");
}

std::string Gbp(const TForm1& form, std::int64_t pence) {
    return Words(form).Fixed(static_cast<double>(pence) / 100, 2);
}

}  // namespace

BookPageView ComputeBookView(const TForm1& form, const BookPage& page) {
    BookPageView view;
    view.header = {
        StatusText(form, "Nr."),       StatusText(form, "Reihen"),  StatusText(form, "ab"),
        StatusText(form, "Ziehungen"), StatusText(form, "Tage"),    StatusText(form, "Preis"),
        StatusText(form, "Gewinne"),   StatusText(form, "bezahlt"), StatusText(form, "gewonnen"),
        StatusText(form, "offen"),     StatusText(form, "Notiz")};
    for (const BookEntry& entry : page.entries) {
        const book::Ticket& t = entry.ticket;
        const std::int64_t paid = t.pricePence * static_cast<std::int64_t>(t.rows.size()) * t.draws;
        std::vector<std::string> line = {
            std::to_string(t.id),
            std::to_string(t.rows.size()),
            FormatDate(t.from),
            std::to_string(t.draws),
            Days(form, t.days),
            Gbp(form, t.pricePence),
            entry.result ? WinsText(form, *entry.result) : StatusText(form, "nicht geprüft"),
            Gbp(form, paid),
            entry.result ? Gbp(form, entry.result->wonPence + t.jackpotPence) : std::string("-"),
            entry.result ? std::to_string(entry.result->openDraws) : std::to_string(t.draws),
            t.note};
        view.cells.push_back(std::move(line));
        view.ids.push_back(t.id);
    }
    if (page.balance) {
        view.balance = BalanceLines(form, *page.balance);
        view.points = page.balance->timeline;
    }
    view.chartTitle = StatusText(form, "Bezahlt und gewonnen (GBP, aufsummiert)");
    view.paidName = StatusText(form, "bezahlt");
    view.wonName = StatusText(form, "gewonnen");
    view.expectedName = StatusText(form, "erwartet");
    view.status = page.status;
    return view;
}

}  // namespace zw
