/*
 * Holds the one open drawing together with its path and the undo state number of its last save, so
 * that the three are replaced as a unit. NewDrawing and OpenDrawing both end in MakeCurrent;
 * SaveDrawing leaves the drawing in place and moves the path and the saved number. Failed saves
 * and save notes reach file-scope lists through reporters that the session installs, and the lists
 * stay readable after the session ends.
 */
#include "platform/editor/Session.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "platform/base/DamagedFiles.h"
#include "platform/base/Files.h"
#include "platform/base/History.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/QtString.h"
#include "platform/drawing/Units.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Commands.h"
#include "platform/editor/Modules.h"
#include "platform/editor/Screen.h"
#include "platform/editor/builtin/BuiltinCommands.h"
#include "platform/editor/input/Transcript.h"
#include "platform/editor/picking/Preselection.h"

namespace {

struct Document {
    std::unique_ptr<AcDbDatabase> drawing;
    CString path;
    std::uint64_t savedState = 0;
};

Document g_document;
CStringArray g_failedSaves;
CStringArray g_saveNotes;
CString g_lastFolder;  // of the last drawing opened or saved

// Ends in exactly one slash, also for a root: "/work/a.dxf" gives "/work/" and "/a.dxf" gives "/".
void RememberFolderOf(const CString& path) {
    g_lastFolder = ToCString(QFileInfo(ToQString(path)).absolutePath()).TrimRight("/") + "/";
}

// Takes ownership of the drawing. The state number read here becomes the saved one, so a drawing
// just made or opened has no unsaved changes.
void MakeCurrent(std::unique_ptr<AcDbDatabase> drawing, const CString& path) {
    TakePreselection();
    drawing->undoJournal().SetRecording(true);
    const std::uint64_t state = drawing->undoJournal().StateNumber();
    // Nothing reads former; it keeps the old drawing alive until this function returns. By then
    // the working database and the listeners have moved to the new one, which a plain assignment
    // would not allow.
    const Document former = std::exchange(g_document, {std::move(drawing), path, state});
    SetWorkingDatabase(g_document.drawing.get());
    NotifyDrawingReplaced();
}

}  // namespace

// The reporters come before the loading steps, so that what those steps report is printed. A
// drawing exists before the modules load because they may set things up in it.
EditorSession::EditorSession(const CStringArray& modules) {
    SetDamagedFileReporter([](const CString& file) {
        PrintLine(Format("数据文件 %s 已损坏或无法读取：其内容未被采用，也不会被覆盖。", file));
    });
    g_failedSaves.clear();
    g_saveNotes.clear();
    g_lastFolder.Empty();
    SetFailedSaveReporter([](const CString& message) {
        g_failedSaves.push_back(message);
        PrintLine(message + "。");
    });
    SetSaveNoteReporter([](const CString& note) {
        g_saveNotes.push_back(note);
        PrintLine(note + "。");
    });
    LoadHistoryData();
    DefineBuiltinCommands();
    NewDrawing();
    for (const CString& module : modules)
        acrxLoadModule(module);
    // What a module sets up in the first drawing is not the user's work.
    g_document.drawing->undoJournal().SetRecording(true);
    // MakeCurrent took this number before the modules ran. Without taking it again, their work
    // could make HasUnsavedChanges true before the user has done anything.
    g_document.savedState = g_document.drawing->undoJournal().StateNumber();
}

// The modules unload while the drawing is still the working database, and that pointer is cleared
// before the drawing itself is destroyed.
EditorSession::~EditorSession() {
    SetFailedSaveReporter(nullptr);
    SetSaveNoteReporter(nullptr);
    TakePreselection();
    UnloadAllModules();
    CurrentScreen() = {};
    SetWorkingDatabase(nullptr);
    g_document = {};
}

void NewDrawing() {
    MakeCurrent(std::make_unique<AcDbDatabase>(), {});
}

std::optional<CString> OpenDrawing(const CString& path) {
    DxfReadResult read = ReadDxfFile(path);
    if (!read)
        return read.error;
    // The index of its entities, which the view needs first, is the last large thing to make; until it is made, the
    // drawing that is open stays so.
    try {
        // Called for the index it builds; the result is not used. Running out of memory here
        // leaves the current drawing and its path as they were.
        read.database->extents();
    } catch (const std::bad_alloc&) {
        return Format("%s：%s", path, kTooLargeForMemory);
    }
    MakeCurrent(std::move(read.database), CString(path));
    RememberFolderOf(path);
    std::ranges::for_each(read.warnings, PrintLine);
    return std::nullopt;
}

std::optional<CString> ForeignUnitNote() {
    const LengthUnit* unit = UnitOfDrawing(*g_document.drawing);
    if (!unit || unit->code == kMillimetreUnit)
        return std::nullopt;
    const CString name = g_document.path.IsEmpty() ? CString("图形") : FileNameOf(g_document.path);
    return Format("%s 的长度单位为%s（INSUNITS %d，1 %s = %s 毫米），本程序按毫米绘图和计算。", name, unit->name,
                  unit->code, unit->name, ExactText(unit->millimetres));
}

void ConvertDrawingToMillimetres() {
    AcDbDatabase& drawing = *g_document.drawing;
    const LengthUnit* unit = UnitOfDrawing(drawing);
    if (!unit || unit->code == kMillimetreUnit)
        return;
    // The group makes the whole scaling one undo step.
    drawing.undoJournal().BeginGroup();
    const int throughBlock = ConvertToMillimetres(drawing);
    drawing.undoJournal().EndGroup();
    // The coordinates have grown, from 100 to 2540 for a drawing in inches, so the former view
    // would no longer fit.
    FitViewToDrawing();
    PrintLine(Format("已将图形换算为毫米：全部对象以原点为基点放大 %s 倍。", ExactText(unit->millimetres)));
    if (throughBlock > 0)
        PrintLine(Format("其中 %d 个不能单独缩放的对象（填充、标注等）放入一个块中，按同一倍数缩放。", throughBlock));
}

std::optional<CString> SaveDrawing(const CString& path) {
    // The path and the saved number change after a successful write, so a failed save leaves the
    // drawing marked as changed.
    if (std::optional<CString> error = SaveDxfFile(*g_document.drawing, path))
        return error;
    g_document.path = path;
    RememberFolderOf(path);
    g_document.savedState = g_document.drawing->undoJournal().StateNumber();
    return std::nullopt;
}

const CStringArray& FailedSaves() {
    return g_failedSaves;
}

const CStringArray& SaveNotes() {
    return g_saveNotes;
}

const CString& DrawingPath() {
    return g_document.path;
}

CString FileFolder() {
    if (!g_lastFolder.IsEmpty() && FolderExists(g_lastFolder))
        return g_lastFolder;
    // Where the examples folder may not be made, as through another user's link, the dialog starts at home; the
    // settings saved in the user's data folder are refused with the cause.
    const CString examples = GetUserDataFolder() + "examples/";
    return CreateFolders(examples) ? examples : ToCString(QDir::homePath()).TrimRight("/") + "/";
}

bool HasUnsavedChanges() {
    // Tests for a difference, not for a greater number, so a state below the saved one counts as a
    // change too.
    return g_document.drawing->undoJournal().StateNumber() != g_document.savedState;
}
