#pragma once

// What the HVAC entities are drawn with: settings, layers, materials and libraries. See docs/formats/catalog.md.

#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/EquipLibrary.h"
#include "platform/catalog/Materials.h"
#include "platform/catalog/RadiatorTypes.h"
#include "platform/catalog/SystemLayers.h"
