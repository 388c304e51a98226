// Adds up the lengths of pipes and ducts, and writes the sum into the drawing.

#include "heating/common/OrvoFhFunction.h"
#include "kernel/nt/NT.h"
#include "platform/base/DefaultValues.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

constexpr char kModeKey[] = "HVAC\\COMMON\\CDTJ\\TYPE";

// The index is stored.
constexpr struct Mode {
    const char* keyword;
    // Entity names for the selection filter, separated by commas.
    const char* types;
    const char* prompt;
    const char* others;
} kModes[] = {
    {"E", "ORVO_PIPE,ORVO_DUCT", "\n选择需要统计的风管和水管或 [统计风管(H)/统计水管(B)]", "H B"},
    {"B", "ORVO_PIPE", "\n选择需要统计的水管或 [统计风管(H)/统计风管和水管(E)]", "H E"},
    {"H", "ORVO_DUCT", "\n选择需要统计的风管或 [统计水管(B)/统计风管和水管(E)]", "B E"},
};

void WriteTotal(const AcDbObjectIdArray& ids) {
    double length = 0;
    for (const AcDbObjectId id : ids) {
        // An object that does not open as a pipe base adds nothing to the length.
        if (const auto member = OpenForRead<KyDbPipeBase>(id))
            length += member->GetActualLength();
    }
    // Lengths are summed in mm and shown in metres, so 12345 is written as 12.345m.
    const CString total =
        "总计选中 " + NT::itoa(ids.size()) + " 根管线 共计长度: " + NT::ftoa(length / kMmPerMetre, 3) + "m";
    auto text = std::make_unique<AcDbText>(AcGePoint3d::kOrigin, total, g_dCHTextHeight * KyDbGetPrintScale());
    text->setTextStyle(KyHvacDrawSetManager::GetLabelTextStyle());
    NT::DragGenEntity(AddToCurrentSpace(std::move(text)), AcGePoint3d::kOrigin, true);
}

}  // namespace

void OrvoFhFunction::CountPipeLength() {
    int index = 0;
    HVAC::GetDefaultValue(kModeKey, index);
    // A stored index outside the table, such as 3 or -1, falls back to the first mode.
    const Mode* mode = index > 0 && index < std::ssize(kModes) ? &kModes[index] : kModes;
    // A finished selection writes its total and asks again in the same mode, a keyword changes the
    // mode, and every other status ends the loop.
    for (;;) {
        CString keyword;
        AcDbObjectIdArray ids;
        const SelectStatus status = OrvoSelect::GetInstance()->SelectEntity(mode->prompt, mode->others, keyword, ids,
                                                                            {{AcDb::kDxfStart, mode->types}});
        if (status == SelectStatus::Normal)
            WriteTotal(ids);
        else if (status != SelectStatus::Keyword)
            break;
        // The keyword is empty at the start of each round, so without a new one the mode stays.
        for (const Mode& other : kModes) {
            if (keyword == other.keyword)
                mode = &other;
        }
    }
    // The distance from the start of the table is the index. It is stored once, after the loop, so
    // the last mode used is the one kept.
    HVAC::SetDefaultValue(kModeKey, mode - kModes);
}
