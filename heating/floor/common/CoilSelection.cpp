/*
 * Asks the user for coils and pipes and, where the choice says so, widens the picks to what is
 * connected with them. CoilScope reads the stored choice once, when it is constructed, and flips
 * only its own copy on the keyword. The flipped choice reaches the next command only if the caller
 * runs Store.
 */
#include "heating/floor/common/CoilSelection.h"

#include "kernel/network/pipes/CoilCurves.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/base/DefaultValues.h"
#include "platform/drawing/Entities.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr char kScopeKey[] = "HVAC\\DBCN\\COILS\\SELECTCONNECT";

bool StoredScopeIsConnected() {
    // Any stored number other than 1 counts as picked pieces only.
    int stored = 1;
    HVAC::GetDefaultValue(kScopeKey, stored);
    return stored == 1;
}

}  // namespace

ResBufList CoilFilter(const CStringArray& layers) {
    // The operators nest in pairs: the layers restrict only the plain curves inside the AND group,
    // while coils and pipes pass on any layer.
    return {{AcDb::kDxfOperator, "<OR"},
            {AcDb::kDxfOperator, "<AND"},
            {AcDb::kDxfStart, "LINE,ARC,POLYLINE,LWPOLYLINE"},
            {AcDb::kDxfLayerName, Join(layers, ",")},
            {AcDb::kDxfOperator, "AND>"},
            {AcDb::kDxfStart, KyDbHvacCoilPipe::kDxfName},
            {AcDb::kDxfStart, KyDbHvacPipe::kDxfName},
            {AcDb::kDxfOperator, "OR>"}};
}

bool IsPlainCurve(AcDbObjectId id) {
    return OpenForRead<AcDbLine>(id) || OpenForRead<AcDbArc>(id) || OpenForRead<AcDbPolyline>(id);
}

CoilScope::CoilScope(CString verb) : m_verb(std::move(verb)), m_connected(StoredScopeIsConnected()) {}

ResBufList CoilScope::Filter() {
    return CoilFilter({kPlainCoilLayer, "暖-地板-平面图-供水-管线", "暖-地板-平面图-回水-管线"});
}

void CoilScope::Complete(AcDbObjectIdArray& picks) const {
    if (m_connected)
        HVAC::SelectConnectPipecoil(picks, Filter());
}

std::optional<AcDbObjectIdArray> CoilScope::Select() {
    // The prompt is built anew in each round, so after a keyword it shows the flipped choice. An
    // empty answer asks again; only a selection or a cancel leaves the loop.
    for (;;) {
        const CString prompt = "\n选择需要" + m_verb + "的盘管或 [" + SwitchOption() + "]<" + Current() + ">";
        CString keyword;
        AcDbObjectIdArray ids;
        switch (OrvoSelect::GetInstance()->SelectEntity(prompt, kSwitchKey, keyword, ids, Filter())) {
            case SelectStatus::Normal: Complete(ids); return ids;
            case SelectStatus::Cancel: return std::nullopt;
            case SelectStatus::Keyword: Switch(); break;
            case SelectStatus::None: break;
        }
    }
}

void CoilScope::Store() const {
    HVAC::SetDefaultValue(kScopeKey, static_cast<int>(m_connected));
}

bool SelectUntilAnswered(const CString& prompt, const ResBufList& filter, AcDbObjectIdArray& ids) {
    // Every status other than these two, an empty answer included, asks again.
    for (;;) {
        const SelectStatus status = OrvoSelect::GetInstance()->SelectEntity(prompt, ids, filter);
        if (status == SelectStatus::Normal || status == SelectStatus::Cancel)
            return status == SelectStatus::Normal;
    }
}
