#include "platform/ui/KyUiDialog.h"

#include <QCoreApplication>
#include <QPushButton>

#include "platform/base/QtString.h"
#include "platform/editor/Input.h"
#include "platform/editor/Screen.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/Frame.h"

namespace {

constexpr int kDialogMargin = 10;
// When the input has ended, a dialog that refuses every Esc must not hold up the program.
constexpr int kMostRefusedEscapes = 8;

}  // namespace

KyUiDialog::KyUiDialog(const CString& title)
    : m_window(std::make_unique<DialogWindow>(*this)), m_unplaced(new QWidget(m_window.get())) {
    m_unplaced->hide();
    SetTitle(title);
}

KyUiDialog::~KyUiDialog() {
    EndDialog(IDCANCEL);
    for (KyUiDialog* other : Stack())
        std::erase(other->m_hiddenForPick, this);
}

int KyUiDialog::DoModal() {
    int escapes = 0;
    const auto escape = [&] { ++escapes > kMostRefusedEscapes ? EndDialog(IDCANCEL) : Escape(); };
    if (Open(true))
        WaitModal({[this] { return !IsOpen(); }, escape, [this] { Enter(); }});
    return m_result;
}

void KyUiDialog::Create() {
    Open(false);
}

void KyUiDialog::EndDialog(int result) {
    m_result = result;
    if (!IsOpen())
        return;
    m_state = State::Closed;
    std::erase(Stack(), this);
    m_window->hide();
    CompleteEditorCommand();
    if (std::ranges::none_of(Stack(),
                             [](const KyUiDialog* other) { return other->m_modal && other->m_state == State::Shown; }))
        FocusCommandLine();
}

void KyUiDialog::ShowWindow(bool shown) {
    if (!IsOpen())
        return;
    m_state = shown ? State::Shown : State::Hidden;
    // A script needs no window on any screen; its pictures are taken from the hidden one.
    if (!HasEditorWindow())
        return;
    const QPoint position = m_window->pos();
    m_window->setVisible(shown);
    if (!shown)
        m_window->move(position);
    else if (m_modal)
        m_window->activateWindow();
}

void KyUiDialog::EnableWindow(bool enabled) {
    m_window->setEnabled(enabled);
}

CString KyUiDialog::Title() const {
    return ToCString(m_window->windowTitle());
}

void KyUiDialog::SetTitle(const CString& title) {
    if (title == Title())
        return;
    m_window->setWindowTitle(ToQString(title));
    if (m_state == State::Shown || m_state == State::Hidden)
        AnnounceTitle();
}

void KyUiDialog::UpdateData(bool fromControls) {
    for (const auto& control : m_controls)
        control->UpdateData(fromControls);
}

void KyUiDialog::BeginEditorCommand() {
    for (KyUiDialog* dialog : Stack()) {
        if (dialog->m_modal && dialog->m_state == State::Shown) {
            dialog->ShowWindow(false);
            m_hiddenForPick.push_back(dialog);
        }
    }
    FocusCommandLine();
}

void KyUiDialog::CompleteEditorCommand() {
    for (KyUiDialog* dialog : std::exchange(m_hiddenForPick, {}))
        dialog->ShowWindow(true);
}

KyUiDialog* KyUiDialog::Topmost() {
    const auto top = std::find_if(Stack().rbegin(), Stack().rend(),
                                  [](const KyUiDialog* dialog) { return dialog->m_state == State::Shown; });
    return top == Stack().rend() ? nullptr : *top;
}

std::vector<int> KyUiDialog::ControlIds() const {
    std::vector<int> ids;
    for (const auto& control : m_controls) {
        if (control->Id() != ui::kNoId)
            ids.push_back(control->Id());
    }
    return ids;
}

ui::Control* KyUiDialog::FindControl(int id) const {
    const auto found = std::ranges::find(m_controls, id, &ui::Control::Id);
    return found != m_controls.end() ? found->get() : nullptr;
}

void KyUiDialog::Enable(std::initializer_list<int> ids, bool enabled) {
    for (const int id : ids)
        Get(id).Enable(enabled);
}

void KyUiDialog::Show(std::initializer_list<int> ids, bool shown) {
    for (const int id : ids)
        Get(id).Show(shown);
}

ui::Label& KyUiDialog::AddLabel(int id, const CString& text) {
    return Add<ui::Label>(id, text);
}

ui::Edit& KyUiDialog::AddEdit(int id) {
    return Add<ui::Edit>(id);
}

ui::NumberEdit& KyUiDialog::AddNumber(int id, const ui::NumberRange& range) {
    return Add<ui::NumberEdit>(id, range);
}

ui::Combo& KyUiDialog::AddCombo(int id, const CStringArray& items) {
    return Add<ui::Combo>(id, items);
}

ui::CheckBox& KyUiDialog::AddCheck(int id, const CString& text) {
    return Add<ui::CheckBox>(id, text);
}

ui::RadioGroup& KyUiDialog::AddRadios(const std::vector<ui::RadioGroup::Option>& options) {
    return Add<ui::RadioGroup>(ui::kNoId, options);
}

ui::Button& KyUiDialog::AddButton(int id, const CString& text, ui::Handler onClick) {
    auto& button = Add<ui::Button>(
        id, text, onClick ? std::move(onClick) : [this, id] { Press(id); });
    static_cast<QPushButton&>(button.Widget()).setDefault(id == IDOK);
    return button;
}

ui::ListBox& KyUiDialog::AddList(int id, const CStringArray& items) {
    return Add<ui::ListBox>(id, items);
}

ui::Tree& KyUiDialog::AddTree(int id) {
    return Add<ui::Tree>(id);
}

ui::Tabs& KyUiDialog::AddTabs(int id) {
    return Add<ui::Tabs>(id);
}

ui::Grid& KyUiDialog::AddGrid(int id, const std::vector<ui::Grid::Column>& columns) {
    return Add<ui::Grid>(id, columns);
}

ui::PropertyList& KyUiDialog::AddProperties(int id, const CString& nameTitle, const CString& valueTitle) {
    return Add<ui::PropertyList>(id, nameTitle, valueTitle);
}

ui::Picture& KyUiDialog::AddPicture(int id) {
    return Add<ui::Picture>(id);
}

ui::Pane& KyUiDialog::AddPane(int id, const CString& title, const ui::Item& content) {
    return Add<ui::Pane>(id, title, content);
}

ui::Item KyUiDialog::OkCancel(const CString& ok, const CString& cancel) {
    return ui::ButtonRow({AddButton(IDOK, ok), AddButton(IDCANCEL, cancel)});
}

void KyUiDialog::SetLayout(const ui::Items& items) {
    ui::Fill(*m_window, ui::Column(items), kDialogMargin);
    ui::OrderTabStops(*m_window);
}

void KyUiDialog::OnOK() {
    if (m_modal)
        EndDialog(IDOK);
}

void KyUiDialog::OnCancel() {
    if (m_modal)
        EndDialog(IDCANCEL);
    else
        KySendESC();
}

std::vector<KyUiDialog*>& KyUiDialog::Stack() {
    static std::vector<KyUiDialog*> stack;
    return stack;
}

bool KyUiDialog::Open(bool modal) {
    m_modal = modal;
    m_state = State::Opening;
    OnInitDialog();
    if (IsOpen())
        OnIdle();
    if (!IsOpen())
        return false;

    m_window->setParent(FrameWindow(), modal ? Qt::Dialog : Qt::Tool);
    m_window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, !modal);
    if (!modal)
        PlaceOverDrawing(*m_window);
    Stack().push_back(this);
    AnnounceTitle();
    ShowWindow(true);
    FitToContent();
    return true;
}

void KyUiDialog::Dispatch(const ui::Handler& handler) {
    if (m_state != State::Shown)
        return;
    ++m_handlerDepth;
    handler();
    if (--m_handlerDepth > 0 || !IsOpen())
        return;
    CompleteEditorCommand();
    OnIdle();
    FitToContent();
}

void KyUiDialog::FinishEditing() {
    // By index, since a handler may add controls.
    for (size_t i = 0; i < m_controls.size(); ++i)
        m_controls[i]->FinishEditing();
}

void KyUiDialog::Enter() {
    FinishEditing();
    ui::Control* button = FindControl(IDOK);
    if (!button)
        Dispatch([this] { OnOK(); });
    else if (button->IsEnabled() && button->IsShown())
        button->Play({ui::ControlAction::Verb::Click});
}

void KyUiDialog::Escape() {
    Dispatch([this] { OnCancel(); });
}

void KyUiDialog::Press(int id) {
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
    else
        EndDialog(id);
}

// Only when what is shown has changed, so that a size which the user gave it stays.
void KyUiDialog::FitToContent() {
    if (!m_window->isVisible())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize wanted = m_window->sizeHint();
    if (const std::pair size(wanted.width(), wanted.height()); size != std::exchange(m_fittedSize, size))
        m_window->resize(wanted);
}

void KyUiDialog::AnnounceTitle() const {
    if (!HasEditorWindow() && AnnouncesTitle())
        PrintLine("[对话框] " + Title());
}
