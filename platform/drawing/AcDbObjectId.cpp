#include "platform/drawing/AcDbObjectId.h"

#include <charconv>
#include <ostream>

#include "platform/drawing/AcDbStub.h"

CString HandleToText(AcDbHandle handle) {
    char digits[16];
    return CString(std::string_view(digits, std::to_chars(digits, std::end(digits), handle, 16).ptr)).MakeUpper();
}

AcDbHandle HandleFromText(const CString& text) {
    const std::string digits = text.Trimmed().ToUtf8();
    const char* end = digits.data() + digits.size();
    AcDbHandle handle = 0;
    return std::from_chars(digits.data(), end, handle, 16).ptr == end ? handle : 0;
}

bool AcDbObjectId::isErased() const {
    return m_stub && m_stub->erased;
}

AcDbHandle AcDbObjectId::handle() const {
    return m_stub ? m_stub->handle : 0;
}

AcDbDatabase* AcDbObjectId::database() const {
    return m_stub ? m_stub->database : nullptr;
}

std::strong_ordering AcDbObjectId::operator<=>(const AcDbObjectId& other) const {
    const auto order = handle() <=> other.handle();
    return order != 0 ? order : std::compare_three_way()(m_stub, other.m_stub);
}

std::ostream& operator<<(std::ostream& out, AcDbObjectId id) {
    return out << '#' << HandleToText(id.handle());
}
