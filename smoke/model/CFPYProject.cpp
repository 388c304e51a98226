/*
 * Runs the calculation hooks in order and passes whole-project operations on to the three system
 * managers.
 */
#include "smoke/model/CFPYProject.h"

void CFPYCalObject::Calculate() {
    CalculateSongFengL();
    CalculateJiXiePaiYanV();
    CalculateZiRanPaiYanV();
}

CFPYProject::CFPYProject() {
    CFPYObject::SetName(info.name);
}

// Replaces info and the systems; the project's own node name and parent stay.
void CFPYProject::Copy(const CFPYProject* source) {
    CopyInfo(source);
    supply.Copy(&source->supply);
    mechanicalExhaust.Copy(&source->mechanicalExhaust);
    naturalExhaust.Copy(&source->naturalExhaust);
}

void CFPYProject::Clear() {
    supply.Clear();
    mechanicalExhaust.Clear();
    naturalExhaust.Clear();
}

// The chain stops at the first manager that deletes something.
void CFPYProject::DeletePtr(const CFPYCalObject* object) {
    if (!supply.DeleteDescendant(object) && !mechanicalExhaust.DeleteDescendant(object))
        naturalExhaust.DeleteDescendant(object);
}
