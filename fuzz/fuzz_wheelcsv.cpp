// The wheel CSV of "wheel verify", "wheel history" and the page "Systeme": any bytes either give
// rows or a WheelFileError naming a line, and both agree with a plain reading of the same text:
// the same rows in the same order, or a fault on the first line that is no row.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draws/CodePages.h"
#include "draws/TextLines.h"
#include "wheel/WheelFile.h"

namespace {

using zw::wheel::Mask;

bool isSeparator(char c) {
    return c == ',' || c == ';' || c == '\t' || c == ' ';
}

// A field of digits only, its leading zeros dropped, is a number when what is left reads 1..59.
std::optional<int> plainNumber(const std::string& field) {
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::string digits = field.substr(std::min(field.find_first_not_of('0'), field.size()));
    if (digits.empty() || digits.size() > 2)
        return std::nullopt;
    const int value = std::stoi(digits);
    return value <= 59 ? std::optional<int>(value) : std::nullopt;
}

struct PlainReading {
    std::vector<Mask> rows;
    int faultLine = 0;  // the first line that is no row, 0 for none
};

PlainReading plainReading(const std::string& text) {
    PlainReading reading;
    const std::vector<std::string> lines = zw::SplitLines(text);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        std::vector<std::string> fields{""};
        for (char c : lines[l]) {
            if (isSeparator(c))
                fields.emplace_back();
            else
                fields.back() += c;
        }
        std::vector<int> numbers;
        bool blank = true, fault = false;
        for (const std::string& field : fields) {
            if (field.empty())
                continue;
            blank = false;
            const auto n = plainNumber(field);
            if (!n)
                fault = true;
            else
                numbers.push_back(*n);
        }
        if (blank)
            continue;
        Mask row = 0;
        for (int n : numbers)
            row |= Mask{1} << n;
        if (fault || numbers.size() != 6 || std::popcount(row) != 6) {
            reading.faultLine = static_cast<int>(l) + 1;
            return reading;
        }
        reading.rows.push_back(row);
    }
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PlainReading plain = plainReading(zw::DecodeUtf8Text(bytes, zw::CodePage::Windows1252));
    try {
        if (zw::wheel::ReadWheelCsv(bytes) != plain.rows || plain.faultLine != 0)
            std::abort();
    } catch (const zw::wheel::WheelFileError& e) {
        if (plain.faultLine == 0 || e.fault().line != plain.faultLine)
            std::abort();
    }
    return 0;
}
