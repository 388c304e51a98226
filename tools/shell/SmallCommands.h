#pragma once

// Drags the detail drawing of a heat entrance into place.
void InsertHeatEntrance();

// Writes names and values that the user types as XData on one entity.
void WriteUserXData();
// Starts the desktop's calculator.
void StartCalculator();
