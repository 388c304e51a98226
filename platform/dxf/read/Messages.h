#pragma once

#include <map>

#include "platform/base/CString.h"

namespace dxf {

// What reading has to tell the user. Line 0 is the file as a whole.
class Messages {
public:
    explicit Messages(CString fileName) : m_fileName(std::move(fileName)) {}

    // Returns false, for the caller to hand on.
    bool Fail(int line, const CString& text);
    // The same text again is only counted.
    void Warn(int line, const CString& text);

    const CString& Error() const { return m_error; }
    CStringArray Warnings() const;

private:
    struct Warning {
        int line;
        CString text;
        int count = 0;
    };

    CString Located(int line, const CString& text) const;

    CString m_fileName;
    CString m_error;
    std::vector<Warning> m_warnings;
    std::map<CString, size_t> m_indexOfText;
};

}  // namespace dxf
