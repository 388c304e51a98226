/*
 * Lets the user pick a drawing from a library list in a modal dialog. Opening it turns the list
 * into a tree and, in step with it, a vector of entries, so that the tree's index leads back to
 * the node and its drawing. The functions at the end differ in the list they open, the column they
 * read and the form in which they return the choice.
 */
#include "platform/base/Paths.h"
#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/EquipLibrary.h"
#include "platform/ui/Ui.h"

namespace {

const char* const kPlanColumn = "二维图块";

// Makes paths comparable whatever their separators and letter case: "SysLib/a.dwg" and
// "syslib\A.DWG" come out the same.
CString Comparable(CString path) {
    path.Replace("/", "\\");
    return path.Upper();
}

class LibraryChooser : public KyUiDialog {
public:
    struct Entry {
        const KyDtDictionary* node;
        CString drawing;  // empty for a folder, and for an item without one
    };

    LibraryChooser(const CString& listFile, CString column, CString current)
        : KyUiDialog("图库选择"), m_listFile(listFile), m_column(std::move(column)), m_current(std::move(current)) {}

    // Returns a copy, since callers use a temporary chooser. The copy's node stays good because it
    // belongs to the list that ReadLibraryList keeps. Chosen() is not null here, as OnOK closes
    // the dialog only with a choice.
    std::optional<Entry> Choose() { return DoModal() == IDOK ? std::optional(*Chosen()) : std::nullopt; }

private:
    enum { kTree = 100, kPreview, kParameters };

    void OnInitDialog() override {
        using namespace ui;
        const KyDtDictionary* list = ReadLibraryList(m_listFile);
        if (!list) {
            ShowMessage("无法读取图库列表 " + m_listFile);
            return EndDialog(IDCANCEL);
        }
        // A class names the folder of its drawings, unless that is named like the category.
        const CString home = FolderOf(m_listFile);
        for (const KyDtDictionary& node : list->Children()) {
            // The folder's path ends in a separator, which is cut off to get its name:
            // "Valve\LibGroup.dmls" gives "Valve". A "folder" attribute replaces it.
            CString folder = FileNameOf(home.Left(home.GetLength() - 1));
            node.GetAttributeValue("folder", folder);
            AddNode(node, Tree::kRoot, folder);
        }
        m_tree.ExpandAll();
        m_tree.SetIndex(FirstIndex());
        m_tree.Size(240).OnChange([this] { ShowItem(); }).OnDoubleClick([this] { OnOK(); });
        SetLayout({Row({m_tree, Column({m_preview.Size(280, 200), m_parameters.VisibleRows(6)})}), OkCancel()});
        // Called directly because the selection was set before the handler was attached.
        ShowItem();
    }

    // The tree item and its entry must be added together and before the children, or the indices
    // of m_entries would no longer match the tree's.
    void AddNode(const KyDtDictionary& node, int parent, const CString& folder) {
        const int index = m_tree.AddItem(node.GetName(), parent);
        m_entries.push_back({&node});
        // In the list of Valve, file "a.dwg" becomes Valve\Valve\a.dwg unless the class names
        // another folder. An item without a file, or with one that leads out of the list's folder,
        // is shown but has no drawing and cannot be chosen.
        if (CString file; IsLibraryItem(node) && node.GetValue(m_column, file) && !file.IsEmpty())
            m_entries.back().drawing = JoinInside(FolderOf(m_listFile), folder + "\\" + file).value_or("");
        // The children of an item are its parameters, which ShowItem lists beside the tree.
        if (IsLibraryItem(node))
            return;
        for (const KyDtDictionary& child : node.Children())
            AddNode(child, index, folder);
    }

    // Starts with the first entry that has a drawing and moves on to one that equals the current
    // drawing; of several equal ones the last wins. Gives -1 when no entry has a drawing.
    int FirstIndex() const {
        int first = -1;
        for (int i = 0; i < m_tree.Count(); ++i) {
            const CString& drawing = m_entries[i].drawing;
            if (!drawing.IsEmpty() && (first < 0 || Comparable(drawing) == Comparable(m_current)))
                first = i;
        }
        return first;
    }

    const Entry* Chosen() const {
        const int index = m_tree.Index();
        return index >= 0 && !m_entries[index].drawing.IsEmpty() ? &m_entries[index] : nullptr;
    }

    void ShowItem() {
        m_preview.Clear();
        m_parameters.Clear();
        if (const Entry* entry = Chosen()) {
            // Three-dimensional blocks are viewed at a slant, all others straight from above.
            m_preview.From(m_column == "三维图块" ? AcGeVector3d(-1, -1, 1) : AcGeVector3d::kZAxis)
                .ShowLibraryDrawing(entry->drawing);
            for (const auto& [name, value] : ParametersOf(*entry->node))
                m_parameters.AddProperty(name, value);
        }
    }

    void OnIdle() override { Enable({IDOK}, Chosen()); }

    // Checks again, since a double click comes here directly and may fall on a folder.
    void OnOK() override {
        if (Chosen())
            EndDialog(IDOK);
    }

    CString m_listFile;
    CString m_column;
    CString m_current;
    std::vector<Entry> m_entries;  // by the tree's index
    ui::Tree& m_tree = AddTree(kTree);
    ui::Picture& m_preview = AddPicture(kPreview);
    ui::PropertyList& m_parameters = AddProperties(kParameters, "参数", "值");
};

}  // namespace

bool SelectFromDmls(const CString& listFile, CString& drawing, CString& name) {
    // `drawing` serves as the selection to open on; after Cancel both arguments keep their values.
    const auto entry = LibraryChooser(listFile, kPlanColumn, drawing).Choose();
    if (entry) {
        drawing = entry->drawing;
        name = entry->node->GetName();
    }
    return entry.has_value();
}

CString KyDtEquipLibSelectDrawing(const CString& listFile, const CString& column) {
    const auto entry = LibraryChooser(GetEquipLibDir() + "\\" + listFile, column, {}).Choose();
    return entry ? entry->drawing : CString();
}

bool HVAC::SelValveBlk(CString& symbol, CString& name) {
    const CString library = GetSymbolLibraryDir();
    CString drawing = library + symbol;
    if (!SelectFromDmls(library + "LibGroup.dmls", drawing, name))
        return false;
    // The list lies in the library folder itself, so the chosen path begins with `library`, and
    // cutting that off leaves a name such as "SysLib\00000018.dwg".
    symbol = drawing.Mid(library.GetLength());
    return true;
}
