/*
 * Chooses the record class that goes with a supply location's type, both to build a location and
 * to check one later.
 */
#include "smoke/model/Locations.h"

#include <typeinfo>

namespace {

std::unique_ptr<SFPYInfo> NewRecord(int locationType) {
    switch (locationType) {
        case kStairwell: return std::make_unique<SFPYJixFY_LouTiJianInfo>();
        case kRefugeFloor:
        case kRefugeCorridor: return std::make_unique<SFPYJixFY_BiNanJianAndBiNanZDInfo>();
        case kRefugeFrontRoom: return std::make_unique<SFPYJixFY_BiNanFRInfo>();
        default: return std::make_unique<SFPYJixFY_QianShiInfo>();
    }
}

}  // namespace

CFPYJiXieFangYanSubSys::CFPYJiXieFangYanSubSys(int locationType)
    : CFPYLocation(locationType, NewRecord(locationType)) {}

bool CFPYJiXieFangYanSubSys::HasRecordOfItsType() const {
    const std::unique_ptr<SFPYInfo> expected = NewRecord(type);
    const SFPYInfo *own = record.get(), *wanted = expected.get();
    // Compares exact dynamic classes, so kRefugeFloor and kRefugeCorridor accept the same record.
    // own is tested first because typeid throws on a dereferenced null pointer.
    return own && typeid(*own) == typeid(*wanted);
}
