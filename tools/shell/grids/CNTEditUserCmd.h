#pragma once

// The commands that edit many plain entities at once. The layer alone decides which entities they take.
struct CNTEditUserCmd {
    static void EditMainPipe();
    static void EditRiserPipe();
    static void EditRadiator();
    static void EditFCU();
};
