#pragma once

#include "platform/drawing/AcDbDatabase.h"

class KyDbHvacDuctFitting;

// Gives the members that meet at each point the fitting they need, and splits them when g_bAutoBreak is on.
// It writes only what differs.
void SettleJunctions(AcDbDatabase& database, const AcGePoint3dArray& points);

// Erases the flanges of an erased fitting, except those that another fitting has taken over.
void EraseFlangesOf(AcDbDatabase& database, const KyDbHvacDuctFitting& fitting);
