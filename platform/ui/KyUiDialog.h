#pragma once

#include <memory>

#include "platform/base/Numbers.h"
#include "platform/ui/Layout.h"
#include "platform/ui/controls/Choices.h"
#include "platform/ui/controls/Edits.h"
#include "platform/ui/controls/Grid.h"
#include "platform/ui/controls/Picture.h"

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// A modal dialog, or a panel beside a command's prompts; see docs/dialogs.md.
class KyUiDialog {
public:
    explicit KyUiDialog(const CString& title);
    KyUiDialog(const KyUiDialog&) = delete;
    virtual ~KyUiDialog();

    // Returns what EndDialog was given.
    int DoModal();
    // Opens it as a panel. The keyboard stays with the command line.
    void Create();
    // Closes it at once; the object lives on.
    void EndDialog(int result);
    bool IsOpen() const { return m_state != State::Closed; }
    void ShowWindow(bool shown);
    void EnableWindow(bool enabled);

    CString Title() const;
    void SetTitle(const CString& title);

    // True: from the controls into the bound variables. False: the other way.
    void UpdateData(bool fromControls = true);

    // Hides the modal dialogs for a pick in the drawing. They come back at the latest when the handler returns.
    void BeginEditorCommand();
    void CompleteEditorCommand();
    void CancelEditorCommand() { EndDialog(IDCANCEL); }

    // The dialog or panel that is shown on top; null when there is none.
    static KyUiDialog* Topmost();
    bool IsModal() const { return m_modal; }
    std::vector<int> ControlIds() const;

    ui::Control* FindControl(int id) const;
    // The control must be there, and of that class.
    template <class T = ui::Control>
    T& Get(int id) const {
        return dynamic_cast<T&>(*FindControl(id));
    }
    void Enable(std::initializer_list<int> ids, bool enabled);
    void Show(std::initializer_list<int> ids, bool shown);

    // Makes a control of any class whose constructor starts with the dialog and the id.
    template <class T, class... Arguments>
    T& Add(int id, Arguments&&... arguments) {
        auto control = std::make_unique<T>(*this, id, std::forward<Arguments>(arguments)...);
        return static_cast<T&>(*m_controls.emplace_back(std::move(control)));
    }
    ui::Label& AddLabel(int id, const CString& text = {});
    ui::Edit& AddEdit(int id);
    ui::NumberEdit& AddNumber(int id, const ui::NumberRange& range = {});
    ui::Combo& AddCombo(int id, const CStringArray& items = {});
    ui::CheckBox& AddCheck(int id, const CString& text);
    ui::RadioGroup& AddRadios(const std::vector<ui::RadioGroup::Option>& options);
    // Without a handler, IDOK calls OnOK, IDCANCEL calls OnCancel and any other id ends the dialog with that id.
    ui::Button& AddButton(int id, const CString& text, ui::Handler onClick = {});
    ui::ListBox& AddList(int id, const CStringArray& items = {});
    ui::Tree& AddTree(int id);
    ui::Tabs& AddTabs(int id);
    ui::Grid& AddGrid(int id, const std::vector<ui::Grid::Column>& columns = {});
    ui::PropertyList& AddProperties(int id, const CString& nameTitle = {}, const CString& valueTitle = {});
    ui::Picture& AddPicture(int id);
    ui::Pane& AddPane(int id, const CString& title, const ui::Item& content);
    ui::Item OkCancel(const CString& ok = "确定", const CString& cancel = "取消");

    // The items, one below the other. Once, in the constructor or in OnInitDialog.
    void SetLayout(const ui::Items& items);

protected:
    // Before it is shown. EndDialog here keeps it from opening.
    virtual void OnInitDialog() {}
    // Button 1, or Enter in a modal dialog, which it ends.
    virtual void OnOK();
    // Button 2 or Esc. A modal dialog ends; a panel cancels the waiting prompt and stays until it is destroyed.
    virtual void OnCancel();
    // The close box.
    virtual void OnClose() { OnCancel(); }
    // After opening and after each handler: the place to enable and show controls by the present values.
    virtual void OnIdle() {}
    // A double click on the dialog itself, beside its controls.
    virtual void OnDoubleClick() {}
    // False keeps the title out of a script's output.
    virtual bool AnnouncesTitle() const { return true; }

private:
    friend class ui::Control;
    friend class DialogWindow;
    friend class DialogScript;

    enum class State { Closed, Opening, Shown, Hidden };

    // The open dialogs, the topmost last.
    static std::vector<KyUiDialog*>& Stack();

    bool Open(bool modal);
    void Dispatch(const ui::Handler& handler);
    void FinishEditing();
    void Enter();
    void Escape();
    void Press(int id);
    void FitToContent();
    void AnnounceTitle() const;

    std::vector<std::unique_ptr<ui::Control>> m_controls;
    std::unique_ptr<QWidget> m_window;
    QWidget* m_unplaced;  // holds the controls until the layout takes them
    State m_state = State::Closed;
    bool m_modal = false;
    int m_result = IDCANCEL;
    int m_handlerDepth = 0;
    std::pair<int, int> m_fittedSize;
    std::vector<KyUiDialog*> m_hiddenForPick;
};
