/*
 * Draws the simple plans that the command tests work on: lines and other curves turned into pipes
 * by a layer and a few named values, and blocks inserted by command. The helpers hand back object
 * ids so that calls can be nested, and the matcher reads the same named values back from an
 * object.
 */
#pragma once

#include "kernel/nt/NT.h"
#include "tests/support/CommandTest.h"

using XDataValues = std::vector<std::pair<CString, CString>>;

// A missing value fails even when an empty one is wanted, and the listener shows what was found.
MATCHER_P2(HasXData, name, wanted, "") {
    CString value;
    const bool found = NT::GetXdata(arg, name, value);
    *result_listener << "it has " << (found ? value : "none");
    return found && value == wanted;
}

// A line-drawn plan.
class PlainPlan : public CommandTest {
protected:
    static constexpr char kSupplyLayer[] = "分户-平面图供水干管";

    // The layer is given by its id and translated to the user's layer name. Values under other
    // names stay, so calls can be stacked on one object.
    static AcDbObjectId With(AcDbObjectId id, const CString& layerId, const XDataValues& values) {
        OpenForWrite<AcDbEntity>(id)->setLayer(NT::GetUserLayer(layerId));
        for (const auto& [name, value] : values)
            NT::SetXdata(id, name, value);
        return id;
    }
    static AcDbObjectId AsPipe(AcDbObjectId id, const CString& elevation = "2.8") {
        return With(id, kSupplyLayer, {{"管径", "25"}, {"管材", "镀锌钢管"}, {"相对标高", elevation}});
    }
    static AcDbObjectId Pipe(const AcGePoint3d& start, const AcGePoint3d& end, const CString& elevation = "2.8") {
        return AsPipe(AddLine(start, end), elevation);
    }
    // A block of the library, by the editor's own command.
    AcDbObjectId Insert(const CString& block, const CString& point, const CString& scale = "1") {
        // The two empty answers take the defaults of the remaining prompts. The block must exist,
        // as the newest one in the drawing is returned.
        Run("INSERT", block, point, scale, "", "");
        return All<AcDbBlockReference>().back()->objectId();
    }
    static void Lock(const CString& layer) {
        OpenForWrite<AcDbLayerTableRecord>(WorkingDatabase().layerTable().getAt(layer))->setIsLocked(true);
    }

    static std::vector<const AcDbLine*> Lines() { return All<AcDbLine>(); }
    static std::vector<const AcDbBlockReference*> Blocks() { return All<AcDbBlockReference>(); }
};
