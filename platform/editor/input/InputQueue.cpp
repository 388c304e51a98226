#include "platform/editor/input/InputQueue.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <chrono>
#include <utility>

#include "platform/editor/Commands.h"
#include "platform/editor/Screen.h"
#include "platform/editor/input/Transcript.h"

namespace {

int g_modalWaitsBegun = 0;

using Kind = InputEvent::Kind;

constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;
constexpr int kMaxForcedEscapes = 200;
// A key pressed sooner than this after the next prompt came up was typed before the prompt could be read.
constexpr std::chrono::milliseconds kReadingTime(1000);

using Clock = std::chrono::steady_clock;

// The keyword whose hot key acted last, while what the user types straight after the key may still be part of it.
struct HotKeyword {
    CString unspelt;                            // its letters after the hot key, in upper case
    std::optional<Clock::time_point> prompted;  // when the editor first waited after the answer
};

// An event, or a menu's action that waits its turn behind the events before it.
struct PostedInput : InputEvent {
    std::function<void()> action;
};

struct InputState {
    std::deque<PostedInput> posted;
    std::deque<ReceivedInput> sent;
    CString unfinished;  // sent text that has had no Enter yet
    CString hotKey;      // the last one, until the answer that it caused is shown
    std::optional<HotKeyword> hotKeyword;
    InputFeed* feed = nullptr;
    std::function<void()> idleAction;
    int actionsWaits = 0;  // ActionsWait alive
    bool ended = false;
    int forcedEscapes = 0;
    KeyHook keyHook = nullptr;
    std::set<RightClickFilter> rightClickFilters;
};

InputState g_input;

template <class T>
T PopFront(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

bool IsCancelling() {
    return g_input.ended || g_input.idleAction;
}

void CountForcedEscape() {
    if (++g_input.forcedEscapes > kMaxForcedEscapes)
        throw EndlessPrompting();
}

void RunEventLoopUntil(const std::function<bool()>& isDone) {
    QEventLoop loop;
    bool quitting = false;
    const auto check = [&] {
        if (!quitting && isDone()) {
            quitting = true;
            loop.quit();
        }
    };
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, check);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, check);
    NotifyScreenChanged();
    loop.exec();
    if (!quitting)  // the application itself was told to quit
        EndInput();
}

// The one place where the editor waits. It may return before `isDone` holds.
void Wait(const std::function<bool()>& isDone) {
    g_input.forcedEscapes = 0;
    // Nothing is queued, so the hot key's answer has been taken: the next prompt or dialog is up from now on.
    if (g_input.hotKeyword && !g_input.hotKeyword->prompted)
        g_input.hotKeyword->prompted = Clock::now();
    if (HasEditorWindow())
        RunEventLoopUntil([&] { return IsCancelling() || isDone(); });
    else
        PlayScriptLine();
}

// Space is Enter, so what follows a blank waits for the next prompt. Blanks within "10, 20" are forgiven.
void CutAtFirstBlank(CString& text) {
    text.Trim();
    while (text.Replace(", ", ",") > 0) {
    }
    const int blank = text.Find(u' ');
    if (blank < 0)
        return;
    g_input.posted.push_front({{.kind = Kind::Line, .text = text.Mid(blank).Trimmed()}});
    text = text.Left(blank);
}

bool IsStraightAfterHotKey() {
    const std::optional<HotKeyword>& last = g_input.hotKeyword;
    return last && (!last->prompted || Clock::now() - *last->prompted < kReadingTime);
}

// Whether a letter typed first after the last hot key goes on spelling its keyword. It must come straight after the
// key; the letters after it may come at any pace.
bool SpellsOnHotKeyword(const CString& letter) {
    return IsStraightAfterHotKey() && g_input.hotKeyword->unspelt.StartsWith(letter.Upper());
}

// The rest of the keyword of the waiting prompt that begins with the letter and is meant by it.
CString UnspeltAfter(char16_t letter) {
    const Keywords& keywords = CurrentScreen().prompt.keywords;
    const std::optional<int> meant = keywords.Find(CString(letter));
    const CString word = meant ? keywords.Shown()[*meant].Upper() : CString();
    return word.StartsWith(CString(letter)) ? word.Mid(1) : CString();
}

bool IsTakenByKeyHook(const KeyPress& key) {
    if (!g_input.keyHook || !g_input.keyHook(key))
        return false;
    g_input.hotKey = CString(static_cast<char16_t>(key.code)).Trimmed();
    return true;
}

bool IsTakenByKeyHook(const CString& text) {
    return text.GetLength() <= 1 && IsTakenByKeyHook(KeyPress{text.IsEmpty() ? kEnter : text.Upper()[0]});
}

std::optional<ReceivedInput> TakePosted(bool takesBlanks) {
    PostedInput event = PopFront(g_input.posted);
    if (event.action) {
        g_input.idleAction = std::move(event.action);
        return std::nullopt;
    }
    if (event.kind == Kind::RightClick) {
        for (const RightClickFilter filter : std::set(g_input.rightClickFilters))
            filter();
        return ReceivedInput{{Kind::Line}};
    }
    if (event.kind == Kind::Line) {
        if (!takesBlanks)
            CutAtFirstBlank(event.text);
        if (IsTakenByKeyHook(event.text))
            return std::nullopt;
    }
    return ReceivedInput{event, false, event.text};
}

void PassToModal(const InputEvent& event, const ModalWait& wait) {
    if (event.kind == Kind::Escape) {
        wait.escape();
    } else if (event.kind == Kind::Line && event.text.Trimmed().IsEmpty()) {
        if (wait.enter)
            wait.enter();
    } else if (event.kind == Kind::Move) {
        CurrentScreen().cursor = event.point;
    } else {
        RejectInput("对话框正在等待回答，不接受命令行输入");
    }
}

}  // namespace

void PostInput(InputEvent event) {
    if (event.kind != Kind::Move)
        g_input.hotKeyword.reset();  // anything else is no part of the keyword
    if (event.kind == Kind::Move && !g_input.posted.empty() && g_input.posted.back().kind == Kind::Move)
        g_input.posted.pop_back();
    g_input.posted.push_back({std::move(event)});
}

bool OfferKey(const KeyPress& key) {
    const char16_t code = static_cast<char16_t>(key.code);
    const CString letter(code);
    if (SpellsOnHotKeyword(letter))
        return false;  // text on the command line, which Enter or Space then ends
    g_input.hotKeyword.reset();
    const CString unspelt = UnspeltAfter(code);
    if (IsTakenByKeyHook(key)) {
        g_input.hotKeyword = {unspelt};
        return true;
    }
    // A line that holds only the letter answers the prompt as soon as the events before it have been handled.
    if (key.isRepeat || key.withAlt || !CurrentScreen().prompt.hotKeys.Contains(letter))
        return false;
    PostInput({.kind = Kind::Line, .text = letter});
    CurrentScreen().prompt.hotKeys.Empty();  // the prompt has its answer
    g_input.hotKeyword = {unspelt};
    return true;
}

bool EndsHotKeyword(const CString& typed) {
    const CString text = typed.Trimmed().Upper();
    if (!g_input.hotKeyword || (!text.IsEmpty() && text != g_input.hotKeyword->unspelt))
        return false;
    g_input.hotKeyword.reset();
    return true;
}

bool EndsHotKeywordAtOnce() {
    if (!IsStraightAfterHotKey())
        return false;
    g_input.hotKeyword.reset();
    return true;
}

void EndHotKeyword() {
    g_input.hotKeyword.reset();
}

void EndInput() {
    g_input.ended = true;
}

void RestartInput() {
    g_input.posted.clear();
    g_input.sent.clear();
    g_input.unfinished.Empty();
    g_input.hotKeyword.reset();
    g_input.ended = false;
    g_input.forcedEscapes = 0;
}

bool HasInputEnded() {
    return g_input.ended;
}

void CancelCommandThen(std::function<void()> action) {
    g_input.hotKeyword.reset();
    if (g_input.posted.empty() && !g_input.idleAction && g_input.actionsWaits == 0)
        g_input.idleAction = std::move(action);
    else
        g_input.posted.push_back({{Kind::Escape}, std::move(action)});
}

ActionsWait::ActionsWait() {
    ++g_input.actionsWaits;
}

ActionsWait::~ActionsWait() {
    --g_input.actionsWaits;
}

int DropWaitingActions() {
    return static_cast<int>(std::erase_if(g_input.posted, [](const PostedInput& event) { return bool(event.action); }));
}

std::function<void()> TakeIdleAction() {
    g_input.forcedEscapes = 0;
    if (g_input.idleAction)
        g_input.sent.clear();
    return std::exchange(g_input.idleAction, nullptr);
}

ReceivedInput NextInput(bool takesBlanks) {
    if (g_input.feed) {
        const InputEvent event = g_input.feed->Take();
        return {event, true, event.text};
    }
    while (!IsCancelling()) {
        if (!g_input.sent.empty()) {
            ReceivedInput input = PopFront(g_input.sent);
            input.echo += std::exchange(g_input.hotKey, {});
            return input;
        }
        if (g_input.posted.empty())
            Wait([] { return !g_input.posted.empty() || !g_input.sent.empty(); });
        else if (std::optional<ReceivedInput> input = TakePosted(takesBlanks))
            return *input;
    }
    CountForcedEscape();
    return {{Kind::Escape}, true};
}

void PutBackInput(ReceivedInput input) {
    if (g_input.feed)
        g_input.feed->PutBack(std::move(input));
    else
        g_input.sent.push_front(std::move(input));
}

int ModalWaitsBegun() {
    return g_modalWaitsBegun;
}

void WaitModal(const ModalWait& wait) {
    ++g_modalWaitsBegun;
    while (!wait.isDone()) {
        if (IsCancelling()) {
            CountForcedEscape();
            wait.escape();
        } else if (!HasEditorWindow() && !g_input.posted.empty()) {
            PassToModal(PopFront(g_input.posted), wait);
        } else {
            Wait(wait.isDone);
        }
    }
    // The dialog has had its answer, so what comes next answers what follows it.
    g_input.hotKeyword.reset();
}

InputFeed::InputFeed(std::deque<InputEvent> events)
    : m_events(std::move(events)), m_outer(std::exchange(g_input.feed, this)) {}

InputFeed::~InputFeed() {
    g_input.feed = m_outer;
}

bool InputFeed::IsActive() {
    return g_input.feed;
}

InputEvent InputFeed::Take() {
    if (!m_events.empty())
        return PopFront(m_events);
    // Only a command that asks again after its Esc counts as stubborn.
    if (std::exchange(m_ranDry, true))
        CountForcedEscape();
    return {Kind::Escape};
}

void KySendCmdString(const CString& text, bool echo) {
    for (const char16_t character : text) {
        if (character == kEscape) {
            g_input.unfinished.Empty();
            g_input.sent.push_back({{Kind::Escape}, true});
        } else if (character == u' ' || character == u'\n' || character == kEnter) {
            const CString line = std::exchange(g_input.unfinished, {});
            g_input.sent.push_back({{.kind = Kind::Line, .text = line}, true, echo ? line : CString()});
        } else {
            g_input.unfinished += character;
        }
    }
}

void KySendRETURN() {
    KySendCmdString(CString(kEnter));
}

void KySendESC() {
    KySendCmdString(CString(kEscape));
}

void acedSetKeyHook(KeyHook hook) {
    g_input.keyHook = hook;
}

bool acedRegisterFilterWinMsg(RightClickFilter filter) {
    return g_input.rightClickFilters.insert(filter).second;
}

bool acedRemoveFilterWinMsg(RightClickFilter filter) {
    return g_input.rightClickFilters.erase(filter) > 0;
}
