#pragma once

#include "tools/material/SMaterialList.h"
#include "tools/material/SMaterialListOptions.h"

// What has been counted so far.
struct Tally {
    enum class Compare { WithRemark, WithoutRemark };

    // Adds the quantity and the sources to the first equal item, or else appends the item.
    void AddMaterial(SMaterialList item, Compare compare = Compare::WithRemark);

    MaterialList items;
    int uncountable = 0;  // entities that lack the data for an item
};

SMaterialList Pieces(const CString& name, const CString& specification, double count = 1, const CString& unit = "个");
SMaterialList Metres(const CString& name, const CString& specification, double length);

// The inside of a pipe or a duct, in mm. A round one's width is its diameter.
struct Bore {
    bool isRound;
    double width;
    double height = 0;

    // In m² and m³, for a length in metres.
    double Surface(double length) const;
    double Volume(double length) const;
    CString Text() const;  // "φ400", "1000×400"
};

// Gives the item its unit and quantity, for a length in metres. False for an unknown type of count.
bool Measure(SMaterialList& item, const Bore& bore, double length, const SMaterialListOptions::Conduits& options);
