#include "form/CalculationOptions.h"

#include <stdexcept>
#include <string>

namespace zw {

namespace {

struct GroupBoxes {
    int frequent;
    int rarest;
};

GroupBoxes groupBoxes(int size) {
    switch (size) {
        case 2:
            return {1, 11};
        case 3:
            return {6, 12};
        case 4:
            return {7, 13};
        default:
            throw std::out_of_range("no preference for groups of " + std::to_string(size));
    }
}

struct DrawLimit {
    int checkBox;
    int upDown;
};

DrawLimit drawLimit(int drawsBack) {
    switch (drawsBack) {
        case 1:
            return {4, 4};
        case 2:
            return {5, 5};
        case 3:
            return {23, 11};
        default:
            throw std::out_of_range("no limit for the draw " + std::to_string(drawsBack) + " back");
    }
}

}  // namespace

bool CalculationOptions::PreferFrequentGroups(int size) const {
    return checked(groupBoxes(size).frequent);
}

bool CalculationOptions::PreferRarestGroups(int size) const {
    return checked(groupBoxes(size).rarest);
}

bool CalculationOptions::LimitSharedWithDraw(int drawsBack) const {
    return checked(drawLimit(drawsBack).checkBox);
}

int CalculationOptions::SharedWithDrawLimit(int drawsBack) const {
    return position(drawLimit(drawsBack).upDown);
}

void CalculationOptions::SetSharedWithDrawLimit(int drawsBack, int limit) {
    m_form.SetPosition(drawLimit(drawsBack).upDown, limit);
}

}  // namespace zw
