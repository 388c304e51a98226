#pragma once

// Marks the selected pipes, risers or not, as the risers of a riser diagram.
void MarkRisersForDiagram();
