#pragma once

#include "platform/hvac/members/KyDbHvacPipe.h"

// Leads the pipes of a path, one after the other, to pipes that are already there.
class PipeJoiner {
public:
    // The first target, if it is parallel, is moved at its joined end by the stagger, so that two links do not lie on
    // each other.
    explicit PipeJoiner(double stagger) : m_stagger(stagger) {}

    // Moves the pipe's end, and adds a level change to the drawing where the heights differ. Returns the level link
    // that is still missing, or null.
    std::unique_ptr<KyDbHvacPipe> Join(KyDbHvacPipe& pipe, KyDbHvacPipe& target);

private:
    double m_stagger;
};
