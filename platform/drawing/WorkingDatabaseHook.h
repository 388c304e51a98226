#pragma once

class AcDbDatabase;

// Runs for each drawing that becomes the working one, before anything in it is changed: how a layer above gets to
// know a drawing that was read from a file.
void AddWorkingDatabaseHook(void (*hook)(AcDbDatabase&));
