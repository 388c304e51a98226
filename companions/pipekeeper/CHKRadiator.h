#pragma once

#include "companions/pipekeeper/PlainRecord.h"

// One group of a radiator.
struct SHKRadPieceNum {
    double pieces = 0;  // or its length, for a radiator that is measured in metres
};

// A radiator that is a plain block.
class CHKRadiator : public PlainRecord {
public:
    using PlainRecord::PlainRecord;

    bool GetType(CString& type) const { return GetText(plain::kRadiatorType, type); }
    // "片" unless the radiator names another.
    CString GetUnit() const;
    // "12+10" stands for two groups. False when there is none.
    bool GetPiecesNum(std::vector<SHKRadPieceNum>& groups) const;
};
