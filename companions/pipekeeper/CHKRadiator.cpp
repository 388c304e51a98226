/*
 * Reads a radiator's unit and its groups of pieces from text: "12+10" gives 12 and 10, and former
 * contents of the list are dropped.
 */
#include "companions/pipekeeper/CHKRadiator.h"

#include "platform/base/Numbers.h"

CString CHKRadiator::GetUnit() const {
    CString unit = "片";
    GetText(plain::kUnit, unit);
    return unit;
}

bool CHKRadiator::GetPiecesNum(std::vector<SHKRadPieceNum>& groups) const {
    CString text;
    GetText(plain::kPieces, text);
    groups.clear();
    for (const CString& count : text.SplitSkippingEmpty("+"))
        groups.push_back({LeadingDouble(count)});
    return !groups.empty();
}
