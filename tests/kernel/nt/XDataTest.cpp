#include <gmock/gmock.h>

#include "kernel/nt/NT.h"
#include "kernel/nt/XRecords.h"
#include "platform/drawing/AcDbDatabase.h"

using namespace NT;
using testing::ElementsAre;

namespace {

class XData : public testing::Test {
protected:
    ResBufList Stored(const CString& name) const { return Peek<AcDbObject>(m_line)->xData(name); }

    AcDbObjectId m_line = AddToCurrentSpace(std::make_unique<AcDbLine>());
};

TEST_F(XData, ALongStringIsCutIntoChunksThatEndWithAShortOne) {
    const std::pair<CString, std::vector<size_t>> cases[] = {{"", {}},
                                                             {CString(u'供', 127) + "a", {}},
                                                             {CString(u'供', 128), {127, 127, 2}},
                                                             {CString(u'a', 381), {127, 127, 127, 0}}};
    for (const auto& [value, chunks] : cases) {
        ASSERT_TRUE(SetXdata(m_line, "NOTE", value));
        std::vector<size_t> sizes;
        for (const resbuf& item : Stored("NOTE")) {
            if (item.restype == AcDb::kDxfXdBinaryChunk)
                sizes.push_back(item.AsBytes().size());
        }
        EXPECT_EQ(sizes, chunks);
        CString read = "old";
        EXPECT_TRUE(GetXdata(m_line, "NOTE", read));
        EXPECT_EQ(read, value);
    }
}

TEST_F(XData, WhatCannotBeWrittenIsReportedAndChangesNothing) {
    ASSERT_TRUE(SetXdata(m_line, "NOTE", "한"));
    EXPECT_FALSE(SetXdata(m_line, "NOTE", CString(u'한', 300)));
    EXPECT_FALSE(SetXdata(m_line, "a<b", "x") || SetXdata(m_line, "Talmiro", "x") || DelXdata(m_line, "TALMIRO"));
    OpenForWrite<AcDbLayerTableRecord>(WorkingDatabase().layerTable().getAt("0"))->setIsLocked(true);
    EXPECT_FALSE(SetXdata(m_line, "NOTE", "x") || DelXdata(m_line, "NOTE"));
    EXPECT_THAT(Peek<AcDbObject>(m_line)->xData(), ElementsAre(resbuf(1001, "NOTE"), resbuf(1000, "한")));
}

TEST_F(XData, OnlyTheIdFormsCutALongName) {
    SetXdata(m_line, CString(u'A', 40), "x");
    SetXdata(m_line, CString(u'B', 32), "x");
    const auto line = OpenForWrite<AcDbLine>(m_line);
    SetXdata(line.get(), CString(u'C', 40), "x");
    EXPECT_TRUE(line->isReadEnabled());
    for (const CString& name : {CString(u'A', 31), CString(u'B', 32), CString(u'C', 40)})
        EXPECT_FALSE(Stored(name).empty()) << name;
}

TEST_F(XData, TheStringReaderSkipsWhatStandsInBraces) {
    OpenForWrite<AcDbLine>(m_line)->setXData({{1001, "A"}, {1002, "{"}, {1000, "in"}, {1002, "}"}, {1000, "out"}});
    CString value;
    EXPECT_TRUE(GetXdata(m_line, "A", value));
    EXPECT_EQ(value, "out");
    EXPECT_TRUE(DelXdata(m_line, "A") && DelXdata(m_line, "A"));
    EXPECT_FALSE(GetXdata(m_line, "A", value));
    EXPECT_EQ(value, "");
}

TEST_F(XData, TypedItemsComeBack) {
    ASSERT_TRUE(Add1011Xdata(m_line, "P", {1, 2, 3}) && Add1013Xdata(m_line, "D", {0, 1, 0}) &&
                Add1005Xdata(m_line, "H", m_line));
    AcGePoint3d point;
    AcGeVector3d direction;
    AcDbObjectId target;
    EXPECT_TRUE(Get1011Xdata(m_line, "P", point) && Get1013Xdata(m_line, "D", direction) &&
                Get1005Xdata(m_line, "H", target));
    EXPECT_EQ(std::tuple(point, direction, target), std::tuple(AcGePoint3d(1, 2, 3), AcGeVector3d::kYAxis, m_line));
    EXPECT_FALSE(Get1011Xdata(m_line, "D", point));
}

TEST_F(XData, ANestedListComesBackWithoutItsOuterBraces) {
    const ResBufList inner{{RTSTR, CString(u'a', 381)},
                           {RTSTR, CString(u'b', 300)},
                           {RTLB},
                           {RTSHORT, 7},
                           {RT3DPOINT, AcGePoint3d(1, 2)},
                           {RTLE},
                           {RTREAL, 0.5}};
    ResBufList list = inner;
    list.emplace(list.begin(), RTLB);
    list.insert(list.end(), {{RTLE}, {RTLONG, 9}});
    ASSERT_TRUE(SetXdata(m_line, "L", list));
    EXPECT_EQ(GetXdataList(m_line, "L"), inner);

    CString lone;
    ASSERT_TRUE(SetXdata(m_line, "L", ResBufList{inner[1]}) && GetXdata(m_line, "L", lone));
    EXPECT_EQ(lone, inner[1].AsText());
    EXPECT_EQ(Stored("L").back().restype, AcDb::kDxfXdBinaryChunk);
    EXPECT_FALSE(GetXdataList(m_line, "L"));
}

TEST_F(XData, RecordsAreKeptUnderTrimmedKeys) {
    const ResBufList first{{1, "a"}}, second{{40, 2.5}};
    ResBufList read;
    EXPECT_FALSE(SetXRecord(m_line, " ", first) || GetXRecord(m_line, "K", read) || GetXrecord("D", "K", read));
    ASSERT_TRUE(SetXRecord(m_line, "K", first) && SetXRecord(OpenForRead<AcDbLine>(m_line).get(), " K ", second));
    EXPECT_TRUE(GetXRecord(m_line, "K", read));
    EXPECT_EQ(read, second);
    EXPECT_TRUE(SetXrecord("D", "K", first) && GetXrecord("D", "K ", read));
    EXPECT_EQ(read, first);
}

}  // namespace
