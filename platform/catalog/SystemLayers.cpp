/*
 * Builds the layer names of the entities from words for trade, view, system name and part, and
 * takes such names apart again. The public functions describe a layer as a SystemLayer, by choice
 * of part or by parsing a name, and most pass it to Provide, which adds the layer to the working
 * drawing if needed and returns its properties. Colours, linetypes, widths and codes come from a
 * catalogue file through LookOf. The file also installs the callbacks through which labels read
 * materials and layer codes.
 */
#include "platform/catalog/SystemLayers.h"

#include "platform/base/Paths.h"
#include "platform/catalog/CatalogFile.h"
#include "platform/catalog/Materials.h"
#include "platform/drawing/Linetypes.h"
#include "platform/hvac/Hvac.h"

namespace {

// A piece of a layer's name in the drawing, and of its internal name.
struct Word {
    CString user;
    CString internal;
};

struct Trade : Word {
    // Empty for the common trade, which TradeOf reaches only as its fallback.
    std::optional<SystemId> system;
};

// The common trade must stay first, because kCommonTrade refers to it by position. No word may
// contain "-", since Parse splits names there.
const Trade kTrades[] = {
    {{"公用", "COMMON"}, std::nullopt},
    {{"风系统", "FXT"}, SystemId::Air},
    {{"水系统", "SXT"}, SystemId::Water},
    {{"空调", "KT"}, SystemId::AirConditioningWater},
    {{"多联机", "VRV"}, SystemId::Refrigerant},
    {{"地板", "DBCN"}, SystemId::FloorHeating},
    {{"分户", "FHCN"}, SystemId::HouseholdHeating},
    {{"垂直", "CZCN"}, SystemId::BuildingHeating},
};
const Trade& kCommonTrade = kTrades[0];

// LayerOf picks by position: plan first, diagram second.
const Word kViews[] = {{"平面图", "PLAN"}, {"系统图", "DIAGRAM"}};

// The values are indexes into kParts, so both must keep the same order.
enum Part {
    kPipe,
    kLevelChange,
    kDuct,
    kEndLine,
    kAxis,
    kValve,
    kEquipment,
    kBranchJoint,
    kTrench,
    kExpansionJoint,
    kMaterialTable,
    kLabel
};

const Word kParts[] = {
    {"管线", "NT_MODEL_PIPE"},        {"扣弯", "NT_MODEL_BUCKLEBEND"}, {"风管", "NT_MODEL_DUCT"},
    {"端线", "NT_MODEL_ENDLINE"},     {"中心线", "NT_MODEL_AXIS"},     {"阀门", "NT_MODEL_VALVE"},
    {"设备", "NT_MODEL_EQUIPMENT"},   {"分歧管", "NT_MODEL_JOINT"},    {"地沟", "NT_MODEL_TRENCH"},
    {"伸缩缝", "NT_MODEL_EXPANSION"}, {"材料表", "NT_MODEL_MATERIAL"}, {"标注", "NT_MODEL_NOTE"},
};

constexpr char kSupplySystemName[] = "供水";
constexpr char kReturnSystemName[] = "回水";

const Word kFirstWord{"暖", "HVAC"};
const Word kLabelSuffix{"标注", "LABEL"};

using Spelling = CString Word::*;

// The pointers lead into the static tables above. They may be null only inside Parse, which
// rejects such a layer.
struct SystemLayer {
    const Trade* trade;
    const Word* view;
    CString systemName;  // may be empty
    const Word* part;
    bool holdsLabels = false;  // of that part

    // The spelling selects the drawing's words or the internal ones; the system name is the same
    // in both. A label layer for water supply pipes is 暖-水系统-平面图-供水-管线标注, or
    // HVAC-SXT-PLAN-供水-NT_MODEL_PIPELABEL.
    CString Name(Spelling spelling) const {
        CStringArray words{kFirstWord.*spelling, trade->*spelling, view->*spelling, systemName, part->*spelling};
        // Without this an empty system name would leave two hyphens in a row: the common label
        // layer is 暖-公用-平面图-标注.
        std::erase(words, CString());
        return Join(words, "-") + (holdsLabels ? kLabelSuffix.*spelling : CString());
    }
};

template <class T, size_t N>
const T* FindWord(const T (&words)[N], Spelling spelling, const CString& text) {
    const T* found = std::find_if(words, words + N, [&](const T& word) { return word.*spelling == text; });
    return found == words + N ? nullptr : found;
}

std::optional<SystemLayer> Parse(const CString& name, Spelling spelling) {
    const CStringArray words = name.Split("-");
    // Prefix, trade, view and part are required; only the system name may be missing.
    if (words.size() < 4 || words[0] != kFirstWord.*spelling)
        return std::nullopt;
    // Everything between the view and the last word is the system name, so it may contain hyphens
    // itself: 暖-水系统-平面图-1-2-管线 gives "1-2".
    SystemLayer layer{FindWord(kTrades, spelling, words[1]), FindWord(kViews, spelling, words[2]),
                      Join({words.begin() + 3, words.end() - 1}, "-"), FindWord(kParts, spelling, words.back())};
    // The whole last word is tried as a part first, because 标注 is both a part and the suffix. Only
    // then is 管线标注 read as the labels of 管线.
    if (const CString& suffix = kLabelSuffix.*spelling; !layer.part && words.back().EndsWith(suffix)) {
        layer.part = FindWord(kParts, spelling, words.back().Left(words.back().GetLength() - suffix.GetLength()));
        layer.holdsLabels = true;
    }
    return layer.trade && layer.view && layer.part ? std::optional(layer) : std::nullopt;
}

const Trade& TradeOf(SystemId system) {
    for (const Trade& trade : kTrades) {
        // Compares the type that GetHvacSystemType returns, not the system itself. A type without
        // a trade of its own ends up in the common one.
        if (trade.system == HVAC::GetHvacSystemType(system))
            return trade;
    }
    return kCommonTrade;
}

const KyDtDictionary* Looks(const CStringArray& path) {
    static const CatalogFile file(NT::GetDataPath() + "HvacLayers.xml");
    return file.FindPath(path);
}

// The entry of the system name, or else of the longest name that it contains: 供水2 looks like 供水.
const KyDtDictionary* LooksOfSystemName(const SystemLayer& layer) {
    const KyDtDictionary* best = nullptr;
    if (const KyDtDictionary* trade = Looks({"系统", layer.trade->user})) {
        for (const KyDtDictionary& entry : trade->Children()) {
            // An entry equal to the system name is the longest it can contain, so an exact match
            // needs no case of its own. Of equally long entries the first stays.
            if (layer.systemName.Contains(entry.GetName()) &&
                (!best || entry.GetName().GetLength() > best->GetName().GetLength()))
                best = &entry;
        }
    }
    return best;
}

// What the part does not fix comes from the system name, then from the trade.
template <class T>
T LookOf(const SystemLayer& layer, const CString& attribute, T value) {
    // Labels look like the label part, whatever part they belong to.
    const Word* part = layer.holdsLabels ? &kParts[kLabel] : layer.part;
    // Runs from the weakest source to the strongest, each overwriting the last. If the trade gives
    // colour 3, the system name 4 and the part none, the result is 4. An attribute that an entry
    // lacks must leave the value as it was.
    for (const KyDtDictionary* entry :
         {Looks({"系统", layer.trade->user}), LooksOfSystemName(layer), Looks({"部件", part->user})}) {
        if (entry)
            entry->GetAttributeValue(attribute, value);
    }
    return value;
}

KyHvacEntProperty Provide(const SystemLayer& layer) {
    AcDbDatabase& drawing = WorkingDatabase();
    const CString name = layer.Name(&Word::user);
    // A layer that the drawing already has keeps its colour and linetype, even if the catalogue
    // says otherwise.
    if (!drawing.layerTable().has(name)) {
        auto record = std::make_unique<AcDbLayerTableRecord>(name);
        // Colour indexes 0 and 256 mean ByBlock and ByLayer, which a layer cannot use as its own
        // colour.
        record->setColorIndex(std::clamp(LookOf(layer, "color", kColorForeground), 1, 255));
        // The linetype has to be in the drawing before the record can refer to it. If loading
        // fails, the record keeps its initial one.
        if (const CString linetype = LookOf(layer, "linetype", CString()); LoadLinetype(drawing, linetype))
            record->setLinetype(linetype);
        drawing.layerTable().add(std::move(record));
    }
    // The width is not part of the layer record, so it is read from the catalogue on each call.
    return {.layer = name, .sideLineWidth = LookOf(layer, "width", 0.0)};
}

CString AsPartOfLayerName(const CString& systemName) {
    constexpr int kLongest = 200;
    if (IsValidSymbolName(systemName) && systemName.GetLength() <= kLongest)
        return systemName;
    CString allowed;
    // Characters are tested one by one and refused ones become "_", so the name keeps its length
    // up to the limit. An empty name stays empty.
    for (char16_t character : systemName.Left(kLongest))
        allowed += IsValidSymbolName(CString(character)) ? character : u'_';
    return allowed;
}

SystemLayer LayerOf(Part part, const Trade& trade, bool plan = true, const CString& systemName = {}) {
    // System names from callers are cleaned here, before they become part of a layer name.
    return {&trade, &kViews[plan ? 0 : 1], AsPartOfLayerName(systemName), &kParts[part]};
}

SystemLayer LayerOfEntity(const KyDbPipeSysEntity& entity, const CString& systemName, bool plan, SystemId system) {
    const auto layerOf = [&](Part part) { return LayerOf(part, TradeOf(system), plan, systemName); };
    const auto* flowing = KyDbPipeEntity::cast(&entity);
    if (KyDbHvacPipeLabel::cast(&entity)) {
        // A label without a system name goes to the trade's general label layer. One with a name
        // goes to the label layer of the ducts or pipes it describes, depending on whether the
        // system is air.
        SystemLayer layer = layerOf(systemName.IsEmpty() ? kLabel : system == SystemId::Air ? kDuct : kPipe);
        layer.holdsLabels = !systemName.IsEmpty();
        return layer;
    }
    if (KyDbHvacCoilPipe::cast(&entity))
        return layerOf(kPipe);
    if (KyDbHvacTelescopeCase::cast(&entity))
        return layerOf(kExpansionJoint);
    if (KyDbValveBase::cast(&entity))
        return layerOf(kValve);
    // Fittings are left out here so that they share the layer of the pipes or ducts they join.
    if (KyDbPipeEquipmentBase::cast(&entity) && !KyDbFittingBase::cast(&entity))
        return layerOf(kEquipment);
    // Flanges go to the duct layer whatever they carry; the rest is decided by whether air flows
    // through it.
    return layerOf(KyDbPipeFlange::cast(&entity) || (flowing && flowing->CarriesAir()) ? kDuct : kPipe);
}

// Labels that follow their pipe read its material's prefix and sizes and its layer's code through these.
const bool kLabelTextsProvided = [] {
    // This lambda runs during static initialisation and only installs the callbacks. The
    // catalogues are read later, when a label first asks.
    g_labelTextSource.layerCode = [](const CString& layer) {
        return KyHvacDuctLayerManager::GetLayerComment(KyHvacDuctLayerManager::TransUserLayerToSys(layer));
    };
    g_labelTextSource.diameterPrefix = [](const CString& name) {
        const CNTPipeMaterial* material = CNTPipeMaterialManager::GetInstance().GetPipeMaterial(name);
        return material ? material->prefix : CString();
    };
    g_labelTextSource.diameterNumber = PipeSizeNumber;
    return true;
}();

}  // namespace

namespace HVAC {

KyHvacEntProperty GetPropPipeLayer(const CString& systemName, bool plan, SystemId system) {
    return Provide(LayerOf(kPipe, TradeOf(system), plan, systemName));
}

KyHvacEntProperty GetPropBucklebendLayer(const CString& systemName, bool plan, SystemId system) {
    return Provide(LayerOf(kLevelChange, TradeOf(system), plan, systemName));
}

KyHvacEntProperty GetPropDuctLayer(const CString& systemName, bool plan) {
    return Provide(LayerOf(kDuct, TradeOf(SystemId::Air), plan, systemName));
}

KyHvacEntProperty GetPropEndlineLayer(const CString& systemName, bool plan, SystemId system) {
    return Provide(LayerOf(kEndLine, TradeOf(system), plan, systemName));
}

KyHvacEntProperty GetPropAxislineLayer(const CString& systemName, bool plan, SystemId system) {
    return Provide(LayerOf(kAxis, TradeOf(system), plan, systemName));
}

KyHvacEntProperty GetPropVRVFQGLayer(bool plan) {
    return Provide(LayerOf(kBranchJoint, TradeOf(SystemId::Refrigerant), plan));
}

KyHvacEntProperty GetPropGGLayer() {
    return Provide(LayerOf(kTrench, kCommonTrade));
}

KyHvacEntProperty GetPropCommonLabel() {
    return Provide(LayerOf(kLabel, kCommonTrade));
}

KyHvacEntProperty GetPropMaterialLayer() {
    return Provide(LayerOf(kMaterialTable, kCommonTrade));
}

void SetHvacEntLayer(KyDbPipeSysEntity& entity, const CString& systemName, bool plan, SystemId system) {
    const KyHvacEntProperty property = Provide(LayerOfEntity(entity, systemName, plan, system));
    property.SetTo(entity);
    entity.SetSideLineWidth(property.sideLineWidth);
    // End lines and axes exist only in the double-line form. Asking for their properties adds
    // their layers, so single-line entities do not bring unused layers into the drawing.
    if (auto* flowing = KyDbPipeEntity::cast(&entity); flowing && !flowing->IsDrawToSingleLine()) {
        flowing->SetPropEndLine(GetPropEndlineLayer(systemName, plan, system));
        flowing->SetPropAxisLine(GetPropAxislineLayer(systemName, plan, system));
    }
    // The coil itself lies on the layer of the given system name; its back pipe goes to the return
    // layer of the same system.
    if (auto* coil = KyDbHvacCoilPipe::cast(&entity))
        coil->SetPropBackPipe(GetPropPipeLayer(kReturnSystemName, plan, system));
}

void SetHvacEntLayer(KyDbHvacCoilPipe& coil) {
    // Four arguments select the general overload, which also sets the return half.
    SetHvacEntLayer(coil, kSupplySystemName, true, SystemId::FloorHeating);
}

CString GetSysLayerKey(SystemId system) {
    return TradeOf(system).internal;
}

}  // namespace HVAC

CString KyHvacDuctLayerManager::TransUserLayerToSys(const CString& layer) {
    const auto parsed = Parse(layer, &Word::user);
    // A name that parses always changes, since its first word turns from 暖 into HVAC.
    // IsSystemLayer depends on that.
    return parsed ? parsed->Name(&Word::internal) : layer;
}

std::optional<KyHvacEntProperty> KyHvacDuctLayerManager::GetLayerProp(const CString& internalName) {
    const auto parsed = Parse(internalName, &Word::internal);
    // Adds the layer under its drawing name, not under the internal one, if it is missing.
    return parsed ? std::optional(Provide(*parsed)) : std::nullopt;
}

CString KyHvacDuctLayerManager::GetLayerComment(const CString& internalName) {
    const auto parsed = Parse(internalName, &Word::internal);
    // Only reads the catalogue; the drawing gets no layer from this.
    return parsed ? LookOf(*parsed, "code", CString()) : CString();
}

CStringArray KyHvacDuctLayerManager::GetAllSystemName(SystemId system) {
    CStringArray names;
    if (const KyDtDictionary* trade = Looks({"系统", TradeOf(system).user})) {
        for (const KyDtDictionary& entry : trade->Children())
            names.push_back(entry.GetName());
    }
    return names;
}

AcDbObjectId KyDtInitLayer(const CString& name) {
    // A layer named by the rule must be provided first, with its looks. If findOrAdd came first,
    // Provide would find the layer present and skip its colour and linetype.
    if (const auto parsed = Parse(name, &Word::user))
        Provide(*parsed);
    return WorkingDatabase().layerTable().findOrAdd(name);
}
