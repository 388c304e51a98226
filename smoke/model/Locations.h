#pragma once

#include "smoke/model/CFPYObject.h"
#include "smoke/records/ExhaustRecords.h"
#include "smoke/records/SupplyRecords.h"

// A location or zone: a type and its record.
template <class Self, class Record>
class TALMIRO_EXPORT CFPYLocation : public CFPYManagerObject {
public:
    CFPYLocation(const CFPYLocation& source) : CFPYManagerObject(source) { TakeFrom(source); }

    std::unique_ptr<CFPYCalObject> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    void Copy(const Self* source) { TakeFrom(*source); }
    void Clear() { record.reset(); }

    int type;
    std::unique_ptr<Record> record;  // null only after Clear

protected:
    CFPYLocation(int locationType, std::unique_ptr<Record> own) : type(locationType), record(std::move(own)) {}

private:
    void TakeFrom(const CFPYLocation& source) {
        if (&source == this)
            return;
        type = source.type;
        record.reset(source.record ? static_cast<Record*>(source.record->Clone().release()) : nullptr);
    }
};

// The types of a pressurised location. Any other number has a front room's record.
enum SupplyLocationType : int { kFrontRoom, kStairwell, kRefugeFloor, kRefugeCorridor, kRefugeFrontRoom };

// A location with pressurised air supply.
class TALMIRO_EXPORT CFPYJiXieFangYanSubSys : public CFPYLocation<CFPYJiXieFangYanSubSys, SFPYInfo> {
public:
    explicit CFPYJiXieFangYanSubSys(int locationType = kStairwell);
    CString GetClassNameW() const override { return "CFPYJiXieFangYanSubSys"; }

    // Whether it has a record, and of the kind that its type selects.
    bool HasRecordOfItsType() const;
};

// A zone; its type is a PlaceType.
template <class Self, class Record>
class TALMIRO_EXPORT CFPYZone : public CFPYLocation<Self, Record> {
public:
    CFPYZone() : CFPYLocation<Self, Record>(kCorridor, std::make_unique<Record>()) {}
    explicit CFPYZone(int placeType) : CFPYZone() {
        this->type = placeType;
        this->record->SetLocType(placeType);
    }

    bool HasRecordOfItsType() const { return this->record != nullptr; }
};

// A zone of mechanical exhaust.
class TALMIRO_EXPORT CFPYJiXiePaiYanSubSys : public CFPYZone<CFPYJiXiePaiYanSubSys, SFPYJiXiePY_DataInfo> {
public:
    using CFPYZone::CFPYZone;
    CString GetClassNameW() const override { return "CFPYJiXiePaiYanSubSys"; }
};

// A zone of natural exhaust.
class TALMIRO_EXPORT CFPYZiRanPaiYanSubSys : public CFPYZone<CFPYZiRanPaiYanSubSys, SFPYZiRanPY_DataInfo> {
public:
    using CFPYZone::CFPYZone;
    CString GetClassNameW() const override { return "CFPYZiRanPaiYan"; }
};
