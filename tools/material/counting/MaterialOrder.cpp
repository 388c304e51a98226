/*
 * Sorts materials by name and, within a name, by the numbers in the specification, so that DN25
 * comes before DN100. SpecificationGoesBefore tries the leading numbers first, then the forms with
 * X, then refrigerant pairs, and last the number at the end.
 */
#include "tools/material/counting/MaterialOrder.h"

#include "platform/base/Numbers.h"

namespace {

CString RemoveRightNumber(CString text) {
    return text.TrimRight("0123456789.");
}

bool IsRefrigerantPair(const CString& specification) {
    return specification.Contains("φ") && specification.Contains("/");
}

// Nothing when the two start with the same number.
std::optional<bool> LeadsWithLess(const CString& a, const CString& b) {
    const double first = LeadingDouble(a), second = LeadingDouble(b);
    return NT::IsEqual(first, second) ? std::nullopt : std::optional(first < second);
}

bool EndsWithLess(const CString& a, const CString& b) {
    return NT::Less(NT::GetCStringRightNumber(a), NT::GetCStringRightNumber(b));
}

bool SpecificationGoesBefore(const CString& a, const CString& b) {
    if (const auto less = LeadsWithLess(a, b))
        return *less;
    // With equal widths the part after the X decides: 800X320 goes before 800X400.
    if (const int crossA = a.Find(u'X'), crossB = b.Find(u'X'); crossA > 0 && crossB > 0) {
        const CString restA = a.Mid(crossA + 1), restB = b.Mid(crossB + 1);
        return LeadsWithLess(restA, restB).value_or(restA < restB);
    }
    if (IsRefrigerantPair(a) != IsRefrigerantPair(b))
        return IsRefrigerantPair(a);
    // Mid(1) skips the φ, so that φ9.52/φ15.88 is read as starting with 9.52.
    if (IsRefrigerantPair(a))
        return LeadsWithLess(a.Mid(1), b.Mid(1)).value_or(EndsWithLess(a, b));
    return RemoveRightNumber(a) == RemoveRightNumber(b) ? EndsWithLess(a, b) : a < b;
}

bool CompareMaterial(const SMaterialList& a, const SMaterialList& b) {
    return a.name != b.name ? a.name < b.name : SpecificationGoesBefore(a.specification, b.specification);
}

}  // namespace

// The comparison is not transitive for every mix of specifications, which the library's sorts rely on.
void SortMaterials(MaterialList& items) {
    // An insertion sort ends whatever the comparison answers. It swaps only on a strict "before",
    // which keeps equal items in order.
    for (int next = 1; next < items.Length(); ++next) {
        for (int i = next; i > 0 && CompareMaterial(items[i], items[i - 1]); --i)
            std::swap(items[i], items[i - 1]);
    }
}
