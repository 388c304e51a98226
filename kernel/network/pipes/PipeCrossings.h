#pragma once

#include "kernel/containers/KyList.h"
#include "platform/base/Export.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

namespace HVAC {

// One point at which a main is crossed.
struct SHvacPipeInterData {
    AcDbObjectIdArray m_idsPipe;
    AcGePoint3d m_ptInter;   // on the main
    double m_dDistance = 0;  // from its start
    int m_nFlag = 0;         // the priority of the first of the pipes
};

// By distance; equal ones keep their order.
TALMIRO_EXPORT void SortPipeInterData(KyList<SHvacPipeInterData>& crossings, bool ascending);
// Adds the pipe to the record of that point, or to a new one.
void NoteCrossing(KyList<SHvacPipeInterData>& crossings, const KyDbHvacPipe& main, const KyDbHvacPipe& other,
                  const AcGePoint3d& point);
// Where the candidates meet the main in space, apart from its ends.
KyList<SHvacPipeInterData> FindCrossings(const KyDbHvacPipe& main, const AcDbObjectIdArray& candidates);

// The point of each pipe where the two meet in plan.
TALMIRO_EXPORT bool IntersectPipeOnPlane(const KyDbHvacPipe& first, const KyDbHvacPipe& second, AcGePoint3d& onFirst,
                                         AcGePoint3d& onSecond, AcDb::Intersect mode = AcDb::kOnBothOperands);

enum class PriorityChange {
    Lower = -1,  // below all that cross it
    Split = 0,   // cut at each crossing; the piece before it takes the priority of the pipe there
    Raise = 1,
};

TALMIRO_EXPORT bool ChangePipePriority(KyDbHvacPipe& pipe, PriorityChange change, const AcDbObjectIdArray& skip = {});
TALMIRO_EXPORT bool ChangePipePriority(AcDbObjectId pipe, PriorityChange change, const AcDbObjectIdArray& skip = {});
// False, with both left alone, when no id is a pipe's or a duct's.
TALMIRO_EXPORT bool GetPipesPrioity(const AcDbObjectIdArray& ids, int& highest, int& lowest);

// Raises new pipes above those of other system names that they meet. With their own name they are joined, or bridged
// where the draw settings ask for that.
TALMIRO_EXPORT void DealIntersectPipe(const AcDbObjectIdArray& ids);

}  // namespace HVAC
