/*
 * Keeps the system variables and derives the user coordinate system. Reading and setting look a
 * name up in one fixed table, whose entry tells whether the value lives in this session's map or
 * in the working drawing; LTSCALE therefore changes with the drawing and OSMODE does not. A new
 * value passes through Admit before it is stored. The UCS bypasses the table: SetUcs writes three
 * drawing variables, and the conversions rebuild the matrix from them at each call.
 */
#include "platform/editor/SystemVariables.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Screen.h"
#include "platform/editor/picking/Preselection.h"

namespace {

constexpr short kReal = 40;
constexpr short kTextStyleName = 7;
constexpr double kUnbounded = std::numeric_limits<double>::max();

enum class Home { Session, Drawing };

// The default range of 0 to 1 suits switches such as ORTHOMODE, which name no range of their own.
// A variable with a names table ignores the range, and its text must name a record there.
struct Variable {
    const char* name;
    Home home;
    resbuf initial;
    double lowest = 0;
    double highest = 1;
    AcDbSymbolTable& (AcDbDatabase::*names)() const = nullptr;  // of which a text must be one
};

constexpr int kInitialSnaps =
    SnapPoint::kEnd | SnapPoint::kMiddle | SnapPoint::kNode | SnapPoint::kIntersection | SnapPoint::kPerpendicular;

const Variable* FindVariable(const CString& name) {
    // Static because callers keep pointers to its entries: the address of an entry is its key in
    // g_sessionValues.
    static const Variable kVariables[] = {
        {"OSMODE", Home::Session, {AcDb::kDxfInt16, kInitialSnaps}, 0, 32767},
        {"ORTHOMODE", Home::Session, {AcDb::kDxfInt16, 0}},
        {"PICKBOX", Home::Session, {AcDb::kDxfInt16, 5}, 1, 50},
        {"CMDECHO", Home::Session, {AcDb::kDxfInt16, 1}},
        {"PICKFIRST", Home::Session, {AcDb::kDxfInt16, 1}},
        {"PLINETYPE", Home::Session, {AcDb::kDxfInt16, 2}, 0, 2},
        {"GROUPDISPLAYMODE", Home::Session, {AcDb::kDxfInt16, 2}, 0, 2},
        {"LAYLOCKFADECTL", Home::Session, {AcDb::kDxfInt16, 50}, -90, 90},
        {"FILLETRAD", Home::Drawing, {kReal, 0.0}, 0, kUnbounded},
        {"LTSCALE", Home::Drawing, {kReal, 1.0}, g_fZero, kUnbounded},
        {"TEXTSIZE", Home::Drawing, {kReal, 2.5}, g_fZero, kUnbounded},
        {"CLAYER", Home::Drawing, {AcDb::kDxfLayerName, "0"}, 0, 0, &AcDbDatabase::layerTable},
        {"TEXTSTYLE", Home::Drawing, {kTextStyleName, "Standard"}, 0, 0, &AcDbDatabase::textStyleTable},
    };
    const auto found =
        std::ranges::find_if(kVariables, [&](const Variable& variable) { return name.EqualsNoCase(variable.name); });
    return found == std::end(kVariables) ? nullptr : found;
}

// Holds what was set in place of the initial value. Reading an unset variable adds an empty item
// here, which acedGetVar takes as not set.
std::map<const Variable*, resbuf> g_sessionValues;

bool HasValue(const resbuf& item) {
    return !std::holds_alternative<std::monostate>(item.value);
}

// The value in the variable's own type, if the variable can take it.
std::optional<resbuf::Value> Admit(const Variable& variable, const resbuf& given) {
    if (variable.names) {
        const auto* record = Peek<AcDbSymbolTableRecord>((WorkingDatabase().*variable.names)().getAt(given.AsText()));
        const auto* layer = AcDbLayerTableRecord::cast(record);
        // The cast gives null for a text style, so the frozen test concerns layers alone: a frozen
        // layer cannot become current.
        if (!record || (layer && layer->isFrozen()))
            return std::nullopt;
        // Stores the name as the table spells it, not as it was given.
        return record->getName();
    }
    const bool isNumber = std::holds_alternative<int>(given.value) || std::holds_alternative<double>(given.value);
    const double number = given.AsReal();
    // Written as a negated range so that NaN, which fails both comparisons, is refused. The test
    // precedes the conversion to a whole number: 50.4 for PICKBOX is refused, not cut to 50.
    if (!isNumber || !(number >= variable.lowest && number <= variable.highest))
        return std::nullopt;
    return variable.initial.restype == kReal ? resbuf::Value(number) : resbuf::Value(given.AsInt());
}

}  // namespace

resbuf acedGetVar(const CString& name) {
    // Computed from the view and absent from the table, which makes it read-only: acedSetVar does
    // not find it and returns RTERROR.
    if (name.EqualsNoCase("VIEWSIZE"))
        return {kReal, CurrentScreen().view.VisibleBox().size().y};
    const Variable* variable = FindVariable(name);
    if (!variable)
        return {};
    const resbuf& value =
        variable->home == Home::Drawing ? WorkingDatabase().variable(variable->name) : g_sessionValues[variable];
    return HasValue(value) ? value : variable->initial;
}

int acedSetVar(const CString& name, const resbuf::Value& value) {
    const Variable* variable = FindVariable(name);
    const std::optional<resbuf::Value> admitted = variable ? Admit(*variable, {0, value}) : std::nullopt;
    if (!admitted)
        return RTERROR;
    // The item gets the variable's own type code; the 0 passed to Admit merely carries the value.
    const resbuf item(variable->initial.restype, *admitted);
    if (variable->home == Home::Drawing)
        WorkingDatabase().setVariable(variable->name, item);
    else
        g_sessionValues[variable] = item;
    // Switching PICKFIRST off also drops a selection that was made before.
    if (name.EqualsNoCase("PICKFIRST") && item.AsInt() == 0)
        TakePreselection();
    return RTNORM;
}

int KyPtGetVar(const CString& name) {
    return acedGetVar(name).AsInt();
}

int KyPtSetVar(const CString& name, int value) {
    return acedSetVar(name, value);
}

// The name is moved into m_name first, and the old value is then read through m_name, so the
// members must keep their declared order. The value is held as an int, which suits the
// whole-number variables.
KyPushSysVar::KyPushSysVar(CString name, int value) : m_name(std::move(name)), m_saved(KyPtGetVar(m_name)) {
    KyPtSetVar(m_name, value);
}

KyPushSysVar::~KyPushSysVar() {
    KyPtSetVar(m_name, m_saved);
}

// Only the stored x direction is kept as it is. Z is the cross product of x and y, and y is
// rebuilt from z and x, so the axes are perpendicular even if the stored y leans: x (1,0,0) with y
// (1,1,0) gives y (0,1,0). Parallel directions give no z, and the default matrix is returned.
AcGeMatrix3d UcsToWcsMatrix() {
    const AcDbDatabase& drawing = WorkingDatabase();
    const AcGeVector3d x = drawing.variable("UCSXDIR").AsPoint().asVector().normal();
    const AcGeVector3d z = x.crossProduct(drawing.variable("UCSYDIR").AsPoint().asVector()).normal();
    if (z.isZeroLength())
        return {};
    return {drawing.variable("UCSORG").AsPoint(), x, z.crossProduct(x), z};
}

// The z axis is not stored, since x and y determine it. The directions are saved as points
// measured from the origin, which UcsToWcsMatrix turns back into vectors.
void SetUcs(const AcGeMatrix3d& ucsToWcs) {
    constexpr short kPoint = 10;
    AcDbDatabase& drawing = WorkingDatabase();
    drawing.setVariable("UCSORG", {kPoint, ucsToWcs.origin});
    drawing.setVariable("UCSXDIR", {kPoint, AcGePoint3d::kOrigin + ucsToWcs.xAxis});
    drawing.setVariable("UCSYDIR", {kPoint, AcGePoint3d::kOrigin + ucsToWcs.yAxis});
}

AcGePoint3d UcsToWcs(const AcGePoint3d& point) {
    return UcsToWcsMatrix() * point;
}

AcGePoint3d WcsToUcs(const AcGePoint3d& point) {
    return UcsToWcsMatrix().inverse() * point;
}

AcGeVector3d UcsToWcs(const AcGeVector3d& vector) {
    return UcsToWcsMatrix() * vector;
}

AcGeVector3d WcsToUcs(const AcGeVector3d& vector) {
    return UcsToWcsMatrix().inverse() * vector;
}

// Adds the turn of the UCS x axis in plan: with the UCS turned by 90 degrees, an angle of 0
// becomes pi/2.
double UcsToWcs(double radians) {
    return GetStdAngle(radians + UcsToWcsMatrix().xAxis.angle());
}

double WcsToUcs(double radians) {
    return GetStdAngle(radians - UcsToWcsMatrix().xAxis.angle());
}
