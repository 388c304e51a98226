/*
 * Keeps the list of counted materials and makes the items that go into it. AddMaterial merges
 * equal articles, while Measure turns a length and a bore into the quantity and unit that the
 * options ask for. Bores are in millimetres and lengths in metres.
 */
#include "tools/material/counting/Tally.h"

#include "platform/base/Numbers.h"
#include "platform/hvac/core/HvacGeometry.h"

void Tally::AddMaterial(SMaterialList item, Compare compare) {
    const auto equal = std::ranges::find_if(items, [&](const SMaterialList& earlier) {
        return IsSameArticle(earlier, item) && (compare == Compare::WithoutRemark || earlier.remark == item.remark);
    });
    if (equal == items.end()) {
        items.Append(std::move(item));
        return;
    }
    // The earlier item keeps its own remark, even when the remarks were not compared.
    equal->quantity += item.quantity;
    equal->sourceIds.insert(equal->sourceIds.end(), item.sourceIds.begin(), item.sourceIds.end());
}

SMaterialList Pieces(const CString& name, const CString& specification, double count, const CString& unit) {
    return {.name = name, .specification = specification, .unit = unit, .quantity = count};
}

SMaterialList Metres(const CString& name, const CString& specification, double length) {
    return Pieces(name, specification, length, "米");
}

double Bore::Surface(double length) const {
    // A 500×200 duct of 10 m gives 2 * 700 / 1000 * 10 = 14 m2.
    return (isRound ? kPi * width : 2 * (width + height)) / kMmPerMetre * length;
}

double Bore::Volume(double length) const {
    // The same duct gives 500 * 200 / 1000000 * 10 = 1 m3.
    return (isRound ? kPi * width * width / 4 : width * height) / (kMmPerMetre * kMmPerMetre) * length;
}

CString Bore::Text() const {
    return isRound ? "φ" + NT::ftoa(width) : NT::ftoa(width) + "×" + NT::ftoa(height);
}

// Sets unit and quantity only; for a count type outside the four it returns false and leaves the
// item as it was.
bool Measure(SMaterialList& item, const Bore& bore, double length, const SMaterialListOptions::Conduits& options) {
    const auto set = [&](const CString& unit, double quantity) {
        item.unit = unit;
        item.quantity = quantity;
        return true;
    };
    switch (options.countType) {
        case CountType::Length: return set("米", length);
        case CountType::Surface: return set("m2", bore.Surface(length));
        case CountType::Volume: return set("m3", bore.Volume(length));
        case CountType::Weight: return set("kg", bore.Volume(length) * options.density);
    }
    return false;
}
