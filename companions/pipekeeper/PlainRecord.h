#pragma once

#include "companions/pipekeeper/PlainKeys.h"
#include "platform/drawing/AcDbEntity.h"

// The design data of a plain entity, read from its XData and written to it at each call. A getter fails, and leaves
// its target alone, when the value is absent; a setter adds it. Custom entities are refused. An entity may be open
// while it is read, but not while it is written.
class PlainRecord {
public:
    explicit PlainRecord(AcDbObjectId id = {}) : m_id(id) {}

    void AttachEntityId(AcDbObjectId id) { m_id = id; }

    bool GetText(const CString& key, CString& text) const;
    CString TextOf(const CString& key) const;  // empty when it is absent
    bool SetText(const CString& key, const CString& text);
    // The number with which the text begins.
    bool GetNumber(const CString& key, double& number) const;
    bool SetNumber(const CString& key, double number);

protected:
    // Null for an entity that is refused.
    const AcDbEntity* Entity() const;

    AcDbObjectId m_id;
};
