#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/base/CString.h"

// ezdxf, as a reader of our drawings that owes nothing to our code.

// Runs the system's Python. What it printed is the result's message.
inline testing::AssertionResult RunPython(const CStringArray& arguments) {
    CString command = "/usr/bin/python3 -B -X utf8";
    for (CString argument : arguments) {
        argument.Replace("'", "'\\''");
        command += " '" + argument + "'";
    }
    FILE* pipe = popen((command + " 2>&1").ToUtf8().c_str(), "r");
    if (!pipe)
        return testing::AssertionFailure() << "Python did not start";
    std::string output;
    for (int character; (character = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(character);
    return testing::AssertionResult(pclose(pipe) == 0) << output;
}

// Runs statements, usually assertions, with the drawing as `doc` and its model space as `msp`.
inline testing::AssertionResult EzdxfAgrees(const CString& path, const CString& statements) {
    return RunPython(
        {"-c", "import sys, ezdxf\ndoc = ezdxf.readfile(sys.argv[1])\nmsp = doc.modelspace()\n" + statements, path});
}

// The audit finds nothing wrong and nothing to repair, and the statements then hold.
inline testing::AssertionResult PassesAudit(const CString& path, const CString& statements = {}) {
    return EzdxfAgrees(path,
                       "audit = doc.audit()\n"
                       "assert not audit.errors + audit.fixes, [e.message for e in audit.errors + audit.fixes]\n" +
                           statements);
}
