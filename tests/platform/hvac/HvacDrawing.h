#pragma once

#include <gmock/gmock.h>

#include "platform/hvac/Hvac.h"

MATCHER_P3(IsAt, x, y, z, "") {
    return AcGePoint3d(arg.x, arg.y, arg.z).Equal3d(AcGePoint3d(x, y, z));
}

// An empty working drawing that records undo.
class HvacDrawing : public testing::Test {
protected:
    HvacDrawing() {
        SetWorkingDatabase(m_database.get());
        m_database->undoJournal().SetRecording(true);
    }
    void TearDown() override { EXPECT_THAT(m_database->takeAccessFaults(), testing::IsEmpty()); }

    template <class T>
    static AcDbObjectId Add(const T& entity) {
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
    static AcDbObjectId AddPipe(const AcGePoint3d& start, const AcGePoint3d& end) { return Add(Pipe(start, end)); }

    static AcDbObjectId AddDuct(const AcGePoint3d& start, const AcGePoint3d& end, double width = 500) {
        KyDbHvacDuct duct(start, end);
        duct.SetWidth(width);
        return Add(duct);
    }

    static AcDbObjectId AddLabel(AcDbObjectId subject, const AcGePoint3d& point) {
        KyDbHvacPipeLabel label;
        label.AddLabelData({LabelItem::kDiameter, "20", "DN"});
        label.SetLocation(point + AcGeVector3d(0, 100));
        label.Attach(subject, point);
        return Add(label);
    }

    static void Move(AcDbObjectId id, const AcGeVector3d& offset) {
        OpenForWrite<AcDbEntity>(id)->transformBy(AcGeMatrix3d::translation(offset));
    }
    static void Update() { KyReactors::GetCurDocReactor()->Update(0); }

    // One undo step, as a command is.
    void Step(const std::function<void()>& work) {
        m_database->undoJournal().BeginGroup();
        work();
        Update();
        m_database->undoJournal().EndGroup();
    }

    template <class T = KyDbPipeEntity>
    static AcDbObjectIdArray Connected(AcDbObjectId id) {
        return Peek<KyDbPipeEntity>(id)->GetConnectEnt(T::desc());
    }

    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> entities;
        for (AcDbObjectId id : m_database->entitiesOfClass(T::desc()))
            entities.push_back(Peek<T>(id));
        return entities;
    }

    std::vector<FittingType> FittingTypes() const {
        std::vector<FittingType> types;
        for (const KyDbFittingBase* fitting : All<KyDbFittingBase>())
            types.push_back(fitting->GetFittingType());
        return types;
    }

    std::unique_ptr<AcDbDatabase> m_database = std::make_unique<AcDbDatabase>();
};
