#pragma once

// Writes names and values that the user types as XData on one entity.
void WriteUserXData();
// Starts the desktop's calculator.
void StartCalculator();
