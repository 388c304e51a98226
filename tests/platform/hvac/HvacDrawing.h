/*
 * Gives the HVAC tests short ways to draw pipes, ducts and labels, to move them, and to ask what
 * became connected. Entities are built as locals, put into the current space as clones and from
 * then on known by id.
 */
#pragma once

#include "platform/hvac/Hvac.h"
#include "tests/support/CommandTest.h"

/* The vectors are compared whole, length included, so (-5, 0, 0) does not match (-1, 0, 0). */
inline testing::Matcher<const AcGeVector3d&> Points(const AcGeVector3d& direction) {
    return testing::Truly([=](const AcGeVector3d& vector) { return vector.isEqualTo(direction, g_fZero); });
}

class HvacDrawing : public CommandTest {
protected:
    /* The drawing gets a clone, so the caller keeps its own entity and later changes to it do not
       reach the drawing. */
    template <class T>
    static AcDbObjectId Put(const T& entity) {
        return AddToCurrentSpace(entity.clone());
    }

    static KyDbHvacPipe Pipe(const AcGePoint3d& start, const AcGePoint3d& end, const CString& name = "供水",
                             int priority = 0, SystemId system = SystemId::HouseholdHeating) {
        KyDbHvacPipe pipe(start, end);
        pipe.SetSystemId(system);
        pipe.SetSystemName(name);
        pipe.SetPriority(priority);
        return pipe;
    }
    static AcDbObjectId AddPipe(const AcGePoint3d& start, const AcGePoint3d& end) { return Put(Pipe(start, end)); }

    static AcDbObjectId AddDuct(const AcGePoint3d& start, const AcGePoint3d& end, double width = 500) {
        KyDbHvacDuct duct(start, end);
        duct.SetWidth(width);
        return Put(duct);
    }

    static AcDbObjectId AddLabel(AcDbObjectId subject, const AcGePoint3d& point) {
        KyDbHvacPipeLabel label;
        label.AddLabelData({LabelItem::kDiameter, "20", "DN"});
        label.SetLocation(point + AcGeVector3d(0, 100));
        label.Attach(subject, point);
        return Put(label);
    }

    static void Move(AcDbObjectId id, const AcGeVector3d& offset) {
        OpenForWrite<AcDbEntity>(id)->transformBy(AcGeMatrix3d::translation(offset));
    }
    /* Needed after changes made outside Call, before their effect on neighbours is checked. */
    static void Update() { KyReactors::GetCurDocReactor()->Update(0); }

    /* T picks the kind of neighbour to list; the entity asked is read as a KyDbPipeEntity whatever
       T is. */
    template <class T = KyDbPipeEntity>
    static AcDbObjectIdArray Connected(AcDbObjectId id) {
        return Peek<KyDbPipeEntity>(id)->GetConnectEnt(T::desc());
    }

    static std::vector<FittingType> FittingTypes() {
        std::vector<FittingType> types;
        for (const KyDbFittingBase* fitting : All<KyDbFittingBase>())
            types.push_back(fitting->GetFittingType());
        return types;
    }
};
