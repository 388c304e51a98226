/*
 * Puts every drawing command through interrupted, random and damaged input and checks that the
 * drawing survives. The tests take the text of the whole drawing from Contents, let commands run,
 * and compare with Difference. RunAtRandom plays one command with a RandomUser and checks that it
 * reported no fault and left nothing on the screen. The seed and the number of rounds and lines
 * come from environment variables, so a run can be repeated or made longer.
 */
#include "platform/base/History.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Screen.h"
#include "platform/editor/Session.h"
#include "platform/ui/Ui.h"
#include "tests/product/Building.h"
#include "tests/product/RandomUser.h"

using namespace testing;

namespace {

class Robustness : public Building {
protected:
    // The command, answered by a random user until it ends or has had enough. Returns those lines.
    CString RunAtRandom(const CString& command, unsigned seed) {
        const size_t mostLines = Setting("TALMIRO_RANDOM_LINES", 30);
        RandomUser user(seed);
        CStringArray played;
        Run();
        RunInput([&]() -> std::optional<CString> {
            // The first line is the command itself. After it the input ends once neither a command
            // nor a dialog is open, or when more than mostLines lines were given: with 30 that is
            // the command and 30 answers.
            if (!played.empty() && (played.size() > mostLines || !(IsCommandRunning() || KyUiDialog::Topmost())))
                return std::nullopt;
            played.push_back(played.empty() ? command : user.NextLine());
            if (m_traces)
                std::cout << played.back() << std::endl;
            return played.back();
        });
        const CString lines = Join(played, "\n");
        EXPECT_THAT(Output(), Not(HasSubstr(kCommandFaultPrefix))) << lines;
        ExpectNothingLeftOnScreen(command);
        return lines;
    }

    static void ExpectNothingLeftOnScreen(const CString& command) {
        const Screen& screen = CurrentScreen();
        EXPECT_TRUE(screen.hidden.empty() && screen.highlighted.empty() && screen.vectors.empty() &&
                    screen.prompt.preview.empty())
            << command;
        EXPECT_FALSE(KyUiDialog::Topmost()) << command;
    }

    // Gives the lines found in only one of the two lists, from either side. The sets merge equal
    // lines, but each line of Contents starts with a handle, so no entity is lost.
    static CStringArray Difference(const CStringArray& before, const CStringArray& after) {
        const std::set<CString> a(before.begin(), before.end()), b(after.begin(), after.end());
        CStringArray lines;
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(lines));
        return lines;
    }

    static int Setting(const char* variable, int otherwise) {
        return ParseInt(std::getenv(variable)).value_or(otherwise);
    }

    const bool m_traces = Setting("TALMIRO_RANDOM_TRACE", 0) != 0;
};

TEST_F(Robustness, SavingAndReopeningChangesNothing) {
    DrawEveryExample();
    const CStringArray drawn = Contents();
    SaveAndReopen();
    EXPECT_THAT(Difference(drawn, Contents()), IsEmpty());
}

TEST_F(Robustness, EscapeLeavesNothingBehind) {
    DrawEveryExample();
    // Saving and reopening leaves no unsaved changes, so HasUnsavedChanges below tells whether the
    // command just run has changed something.
    SaveAndReopen();
    const CStringArray before = Contents();
    for (const CString& command : DrawingCommands()) {
        Run(command);
        ExpectNothingLeftOnScreen(command);
        if (HasUnsavedChanges()) {
            // Only the layer switches act before they ask anything.
            EXPECT_THAT(command.ToUtf8(), StartsWith("ORVOLAYEROP_"));
            EXPECT_THAT(Difference(before, Contents()), IsEmpty()) << command;
            // U has to clear the mark of unsaved changes as well as the change itself, or the next
            // command would be taken for one that acts before it asks.
            Run("U");
        }
    }
    EXPECT_THAT(Difference(before, Contents()), IsEmpty());
}

// Whatever a command did reopens as it was saved, and U takes it back.
// A long run: TALMIRO_RANDOM_ROUNDS=50, with TALMIRO_RANDOM_SEED for the first round, TALMIRO_RANDOM_LINES for the most
// lines that a command is given (30) and TALMIRO_RANDOM_TRACE=1 to see them.
TEST_F(Robustness, RandomInputDoesNoHarmThatUndoCannotMend) {
    DrawEveryExample();
    SaveAndReopen();
    const CStringArray before = Contents();
    const int firstRound = Setting("TALMIRO_RANDOM_SEED", 1);
    for (int round = firstRound; round < firstRound + Setting("TALMIRO_RANDOM_ROUNDS", 1); ++round) {
        // Round 1 gives its commands the seeds 1001, 1002 and so on, round 2 starts at 2001.
        // Starting with the round that failed therefore repeats the same seeds.
        unsigned seed = round * 1000;
        for (const CString& command : DrawingCommands()) {
            const CString lines = RunAtRandom(command, ++seed);
            if (HasUnsavedChanges()) {
                const DxfReadResult reopened = ReadDxf(WriteDxf(WorkingDatabase()), "edited");
                // Stops here on failure, since the next check uses the database that was read.
                ASSERT_TRUE(reopened) << reopened.error;
                EXPECT_THAT(Difference(Contents(), Contents(*reopened.database)), IsEmpty()) << lines;
                Run("U");
                // An ASSERT, because every later command would be compared with a drawing that is
                // already different.
                ASSERT_THAT(Difference(before, Contents()), IsEmpty()) << lines;
            }
        }
        // Also catches a command that changed the drawing without marking it as unsaved, which the
        // branch above passes over.
        ASSERT_THAT(Difference(before, Contents()), IsEmpty());
    }
}

TEST_F(Robustness, DamagedFilesAreNamedAndNeverSavedOver) {
    std::map<CString, std::string> damaged{{NT::GetDataPath() + "History.xml", "<dictionary><item"}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NT::GetInstallPath().ToUtf8())) {
        // Each file that can be read is cut to the first half of its bytes; History.xml gets the
        // start of an element that is never closed.
        if (const FileContent file = ReadWholeFile(entry.path().string()))
            damaged[entry.path().string()] = file.bytes.substr(0, file.bytes.size() / 2);
    }
    for (const auto& [path, bytes] : damaged)
        ASSERT_TRUE(SaveDataFile(path, bytes));
    // Loads the history by hand, as the damage was done after the program had started, and expects
    // the file to be named in the output.
    Call([] { LoadHistoryData(); });
    EXPECT_THAT(Output(), HasSubstr("History.xml 已损坏"));

    Open(EXAMPLES_FOLDER "line-drawn.dxf");
    unsigned seed = Setting("TALMIRO_RANDOM_SEED", 1) * 1000;
    for (const CString& command : DrawingCommands())
        RunAtRandom(command, ++seed);
    // No command may have replaced a damaged file, for instance by saving defaults over what it
    // failed to read.
    for (const auto& [path, bytes] : damaged)
        EXPECT_EQ(ReadDataFile(path).bytes, bytes) << path;
}

}  // namespace
