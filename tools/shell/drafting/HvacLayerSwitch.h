#pragma once

// The HVAC layers are those of the layer scheme and those of the custom entities.
enum class LayerSet { Hvac, Others };
enum class LayerChange { On, Off, Lock, Unlock };

void SwitchHvacLayers(LayerSet set, LayerChange change);
