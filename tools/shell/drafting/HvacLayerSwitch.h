#pragma once

// The HVAC layers are those that the configuration lists under its current layer standard.
enum class LayerSet { Hvac, Others };
enum class LayerChange { On, Off, Lock, Unlock };

void SwitchHvacLayers(LayerSet set, LayerChange change);
