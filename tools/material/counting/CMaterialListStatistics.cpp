/*
 * Runs one count: it selects entities by the options, parts custom entities from plain ones, and
 * lets the counters of each system add to a shared tally. Only then are the items sorted and their
 * quantities turned into text. The tally is not emptied at the start, so an object serves for a
 * single count.
 */
#include "tools/material/counting/CMaterialListStatistics.h"

#include "kernel/select/OrvoSelect.h"
#include "platform/drawing/KyDbEntity.h"
#include "platform/drawing/Open.h"
#include "platform/editor/Editor.h"
#include "tools/material/counting/AirSide.h"
#include "tools/material/counting/CountFilter.h"
#include "tools/material/counting/LineDrawnPlans.h"
#include "tools/material/counting/MaterialOrder.h"
#include "tools/material/counting/WaterSide.h"

bool CMaterialListStatistics::DoStatistics(Scope scope) {
    OrvoSelect& select = *OrvoSelect::GetInstance();
    const ResBufList filter = CountFilter(m_options);
    AcDbObjectIdArray selected;
    // The result is not checked, so a drawing without matching entities gives an empty list and
    // true.
    if (scope == Scope::WholeDrawing)
        select.AllSelectEntity(selected, filter);
    else if (select.SelectEntity("\n请选择需要统计的实体", selected, filter) != SelectStatus::Normal)
        return false;

    AcDbObjectIdArray custom, plain;
    for (const AcDbObjectId id : selected)
        (OpenForRead<KyDbEntity>(id) ? custom : plain).push_back(id);

    // No two of these take the same class of entity in the same system.
    if (m_options.air)
        StatDuctSystem(custom, m_options, m_tally);
    // One pass serves both systems, so it must not run once for each option.
    if (m_options.water || m_options.multiSplit)
        StatWaterSystem(custom, m_options, m_tally);
    if (m_options.heating || m_options.lineDrawnWater)
        CountLineDrawnPlans(plain, m_options, m_tally);
    if (m_options.heating)
        StatHeatingSystem(custom, m_options, m_tally);

    SortMaterials(m_tally.items);
    // Must wait until all counters have added their quantities, because later users read only the
    // text.
    for (SMaterialList& item : m_tally.items)
        item.quantityText = QuantityText(item.quantity);
    if (m_tally.uncountable > 0)
        acutPrintf(Format("\n有%d个实体缺少统计所需的数据，未计入材料表。", m_tally.uncountable));
    return true;
}
