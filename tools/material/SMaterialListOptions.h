#pragma once

// The numbers of these are stored in the history.
enum class CountType { Length, Surface, Volume, Weight };  // the weight is that of the fluid
enum class FittingCountType { Pieces, Surface };
enum class InsulationCountType { Volume, Surface };

// What is counted, and how it is measured.
struct SMaterialListOptions {
    // What pipes and ducts have alike.
    struct Conduits {
        CountType countType = CountType::Length;
        double density = 0;  // kg/m³
        bool insulation = true;
        bool bySystemName = false;
    };

    struct AirParts {
        bool ducts = true;
        bool flanges = true;
        bool terminals = true;
        bool valves = true;
        bool equipment = true;
        bool fittings = true;
    };

    bool lineDrawnWater = true;  // of air conditioning
    bool air = true;
    bool water = true;  // of air conditioning, drawn as pipe entities
    bool heating = true;
    bool multiSplit = true;

    Conduits pipes{.density = 971.722};
    bool splitRefrigerantPairs = false;

    Conduits ducts{.density = 1.2};
    FittingCountType ductFittings = FittingCountType::Pieces;
    InsulationCountType ductInsulation = InsulationCountType::Surface;
    bool labelEquipment = false;
    AirParts airParts;

    void Load();
    void Save();
};
