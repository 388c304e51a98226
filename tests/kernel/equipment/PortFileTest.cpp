/*
 * Runs port lists through a PortFile and the XML text behind it, in both directions, and compares
 * duct port arrays. The fixture puts raw text on disk, a PortFile reads or rewrites it, and the
 * result is checked through a second PortFile, through the bare keys or against the raw bytes. All
 * of this hinges on m_path and kName meaning one file under the scratch home.
 */
#include "kernel/equipment/ports/PortFile.h"

#include <gmock/gmock.h>

#include "kernel/equipment/ports/Ports.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "tests/support/ScratchHome.h"

using testing::ElementsAre;

namespace {

class PortFileTest : public testing::Test {
protected:
    static constexpr char kName[] = "TestPorts.xml";

    void Given(const std::string& text) { ASSERT_TRUE(SaveDataFile(m_path, text)); }

    // Loads the file from disk again, so the keys are those that Write saved and not what a
    // PortFile holds in memory.
    CStringArray KeysOf(const CString& path) const {
        KyDtDictionary file;
        file.Load(m_path);
        CStringArray keys;
        for (const KyDtDictionary& item : file.FindDict(path)->Children())
            keys.push_back(item.GetName());
        return keys;
    }

    // Declared before m_path, because members are initialised in order and the data path is asked
    // for while this object exists.
    ScratchHome m_home;
    CString m_path = NT::GetDataPath() + kName;
};

PipePort Pipe(const CString& systemName) {
    PipePort port;
    port.systemName = systemName;
    return port;
}

TEST_F(PortFileTest, AbsentKeysTakeDefaultsAndAGapEndsTheRun) {
    Given(R"(<dictionary><item key="g"><item key="a.dwg"><item key="实际长" value="900"/>
        <item key="PIPE0"><item key="STARTX" value="5"/></item><item key="PIPE1"/><item key="PIPE3"/>
        <item key="DUCT0"><item key="SHAPE" value="椭圆"/></item><item key="DUCT1"><item key="SHAPE" value="圆"/></item>
        </item></item></dictionary>)");
    PortFile file(kName, PortFile::Layout::MultiSplit);
    PortSet ports;
    EXPECT_FALSE(file.Read("g", "A.dwg", ports));
    ASSERT_TRUE(file.Read("g", "a.dwg", ports));
    EXPECT_EQ(ports.portLength, 900);
    EXPECT_EQ(ports.portWidth, 100);
    // PIPE0 and PIPE1 count, the latter though empty; PIPE2 is absent, so PIPE3 is not reached.
    ASSERT_EQ(ports.pipePorts.Length(), 2);
    EXPECT_EQ(ports.pipePorts[0].startPoint.x, 5);
    EXPECT_EQ(ports.pipePorts[0].diameter, 20);
    EXPECT_EQ(ports.pipePorts[0].liquidDiameter, 0);
    EXPECT_EQ(ports.ductPorts[0].shape, SectionShape::Oval);
    EXPECT_EQ(ports.ductPorts[1].shape, SectionShape::Rectangular);

    ASSERT_TRUE(file.Write("g", "a.dwg", {.pipePorts = {Pipe("冷媒"), Pipe("冷凝水"), Pipe("冷凝水")}}));
    ASSERT_TRUE(PortFile(kName, PortFile::Layout::MultiSplit).Read("g", "a.dwg", ports));
    // Three ports were written, but PIPE0 to PIPE2 now close the gap before the old PIPE3, so the
    // run is four long.
    ASSERT_EQ(ports.pipePorts.Length(), 4);
    EXPECT_TRUE(ports.ductPorts.IsEmpty());
    // The sizes depend on the system name: 冷媒 gets a gas diameter and no plain one, 冷凝水 the
    // reverse.
    EXPECT_EQ(ports.pipePorts[0].diameter, 0);
    EXPECT_EQ(ports.pipePorts[0].gasDiameter, 3.175);
    EXPECT_EQ(ports.pipePorts[1].diameter, 20);
    EXPECT_EQ(ports.pipePorts[1].gasDiameter, 0);
}

TEST_F(PortFileTest, ManifoldsKeepOnlyNamedPipePorts) {
    Given("<dictionary/>");
    ASSERT_TRUE(PortFile(kName, PortFile::Layout::Manifold).Write("g", "m", {.pipePorts = {Pipe("供水")}}));
    EXPECT_THAT(KeysOf("g\\m"), ElementsAre("PIPE0"));
    EXPECT_THAT(KeysOf("g\\m\\PIPE0"), ElementsAre("PORTNAME", "SYSNAME", "DIAMETER", "MINLENGTH", "STARTX", "STARTY",
                                                   "STARTZ", "DIRECTIONX", "DIRECTIONY", "DIRECTIONZ"));
}

TEST_F(PortFileTest, AMissingOrDamagedFileIsNeverWritten) {
    EXPECT_FALSE(PortFile(kName, PortFile::Layout::FanCoil).Write("g", "a", {}));
    EXPECT_FALSE(ResolveFile(m_path));

    Given("<dictionary><item");
    PortFile file(kName, PortFile::Layout::FanCoil);
    EXPECT_EQ(file.Status(), ReadStatus::Unreadable);
    EXPECT_FALSE(file.Write("g", "a", {}));
    EXPECT_EQ(ReadDataFile(m_path).bytes, "<dictionary><item");
}

}  // namespace

namespace {

TEST(DuctPorts, CountAsChangedOnlyBeyondTheirTolerances) {
    const KyArray<DuctPort> ports{DuctPort{{"送风", {100, 0, 50}}}, DuctPort{{"回风"}}};
    const auto changed = [&](const std::function<void(DuctPort&)>& change) {
        KyArray<DuctPort> other = ports;
        // The second element is changed, so a comparison that stopped after the first would miss
        // it.
        change(other[1]);
        return !(other == ports);
    };
    // Half a tolerance on width or position still counts as equal; a trailing space in the name
    // does not.
    const std::pair<std::function<void(DuctPort&)>, bool> cases[] = {
        {[](DuctPort& port) { port.ductWidth += g_fZero / 2; }, false},
        {[](DuctPort& port) { port.startPoint.x += AcGeContext::gTol.equalPoint / 2; }, false},
        {[](DuctPort& port) { port.ductHeight += 1; }, true},
        {[](DuctPort& port) { port.systemName = "回风 "; }, true},
        {[](DuctPort& port) { port.direction = AcGeVector3d::kYAxis; }, true},
        {[](DuctPort& port) { port.shape = SectionShape::Round; }, true}};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(changed(cases[i].first), cases[i].second) << i;
    EXPECT_FALSE(KyArray<DuctPort>(1) == ports);
    EXPECT_TRUE(KyArray<DuctPort>() == KyArray<DuctPort>());
}

}  // namespace
