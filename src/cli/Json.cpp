#include "cli/Json.h"

#include <cstdio>

#include "draws/Dates.h"
#include "draws/TextLines.h"
#include "draws/TippSchein.h"
#include "form/Chart.h"

namespace zw::cli {

nlohmann::json DrawJson(const TZiehung& draw) {
    return {{"date", FormatIsoDate(draw.Datum)},
            {"numbers", std::vector<int>(draw.Zahlen.begin(), draw.Zahlen.begin() + 6)},
            {"bonus", draw.Zahlen[6]}};
}

std::string DrawLine(const TZiehung& draw) {
    std::string line = FormatDate(draw.Datum);
    for (std::size_t i = 0; i < 6; ++i)
        line += ' ' + std::to_string(draw.Zahlen[i]);
    return line + "  B: " + std::to_string(draw.Zahlen[6]);
}

std::string ColourText(Colour colour) {
    if (colour == kClWindow)
        return "window";
    if (colour == kClSeries)
        return "series";
    if (colour == kClWindowText)
        return "windowtext";
    if (colour == kClBtnFace)
        return "btnface";
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", colour & 0xFFFFFF);
    return buffer;
}

nlohmann::json SheetJson(TForm1& form) {
    nlohmann::json rows = nlohmann::json::array();
    for (const TippRow& row : kTippSchein) {
        nlohmann::json fields = nlohmann::json::array();
        nlohmann::json colours = nlohmann::json::array();
        for (int field : row.fields) {
            fields.push_back(form.Edit(field).text);
            colours.push_back(ColourText(form.Edit(field).colour));
        }
        const Control& hits = form.Label(row.hitsLabel);
        rows.push_back({{"fields", fields},
                        {"locked", form.Label(row.rowLabel).fontColour == kClRed},
                        {"hits", hits.caption},
                        {"hitsRed", hits.fontColour == kClRed},
                        {"sum", form.Label(row.sumLabel).caption},
                        {"fieldColours", colours}});
    }
    return rows;
}

nlohmann::json ViewJson(TForm1& form) {
    nlohmann::json zahl = nlohmann::json::array();
    for (int i = 1; i <= 8; ++i)
        zahl.push_back(form.Zahl[static_cast<std::size_t>(i)]);
    return {{"position", form.Position},         {"date", FormatIsoDate(form.Datum1)},
            {"label29", form.Label(29).caption}, {"label35", form.Label(35).caption},
            {"label13", form.Label(13).caption}, {"zahl", zahl}};
}

nlohmann::json StatistikJson(const TForm1& form) {
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& entry : form.Statistik)
        pairs.push_back({entry[0], entry[1]});
    return pairs;
}

nlohmann::json WithValidUtf8(const nlohmann::json& value) {
    if (value.is_string())
        return ToValidUtf8(value.get_ref<const std::string&>(), CodePage::Windows1252);
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value)
            out.push_back(WithValidUtf8(item));
        return out;
    }
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[ToValidUtf8(it.key(), CodePage::Windows1252)] = WithValidUtf8(it.value());
        return out;
    }
    return value;
}

std::string JsonText(const nlohmann::json& value) {
    return WithValidUtf8(value).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zw::cli
