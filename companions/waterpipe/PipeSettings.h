#pragma once

#include "companions/waterpipe/Options.h"
#include "platform/base/StoredField.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

bool IsReturnName(const CString& systemName);

// What one of the commands for mains or risers draws. Each command remembers its own.
class PipeSettings {
public:
    // Supply, return or both, in a given system.
    static PipeSettings OfHeating(PipeType type, SystemId system, bool trunk);
    // One pipe, whose system and name the user chooses.
    static PipeSettings OfAnySystem(PipeType type);
    void Save();

    CStringArray SystemNames() const;  // one for each pipe, the supply first
    CString Summary() const;
    // Those that say which pipes are drawn, and those of their sizes and heights.
    void OfferPipes(Options& options);
    void OfferSizes(Options& options);

    SystemId system = SystemId::AirConditioningWater;
    double diameter = 20;
    CString material = "镀锌钢管";
    double spacing = 200;
    double elevation = 0;     // m; a riser's bottom
    double topElevation = 3;  // m
    double pairAngle = 0;     // degrees in the UCS, from the supply riser to the return riser

private:
    enum class Sides { Supply, Return, Both };

    PipeSettings(PipeType type, const CString& owner, std::optional<CString> namePrefix);
    StoredFields Fields();
    void AskSystem();
    void SuitMaterialToName();
    void SuitDiameterToMaterial();

    PipeType m_type;
    CString m_historyGroup;
    std::optional<CString> m_namePrefix;  // before 供水 and 回水; nothing when the user gives the name
    Sides m_sides = Sides::Supply;
    CString m_name = "冷水供水";
};
