/*
 * The tests cover what is kept in the user's folder and read in preference to the delivered data:
 * resolved paths, value trees, default values, history records and text files. Most save through
 * one call and read back through another, so both must agree on the path and the format. The
 * user's folder is found through environment variables, which belong to the whole process, so a
 * test that changes them sets them back at its end.
 */
#include <gmock/gmock.h>

#include "platform/base/DamagedFiles.h"
#include "platform/base/DefaultValues.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "tests/support/ScratchHome.h"

using testing::ElementsAre;

namespace {

class Stores : public testing::Test {
protected:
    // The value is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable stays distinct from an empty one, which Restore needs in order to unset it again.
    static std::optional<std::string> Environment(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    ScratchHome m_home;
};

// The same path gives the delivered file until the first default value is saved, and the user's
// file from then on. Capitals and backslashes do not matter, and a request for a .dwg also finds
// the .dxf of that name.
TEST_F(Stores, TheUsersFolderLiesOverTheDeliveredData) {
    const CString path = NT::GetSystemPath() + "data\\DEFAULTVALUES.idp";
    EXPECT_EQ(ResolveFile(path), NT::GetDataPath() + "DefaultValues.idp");
    ASSERT_TRUE(NT::SetDefaultValue("a", 1));
    EXPECT_EQ(ResolveFile(path), m_home.Path("Data/DefaultValues.idp"));

    ASSERT_TRUE(SaveDataFile(NT::GetInstallPath() + "Own\\Valve.dxf", ""));
    EXPECT_EQ(ResolveFile((NT::GetInstallPath() + "own/valve.dwg").Upper()), m_home.Path("Own/Valve.dxf"));
}

// However long the path of the user's folder (past the 4,096 bytes that the system takes whole), what is saved there is
// found in any spelling and read back.
TEST_F(Stores, AUsersFolderOfALongPathLiesOverTheDeliveredDataToo) {
    const CString folder = m_home.LongPath();
    setenv("TALMIRO_HOME", folder.ToUtf8().c_str(), 1);
    ASSERT_TRUE(NT::SetDefaultValue("a", 7));
    EXPECT_EQ(ResolveFile(NT::GetSystemPath() + "data\\DEFAULTVALUES.idp"), folder + "Data/DefaultValues.idp");
    int value = 0;
    EXPECT_TRUE(NT::GetDefaultValue("a", value));
    EXPECT_EQ(value, 7);
    setenv("TALMIRO_HOME", m_home.Path("").ToUtf8().c_str(), 1);
}

TEST_F(Stores, TheUsersFolderIsTalmiroHomeElseBelowTheDataHomeElseBelowHome) {
    // These two may hold the user's real settings, so they are kept before the test unsets or
    // replaces them one after the other.
    const std::optional<std::string> home = Environment("HOME"), dataHome = Environment("XDG_DATA_HOME");
    EXPECT_EQ(GetUserDataFolder(), m_home.Path(""));
    unsetenv("TALMIRO_HOME");
    setenv("XDG_DATA_HOME", m_home.Path("data").ToUtf8().c_str(), 1);
    EXPECT_EQ(GetUserDataFolder(), m_home.Path("data/talmiro/"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", m_home.Path("user").ToUtf8().c_str(), 1);
    EXPECT_EQ(GetUserDataFolder(), m_home.Path("user/.local/share/talmiro/"));
    Restore("HOME", home);
    Restore("XDG_DATA_HOME", dataHome);
    setenv("TALMIRO_HOME", m_home.Path("").ToUtf8().c_str(), 1);
}

// What counts is whether the path climbs above its start: "a\..\b.dwg" goes down one and up one,
// while "a/../../x" goes up once too often. Absolute paths, drives and the empty name are refused
// too. An accepted name is joined as written.
TEST_F(Stores, ANameMayNotLeaveItsFolder) {
    EXPECT_EQ(JoinInside("lib", "a\\..\\b.dwg"), "lib/a\\..\\b.dwg");
    for (const char* name : {"..", "..\\x", "a/../../x", "/etc/x", "\\x", "C:x", ""})
        EXPECT_FALSE(JoinInside("lib/", name)) << name;
}

TEST_F(Stores, ATreeComesBackWithNamesTypesAndOrder) {
    CIDPEx tree;
    // The slash here is part of the name and does not split it, and "0" becomes a child of that
    // item. 0.1 + 0.2 is 0.30000000000000004, so it comes back equal only if it is written with
    // full precision.
    tree.SetSubValue("立/竖管 <1>", " a\"\n\tb ").SetSubValue("0", 0.1 + 0.2);
    tree.SetSubValue("a", 7);
    ASSERT_TRUE(tree.Save(m_home.Path("t.idp")));

    CIDPEx read;
    ASSERT_TRUE(read.Open(m_home.Path("t.idp")));
    const CIDPEx& first = read.Children().front();
    EXPECT_EQ(first.GetName(), "立/竖管 <1>");
    EXPECT_EQ(first.Value(), StoredValue(CString(" a\"\n\tb ")));
    double real = 0;
    EXPECT_TRUE(first.GetSubValue("0", real));
    // "a" holds a whole number and is not given out as a double. Neither failed call may touch the
    // variable, as the next check shows.
    EXPECT_FALSE(read.GetSubValue("a", real) || read.GetSubValue("none", real));
    EXPECT_EQ(real, 0.1 + 0.2);
}

TEST_F(Stores, DefaultValuesShareTheirFileWithTrees) {
    ASSERT_TRUE(NT::SetDefaultValue("工具/打断/距离", 2.5));
    CIDPEx tree;
    ASSERT_TRUE(tree.Open(NT::GetDefaultValueIdpPathName()));
    tree.GetSubItem("工具")->SetSubValue("名称", "阀");
    ASSERT_TRUE(tree.Save(NT::GetDefaultValueIdpPathName()));
    // Giving "工具" a value of its own must keep the items below it, including the name that the
    // tree added to the file in between.
    ASSERT_TRUE(NT::SetDefaultValue("工具", 0));

    double distance = 0, scale = 0;
    CString name;
    NT::DefaultValues().GetFields("工具", {{"打断/距离", distance}, {"名称", name}});
    NT::GetDefaultValue("软件设置\\出图比例", scale);
    EXPECT_EQ(std::tuple(distance, name, scale), std::tuple(2.5, CString("阀"), 100.0));
    EXPECT_FALSE(HVAC::GetDefaultValue("工具/名称", name));
}

TEST_F(Stores, HistoryKeepsARecordForTheNextRun) {
    enum class Side { Left, Right };
    struct Panel {
        double spacing = 200;
        Side side = Side::Left;
        bool label = false;
        CString model;

        // One list serves saving and loading: its entries refer to this object's members, so
        // loading fills them in. It may be used only while the object lives.
        StoredFields Fields() {
            return {{"SPACING", spacing}, {"SUB\\SIDE", side}, {"LABEL", label}, {"MODEL", model}};
        }
        bool operator==(const Panel&) const = default;
    };
    // All four members differ from their defaults, so a field that was not stored would make the
    // comparison fail.
    Panel saved{150.5, Side::Right, true, "四柱"}, loaded;
    EXPECT_FALSE(LoadHistory("HVAC\\A", loaded.Fields()));
    ASSERT_TRUE(SaveHistory("HVAC\\A", saved.Fields()));
    // Loading the data again makes the record come from the file, as it would in the next run.
    ASSERT_TRUE(LoadHistoryData());
    LoadHistory("HVAC\\A", loaded.Fields());
    EXPECT_EQ(loaded, saved);
    EXPECT_TRUE(g_dictHistoryData.FindDict("HVAC\\A\\SUB"));
}

TEST_F(Stores, ADamagedFileIsNotSavedOver) {
    static CStringArray reported;
    SetDamagedFileReporter([](const CString& file) { reported.push_back(file); });
    const std::string cut = "<idp><item name=";
    for (const char* name : {"History.xml", "DefaultValues.idp"})
        ASSERT_TRUE(SaveDataFile(NT::GetDataPath() + name, cut));
    double scale = 0;
    NT::GetDefaultValue("软件设置/出图比例", scale);
    // Only the default values have been read so far, so the damaged history file is not reported
    // yet.
    EXPECT_THAT(reported, ElementsAre(m_home.Path("Data/DefaultValues.idp")));
    SetDamagedFileReporter(nullptr);
    CIDPEx tree;
    EXPECT_EQ(tree.Load(NT::GetDefaultValueIdpPathName()), ReadStatus::Unreadable);
    // Even an empty tree may not be written over a file that could not be read, since that would
    // destroy what might still be rescued by hand.
    EXPECT_FALSE(tree.Save(NT::GetDefaultValueIdpPathName()) || NT::SetDefaultValue("a", 1));
    EXPECT_FALSE(LoadHistoryData() || SaveHistoryData());
    for (const char* name : {"History.xml", "DefaultValues.idp"})
        EXPECT_EQ(ReadDataFile(NT::GetDataPath() + name).bytes, cut);
}

TEST_F(Stores, TextFilesAreReadInEitherEncoding) {
    CStringArray lines;
    ASSERT_TRUE(SaveWholeFile(m_home.Path("a.dat"), "\xB9\xA9\r\n\r\nb"));
    ASSERT_TRUE(NT::ReadTextFile(m_home.Path("a.dat"), lines));
    ASSERT_TRUE(NT::WriteTextFile(m_home.Path("a.dat"), lines));
    // The list still holds the three lines from the first read, so this read must replace them and
    // not append. Line ends are dropped, and the empty line in the middle stays.
    ASSERT_TRUE(NT::ReadTextFile(m_home.Path("a.dat"), lines));
    EXPECT_THAT(lines, ElementsAre("供", "", "b"));
    EXPECT_FALSE(NT::WriteTextFile(m_home.Path("a.dat/b"), lines));
}

}  // namespace
