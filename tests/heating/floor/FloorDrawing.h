/*
 * Gives the floor heating tests their shared matchers, pipe queries and drawing helpers. The
 * queries read the drawing at the moment of the call, so they must be called again after a command
 * has changed it.
 */
#pragma once

#include "platform/hvac/Hvac.h"
#include "tests/support/CommandTest.h"

using testing::AnyOf;

// A straight pipe or curve between the points, in either direction.
inline testing::Matcher<const AcDbCurve*> Joins(const AcGePoint3d& a, const AcGePoint3d& b) {
    return AnyOf(Runs(a, b), Runs(b, a));
}

// An arc about that centre.
MATCHER_P2(BendsAbout, centre, radius, "") {
    // Only the first segment is looked at, so a longer course matches by its beginning alone. The
    // centre is compared in height too.
    const CurveSegment arc = arg->path().segments.front();
    return arc.IsArc() && arc.center.Equal3d(centre) && std::abs(arc.Radius() - radius) < g_distZero;
}

class FloorDrawing : public CommandTest {
protected:
    using Point = AcGePoint3d;
    using Pipes = std::vector<const KyDbHvacPipe*>;

    template <class Test>
    static Pipes PipesWhere(Test test) {
        Pipes pipes = All<KyDbHvacPipe>();
        // Erasing from the full list keeps its order, which lets the tests compare with
        // ElementsAre.
        std::erase_if(pipes, [&](const KyDbHvacPipe* pipe) { return !test(*pipe); });
        return pipes;
    }
    static Pipes Straights() {
        // The sweep is compared with exactly 0, so every pipe is in either Straights or Bends.
        // Vertical pipes count as straight.
        return PipesWhere([](const KyDbHvacPipe& pipe) { return pipe.GetSweepAngle() == 0; });
    }
    static Pipes Bends() {
        return PipesWhere([](const KyDbHvacPipe& pipe) { return pipe.GetSweepAngle() != 0; });
    }
    static Pipes Named(const CString& name) {
        return PipesWhere([&](const KyDbHvacPipe& pipe) { return pipe.GetSystemName() == name; });
    }

    static CStringArray LabelTexts() {
        CStringArray texts;
        for (const KyDbHvacPipeLabel* label : All<KyDbHvacPipeLabel>())
            texts.push_back(label->GetText());
        return texts;
    }

    static AcDbObjectId AddPipe(const Point& start, const Point& end, const CString& name = "供水") {
        // A return pipe must be named by the caller, or it counts as supply.
        auto pipe = std::make_unique<KyDbHvacPipe>(start, end);
        pipe->SetSystemId(SystemId::FloorHeating);
        pipe->SetSystemName(name);
        return AddToCurrentSpace(std::move(pipe));
    }

    // Its inlet is at 0,1000 and its outlet at 0,1300.
    void DrawRoomCoil() { Run("OrvoDrawCoils", "0,0", "4000,3000", "100,1000"); }
};
