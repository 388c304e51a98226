/*
 * Places risers at picked points and labels risers with their numbers. PlaceRisers loops over the
 * picks, and AddRisers turns each into one riser per system name, all under one code from
 * NextFreeCode. Labelling is separate and works on given ids: it first gathers where each code
 * stands, then puts a label at each place that has none. Elevations in the settings are metres and
 * become millimetres when a riser is made.
 */
#include "companions/waterpipe/Risers.h"

#include "companions/waterpipe/WaterPipe.h"
#include "kernel/nt/EditorUtilities.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Screen.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr double kLabelDistance = 7;  // paper mm, sideways and upwards

int NextFreeCode(SystemId system) {
    // The 0 keeps new codes from starting below 1 and gives rbegin a value in a drawing without
    // risers. With 1, 2 and 5 used, filling the gaps gives 3; otherwise the search starts at 5 and
    // gives 6.
    std::set<int> used{0};
    for (const AcDbObjectId id : WorkingDatabase().entitiesOfClass(KyDbHvacPipe::desc())) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        if (pipe && pipe->GetPipeType() == PipeType::Riser && pipe->GetSystemId() == system)
            used.insert(pipe->GetCode());
    }
    int code = KyHvacDrawSetManager::GetInstance().GetCnDrawSetData().fillRiserCodeGaps ? 0 : *used.rbegin();
    while (used.contains(code))
        ++code;
    return code;
}

void AddRisers(const PipeSettings& settings, AcGePoint3d point) {
    const SHvacDrawSetData& looks = DrawSettingsOf(settings.system);
    // The user may type a bottom that lies above the top; the two are put in order here.
    const auto [bottom, top] = std::minmax(settings.elevation, settings.topElevation);
    // Taken once, before the loop: the first riser of a pair is already in the drawing when the
    // second is made, so a new search would give that one another number.
    const int code = NextFreeCode(settings.system);
    for (const CString& name : settings.SystemNames()) {
        auto riser = std::make_unique<KyDbHvacPipe>(point.atZ(bottom * kMmPerMetre), point.atZ(top * kMmPerMetre));
        riser->SetPipeType(PipeType::Riser);
        riser->SetSystemId(settings.system);
        riser->SetSystemName(name);
        riser->SetDiameter(settings.diameter);
        riser->SetMaterial(settings.material);
        riser->SetCode(code);
        riser->SetRiserPlanDiameter(looks.riserPlanDiameter);
        riser->SetVertPipeType(IsReturnName(name) ? looks.returnVertPipeType : looks.vertPipeType);
        HVAC::SetHvacEntLayer(*riser, name, true, settings.system);
        AddToCurrentSpace(std::move(riser));
        point = acutPolar(point, UcsToWcs(ToRadians(settings.pairAngle)), settings.spacing);
    }
    KyReactors::GetCurDocReactor()->Update();
}

bool HasNumberLabel(const KyDbHvacPipe& riser) {
    return std::ranges::any_of(riser.GetAttachObjectId(), [](AcDbObjectId id) {
        const auto label = OpenForRead<KyDbHvacPipeLabel>(id);
        return label && label->GetLabelType() == LabelType::RiserNumber;
    });
}

// Up and away from the middle of the risers that share its number, so that the labels of a pair stay apart.
AcGeVector3d LabelOffset(const AcGePoint3d& place, const AcGePoint3d& middle) {
    const AcGeVector3d away = place.Equal2d(middle) ? AcGeVector3d::kXAxis : (place - middle).inPlan().normal();
    const AcGeVector3d side = away.perpVector();
    // Two risers side by side get their labels up left and up right. When one stands above the
    // other in plan, the side vector is horizontal, so the right is chosen for both, and one label
    // goes up and the other down.
    const bool downwards = std::abs(side.y) > g_fZero ? side.y < 0 : side.x < 0;
    return (away + (downwards ? -side : side)) * kLabelDistance * KyDbGetPrintScale();
}

void AddNumberLabel(const KyDbHvacPipe& riser, const AcGePoint3d& middle, SystemId system) {
    auto label = std::make_unique<KyDbHvacPipeLabel>();
    label->SetLabelType(LabelType::RiserNumber);
    label->SetSystemId(system);
    label->SetSystemName(riser.GetSystemName());
    label->AddLabelData({"CODE", NT::itoa(riser.GetCode())});
    label->SetTextStyle(KyHvacDrawSetManager::GetLabelTextStyle());
    label->SetLocation(riser.GetLocation() + LabelOffset(riser.GetLocation(), middle));
    label->Attach(riser.objectId(), riser.GetLocation());
    HVAC::SetHvacEntLayer(*label, riser.GetSystemName(), true, system);
    AddToCurrentSpace(std::move(label));
}

}  // namespace

void PlaceRisers(PipeSettings& settings) {
    int placed = 0;
    const auto offer = [&] {
        Options options;
        settings.OfferPipes(options);
        settings.OfferSizes(options);
        if (placed > 0) {
            options.Add("Undo", "撤销", [&] {
                NT::UndoCommand(UndoStep::Back);
                --placed;
            });
        }
        return options;
    };
    while (const auto point = AskPointOrOption(
               "指定立管位置", [&] { return settings.Summary(); }, offer)) {
        // Refused before the mark is set, so that each mark belongs to one placement and `placed`
        // counts the steps that Undo may take back.
        if (NT::IsEqual(settings.elevation, settings.topElevation)) {
            PrintLine("立管的底标高与顶标高不能相同。");
            continue;
        }
        NT::UndoCommand(UndoStep::Mark);
        AddRisers(settings, *point);
        ++placed;
    }
}

void HVAC::DO_RISERLABEL(const AcDbObjectIdArray& ids, SystemId system) {
    std::map<int, AcDbExtents> placesOfCode;
    std::vector<Opened<KyDbHvacPipe>> risers;
    AcGePoint3dArray labelled;
    // All places must be known before the first label is made, because the middle of a code
    // depends on every riser that has it: number 3 at x = 0 and x = 200 has its middle at 100, and
    // its labels go to either side.
    for (const AcDbObjectId id : ids) {
        if (auto riser = OpenForRead<KyDbHvacPipe>(id)) {
            placesOfCode[riser->GetCode()].addPoint(riser->GetLocation());
            if (HasNumberLabel(*riser))
                labelled.push_back(riser->GetLocation());
            risers.push_back(std::move(riser));
        }
    }
    for (const auto& riser : risers) {
        if (std::ranges::any_of(labelled,
                                [&](const AcGePoint3d& place) { return place.Equal2d(riser->GetLocation()); }))
            continue;
        // Risers that stand over each other share a place in plan, so the label of the first
        // counts for the rest.
        labelled.push_back(riser->GetLocation());
        AddNumberLabel(*riser, placesOfCode[riser->GetCode()].center(), system);
    }
}
