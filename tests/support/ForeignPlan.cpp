/*
 * Has a Python script write the drawing; a failed run fails the test without stopping it.
 */
#include "tests/support/ForeignPlan.h"

#include "platform/base/Numbers.h"
#include "tests/support/Ezdxf.h"

CString SaveForeignPlan(const CString& path, int units, double metre) {
    EXPECT_TRUE(RunPython({SUPPORT_FOLDER "foreign_plan.py", path, NT::itoa(units), ExactText(metre)}));
    return path;
}
