/*
 * Lets the user pick outlines and rooms in the plan and reads areas and loads from them. The
 * public functions differ in what they accept; PickUntil runs the shared loop and calls their
 * test, which also stores the values it finds. PickRoom builds such a test from the name of a
 * required load and that of an optional second value.
 */
#include "companions/pipekeeper/Rooms.h"

#include "kernel/nt/XData.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/AcDbCurve.h"
#include "platform/drawing/Open.h"
#include "platform/editor/Editor.h"

namespace {

constexpr char kHeatingLoad[] = "热负荷";
constexpr char kCoolingLoad[] = "冷负荷";
constexpr char kMoistureLoad[] = "湿负荷";
constexpr char kRoomTemperature[] = "室内温度";
constexpr double kSquareMmPerSquareMetre = 1e6;

// An outline usually lies on a wall's face, so the pick takes the nearest of what under the cursor is accepted.
bool PickUntil(const CString& message, const CString& refusal, const std::function<bool(AcDbObjectId)>& accept) {
    for (;;) {
        ArxDbgUiPrEntity prompt(message);
        // Enter then ends the prompt without an entity, which counts as giving up just as a cancel
        // does.
        prompt.setAllowNone(true);
        if (prompt.go() != ArxDbgUiPrBase::kOk)
            return false;
        // The picked entity comes first, then the others at the same point. The search stops at
        // the first one accepted, so no later entity overwrites its values.
        if (accept(prompt.objectId()) || std::ranges::any_of(PickEntities(UcsToWcs(prompt.pickPoint())), accept))
            return true;
        acutPrintf("\n%s", refusal);
    }
}

bool ReadNumber(AcDbObjectId room, const CString& name, double& value) {
    CString text;
    const std::optional<double> number = NT::GetXdata(room, name, text) ? ParseDouble(text) : std::nullopt;
    // A missing or unreadable number leaves the caller's value as it was.
    value = number.value_or(value);
    return number.has_value();
}

bool PickRoom(const CString& loadName, double& load, const CString& otherName, double& other) {
    return PickUntil("请选择房间", Format("所选对象不是带有%s的房间.", loadName), [&](AcDbObjectId id) {
        const bool isRoom = ReadNumber(id, loadName, load);
        // The second value is read only once the entity has proved to be a room, so a refused pick
        // changes neither.
        if (isRoom)
            ReadNumber(id, otherName, other);
        return isRoom;
    });
}

}  // namespace

namespace NT {

bool GetAreaFromDwg(double& squareMetres) {
    return PickUntil("请选择闭合的轮廓线", "所选对象不是闭合的轮廓线.", [&](AcDbObjectId id) {
        const auto outline = OpenForRead<AcDbCurve>(id);
        // A curve that isn't flagged as closed also passes if its path is closed. The area test
        // then refuses outlines that enclose nothing.
        const bool encloses = outline && (outline->isClosed() || outline->path().IsClosed()) && outline->getArea() > 0;
        // The drawing is in millimetres: an area of 12,000,000 becomes 12 m².
        if (encloses)
            squareMetres = outline->getArea() / kSquareMmPerSquareMetre;
        return encloses;
    });
}

bool GetSelHvacSpaceHMLoad(double& heatingLoad, double& moistureLoad) {
    return PickRoom(kHeatingLoad, heatingLoad, kMoistureLoad, moistureLoad);
}

bool GetSelHvacSpaceCMLoad(double& coolingLoad, double& moistureLoad) {
    return PickRoom(kCoolingLoad, coolingLoad, kMoistureLoad, moistureLoad);
}

bool GetSelHvacSpaceWinData(double& heatingLoad, double& roomTemperature) {
    return PickRoom(kHeatingLoad, heatingLoad, kRoomTemperature, roomTemperature);
}

}  // namespace NT
