#pragma once

#include <gmock/gmock.h>

#include "platform/drawing/Entities.h"
#include "platform/dxf/Dxf.h"
#include "tests/support/Ezdxf.h"
#include "tests/support/ScratchHome.h"

class DxfTest : public testing::Test {
protected:
    // The path of a drawing with one of everything, written by ezdxf.
    CString MakeSample(const CString& version);
    CString Save(const AcDbDatabase& database);
    static testing::AssertionResult LostNothing(const CString& original, const CString& saved);

    ScratchHome m_home;
};

// Tags written as "0|LINE 8|0 10|1.5".
std::string Tags(const CString& shorthand);
std::string FileOf(const CString& entities, const CString& blocks = {});

std::string AllWarnings(const DxfReadResult& result);
AcDbObjectIdArray OfType(const AcDbDatabase& database, const CString& dxfName);
