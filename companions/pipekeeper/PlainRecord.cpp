/*
 * Reads and writes design values as XData text. Numbers pass through the text functions, so the
 * refusal of custom entities in Entity holds for them too.
 */
#include "companions/pipekeeper/PlainRecord.h"

#include "kernel/nt/XData.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/KyDbEntity.h"
#include "platform/drawing/Open.h"

bool PlainRecord::GetText(const CString& key, CString& text) const {
    // Read into a local first, so that a failed read can't touch the caller's text.
    CString found;
    if (!NT::GetXdata(Entity(), key, found))
        return false;
    text = found;
    return true;
}

CString PlainRecord::TextOf(const CString& key) const {
    CString text;
    GetText(key, text);
    return text;
}

bool PlainRecord::SetText(const CString& key, const CString& text) {
    return Entity() && NT::SetXdata(m_id, key, text);
}

bool PlainRecord::GetNumber(const CString& key, double& number) const {
    CString text;
    if (!GetText(key, text))
        return false;
    // Whatever follows the number is ignored: "1.2米" gives 1.2.
    number = LeadingDouble(text);
    return true;
}

bool PlainRecord::SetNumber(const CString& key, double number) {
    constexpr int kDecimals = 8;
    return SetText(key, NT::ftoa(number, kDecimals));
}

const AcDbEntity* PlainRecord::Entity() const {
    return Peek<KyDbEntity>(m_id) ? nullptr : Peek<AcDbEntity>(m_id);
}
