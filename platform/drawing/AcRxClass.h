#pragma once

#include <memory>

#include "platform/base/CString.h"

class AcDbObject;

// The run-time class of a database object.
struct AcRxClass {
    using Factory = std::unique_ptr<AcDbObject> (*)();

    CString name;
    CString dxfName;  // empty for a class that is never saved under a name of its own
    const AcRxClass* parent;
    Factory create;  // null without a DXF name

    bool isDerivedFrom(const AcRxClass* base) const;

    // Among the classes of the loaded libraries; null when there is none.
    static const AcRxClass* FindByDxfName(const CString& dxfName);
};

// Keeps a class findable by its DXF name while its library is loaded.
class AcRxClassRegistration {
public:
    explicit AcRxClassRegistration(const AcRxClass* type);
    ~AcRxClassRegistration();

private:
    const AcRxClass* m_type;
};

// Stands first in a base class of database objects; DB_DEFINE_BASE_CLASS stands in its source file.
#define DB_BASE_CLASS(Class)                                                \
public:                                                                     \
    static const AcRxClass* desc();                                         \
    const AcRxClass* isA() const override {                                 \
        return desc();                                                      \
    }                                                                       \
    static Class* cast(AcDbObject* o) {                                     \
        return o && o->isKindOf(desc()) ? static_cast<Class*>(o) : nullptr; \
    }                                                                       \
    static const Class* cast(const AcDbObject* o) {                         \
        return cast(const_cast<AcDbObject*>(o));                            \
    }                                                                       \
    std::unique_ptr<Class> clone() const {                                  \
        return std::unique_ptr<Class>(static_cast<Class*>(NewClone()));     \
    }

// The same for a class that has objects of its own. Cloning and undo use its copy constructor and assignment.
#define DB_CLASS(Class)                                 \
protected:                                              \
    AcDbObject* NewCopy() const override {              \
        return new Class(*this);                        \
    }                                                   \
    void AssignFrom(const AcDbObject& other) override { \
        *this = static_cast<const Class&>(other);       \
    }                                                   \
    DB_BASE_CLASS(Class)

#define DB_DEFINE_BASE_CLASS(Class, Parent)                               \
    const AcRxClass* Class::desc() {                                      \
        static const AcRxClass type{#Class, "", Parent::desc(), nullptr}; \
        return &type;                                                     \
    }

#define DB_DEFINE_CLASS(Class, Parent, DxfName)                                                                 \
    const AcRxClass* Class::desc() {                                                                            \
        static const AcRxClass type{#Class, DxfName, Parent::desc(),                                            \
                                    []() -> std::unique_ptr<AcDbObject> { return std::make_unique<Class>(); }}; \
        return &type;                                                                                           \
    }                                                                                                           \
    static const AcRxClassRegistration kRegistrationOf##Class(Class::desc());
