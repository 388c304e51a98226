#pragma once

#include <functional>
#include <optional>

#include "platform/base/CString.h"
#include "platform/geometry/Point.h"

// The keywords of a point prompt, each with what it does. A keyword is a word whose capital is its letter in brackets,
// "Name" for 系统名称(N): the user types the letter or the word.
class Options {
public:
    Options& Add(const CString& keyword, const CString& title, std::function<void()> action);
    // These ask for a value and keep the old one for Enter or Esc. A size is positive, and may be typed as "DN25";
    // `then` follows it.
    Options& AddNumber(const CString& key, const CString& title, const CString& unit, double& value);
    Options& AddSize(const CString& key, const CString& title, double& value, std::function<void()> then = {});
    // One of the names, or its number in the list; with `open` also any other name.
    // `then` follows a choice that changes the value.
    Options& AddName(const CString& key, const CString& title, CStringArray names, CString& value, bool open = false,
                     std::function<void()> then = {});

    CString Keywords() const;
    CString Prompt(const CString& request) const;
    // The keyword's action, found by the keyword or its letter.
    void Run(const CString& key) const;

private:
    struct Option {
        CString keyword;
        CString title;
        std::function<void()> action;
    };

    std::vector<Option> m_options;
};

// Shows the settings and asks for a point of the world, again after each option. Nothing for Enter and Esc.
std::optional<AcGePoint3d> AskPointOrOption(const CString& request, const std::function<CString()>& summary,
                                            const std::function<Options()>& options);
