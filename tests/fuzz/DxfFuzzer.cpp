#include <cstdlib>

#include "platform/dxf/Dxf.h"

// Whatever opens must also be drawn and saved, changed or not, and what we save must open.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const DxfReadResult drawing = ReadDxf(std::string(data, data + size), "input");
    if (!drawing)
        return 0;
    AcDbDatabase& database = *drawing.database;
    database.extents();
    if (size % 2 == 0) {
        for (const AcDbObjectId id : database.allObjectIds())
            OpenForUpkeep<AcDbObject>(id)->assertWriteEnabled();
    }
    if (!ReadDxf(WriteDxf(database), "saved"))
        std::abort();
    return 0;
}
