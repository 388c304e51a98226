#pragma once

void UnloadAllModules();  // the last one first
