#pragma once

#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Script.h"
#include "tests/support/Matchers.h"
#include "tests/support/ScratchHome.h"

// Drives the real editor, with all modules loaded, in a fresh drawing and a fresh user data folder:
//
//     Run("LINE", "0,0", "@3000,0", "");
//     EXPECT_THAT(All<AcDbLine>(), ElementsAre(Runs({0, 0}, {3000, 0})));
//
// The modules read their settings once, so each test needs a process of its own, as ctest gives it.
class CommandTest : public testing::Test {
protected:
    CommandTest();
    ~CommandTest() override;

    // Plays script lines (docs/scripts.md); what is open at their end gets Esc. A wrong line fails the test, and so
    // does a command that leaves an object open.
    template <class... Lines>
    void Run(const Lines&... lines) {
        RunLines({CString(lines)...});
    }
    void RunLines(const CStringArray& lines);
    // For lines that are meant to be wrong.
    std::optional<ScriptError> TryLines(const CStringArray& lines);

    // Runs a function as if it were a command, and the lines as its input.
    template <class... Lines>
    void Call(std::function<void()> work, const Lines&... lines) {
        Run(DefineCommand(std::move(work)), lines...);
    }

    // The prompts, answers and messages of the last Run or Call.
    std::string Output() const { return m_output.ToUtf8(); }

    // The entities of a class, derived ones included, in the order of their making.
    template <class T = AcDbEntity>
    static std::vector<const T*> All() {
        std::vector<const T*> entities;
        for (const AcDbObjectId id : WorkingDatabase().entitiesOfClass(T::desc()))
            entities.push_back(Peek<T>(id));
        return entities;
    }
    static std::vector<const AcDbPolyline*> Polylines() { return All<AcDbPolyline>(); }

    // Ends the test unless there is exactly one.
    template <class T>
    static const T& Only() {
        const std::vector<const T*> entities = All<T>();
        if (entities.size() != 1)
            throw std::runtime_error(Format("expected one %s, found %d", T::desc()->name, entities.size()).ToUtf8());
        return *entities.front();
    }

    // Puts an entity into the drawing directly.
    template <class T, class... Arguments>
    static AcDbObjectId Add(Arguments&&... arguments) {
        return AddToCurrentSpace(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    static AcDbObjectId AddLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer = {});

    // These two end all ids and pointers into the former drawing.
    void Open(const CString& path);
    void SaveAndReopen();

    // A picture of the whole drawing.
    static void Shot(const CString& path);

    CString HomePath(const CString& name) const { return m_home.Path(name); }

private:
    struct Program;

    static CString DefineCommand(std::function<void()> work);

    ScratchHome m_home;
    CString m_output;
    std::unique_ptr<Program> m_program;
};
