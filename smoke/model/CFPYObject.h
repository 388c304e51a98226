/*
 * Base classes for the nodes of a project tree: each node holds a name, a last error and a plain
 * pointer to its parent, which it does not own. Calculate() is a fixed sequence over three hooks
 * that do nothing until overridden, and Clone() gives a copy that the caller owns.
 */
#pragma once

#include <memory>

#include "platform/base/CString.h"
#include "platform/base/Export.h"

class CFPYProject;

// A named node of a smoke-control (FPY) project.
class TALMIRO_EXPORT CFPYObject {
public:
    CFPYObject() = default;
    // The parent pointer is copied too, so a copy still points at the source's parent until
    // SetParent() is called.
    CFPYObject(const CFPYObject&) = default;
    CFPYObject& operator=(const CFPYObject&) = default;
    virtual ~CFPYObject() = default;

    virtual CString GetClassNameW() const { return "CFPYObject"; }
    virtual void SetLastError(const CString& text) { m_lastError = text; }
    virtual CString GetLastError() const { return m_lastError; }
    virtual void SetName(const CString& name) { m_name = name; }
    virtual CString GetName() const { return m_name; }
    virtual void SetParent(CFPYObject* parent) { m_parent = parent; }
    virtual CFPYObject* GetParent() const { return m_parent; }

private:
    CString m_name;
    CFPYObject* m_parent = nullptr;
    CString m_lastError;
};

// The records compute on demand; these hooks are for callers' own nodes.
class TALMIRO_EXPORT CFPYCalObject : public CFPYObject {
public:
    CString GetClassNameW() const override { return "CFPYCalObject"; }
    virtual void CalculateSongFengL() {}
    virtual void CalculateJiXiePaiYanV() {}
    virtual void CalculateZiRanPaiYanV() {}
    virtual void Calculate();
    // Builds exactly a CFPYCalObject, so a derived class with data of its own must override this
    // or lose that data.
    virtual std::unique_ptr<CFPYCalObject> Clone() const { return std::make_unique<CFPYCalObject>(*this); }
};

class TALMIRO_EXPORT CFPYEntObject : public CFPYCalObject {
public:
    CString GetClassNameW() const override { return "CFPYEntObject"; }
    std::unique_ptr<CFPYCalObject> Clone() const override = 0;
    CFPYProject* GetProject() const { return nullptr; }
};

class TALMIRO_EXPORT CFPYManagerObject : public CFPYCalObject {
public:
    CString GetClassNameW() const override { return "CFPYManagerObject"; }
    // Of a manager: the locations or zones of all its systems.
    virtual int GetSysNum() const { return 0; }
};
