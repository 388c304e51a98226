/*
 * Builds command-line options and runs the chosen one. An option joins a keyword, a title and an
 * action; the Add functions wrap the questions for numbers, sizes and names into such actions. The
 * same list yields the keywords for the editor and the text of the prompt, and Run turns the
 * answer back into the action. AskPointOrOption joins these steps in a loop that lasts until a
 * point is given or the input ends.
 */
#include "companions/waterpipe/Options.h"

#include "platform/base/Numbers.h"
#include "platform/editor/Screen.h"
#include "platform/editor/builtin/Asking.h"
#include "platform/editor/input/Keywords.h"

namespace {

void AskSize(const CString& title, double& size) {
    while (const auto text = AskWord(Format("\n输入%s(mm) <%s>: ", title, NT::ftoa(size)))) {
        // Text that isn't a number as a whole gets a second try through GetCStringRightNumber.
        // Zero and negative sizes are refused and asked for again; ending the input keeps the old
        // size.
        if (const double typed = ParseDouble(*text).value_or(NT::GetCStringRightNumber(*text)); typed > g_distZero) {
            size = typed;
            return;
        }
        PrintLine("需要大于零的数值。");
    }
}

void AskListedName(const CString& title, const CStringArray& names, CString& value, bool open) {
    CStringArray numbered;
    for (const CString& name : names)
        numbered.push_back(Format("%d %s", numbered.size() + 1, name));
    PrintLine(Join(numbered, ", "));
    while (const auto text = AskName(Format("\n输入%s或其序号 <%s>: ", title, value))) {
        const int number = ParseInt(*text).value_or(0);
        // A number within the list is an index, even if a name looks like it. With three names, 2
        // takes the second, while 7 is treated as a name and passes only if it is listed or the
        // list is open.
        const bool byNumber = number >= 1 && number <= std::ssize(names);
        if (byNumber || open || std::ranges::find(names, *text) != names.end()) {
            value = byNumber ? names[number - 1] : *text;
            return;
        }
        PrintLine(Format("没有%s“%s”。", title, *text));
    }
}

}  // namespace

Options& Options::Add(const CString& keyword, const CString& title, std::function<void()> action) {
    m_options.push_back({keyword, title, std::move(action)});
    return *this;
}

Options& Options::AddNumber(const CString& key, const CString& title, const CString& unit, double& value) {
    // The value is captured by reference and the rest by copy, so the variable must outlive the
    // options. The same holds for AddSize and AddName.
    return Add(key, title,
               [=, &value] { value = AskNumber(Format("输入%s(%s)", title, unit), value, 0).value_or(value); });
}

Options& Options::AddSize(const CString& key, const CString& title, double& value, std::function<void()> then) {
    return Add(key, title, [=, &value] {
        AskSize(title, value);
        // Runs after the question even if the size is unchanged, unlike the follow-up of AddName.
        if (then)
            then();
    });
}

Options& Options::AddName(const CString& key, const CString& title, CStringArray names, CString& value, bool open,
                          std::function<void()> then) {
    return Add(key, title, [=, &value] {
        const CString was = value;
        AskListedName(title, names, value, open);
        // Typing the current name again, or keeping it, does not count as a change.
        if (then && value != was)
            then();
    });
}

CString Options::Keywords() const {
    CStringArray keys;
    for (const Option& option : m_options)
        keys.push_back(option.keyword);
    // Spaces separate the keywords, so a keyword can't contain one. DuctJig splits this text again
    // to find an option by its position.
    return Join(keys, " ");
}

CString Options::Prompt(const CString& request) const {
    CStringArray titles;
    for (const Option& option : m_options)
        titles.push_back(Format("%s(%s)", option.title, CapitalsOf(option.keyword)));
    return Format("\n%s或 [%s]:", request, Join(titles, "/"));
}

void Options::Run(const CString& key) const {
    // The prompt shows the capitals as the short form, so both forms are understood. An unknown
    // key does nothing.
    const auto meant = [&](const Option& option) { return key == option.keyword || key == CapitalsOf(option.keyword); };
    if (const auto option = std::ranges::find_if(m_options, meant); option != m_options.end())
        option->action();
}

std::optional<AcGePoint3d> AskPointOrOption(const CString& request, const std::function<CString()>& summary,
                                            const std::function<Options()>& options) {
    for (;;) {
        PrintLine("当前设置: " + summary());
        // Asked for anew in each round, since an option just run may change which others apply.
        const Options offered = options();
        // The keywords hold for the next input call only, so this must stay directly before
        // acedGetPoint.
        acedInitGet(0, offered.Keywords());
        AcGePoint3d point;
        const int status = acedGetPoint(std::nullopt, offered.Prompt(request), point);
        if (status != RTKWORD)
            return status == RTNORM ? std::optional(UcsToWcs(point)) : std::nullopt;
        offered.Run(acedGetInput());
    }
}
