#include "platform/drawing/AcDbObject.h"

#include "platform/drawing/DatabaseState.h"

namespace {

constexpr size_t kMostXDataBytes = 16383;

bool StartsApplication(const resbuf& item) {
    return item.restype == AcDb::kDxfRegAppName;
}

// The items of one application, its name first.
template <class List>
auto FindApplication(List& items, const CString& name) {
    const auto first = std::find_if(items.begin(), items.end(), [&](const resbuf& item) {
        return StartsApplication(item) && item.AsText().EqualsNoCase(name);
    });
    return std::pair(first, first == items.end() ? first : std::find_if(first + 1, items.end(), StartsApplication));
}

ResBufList WithApplications(ResBufList items, const ResBufList& data) {
    for (auto first = data.begin(); first != data.end();) {
        const auto last = std::find_if(first + 1, data.end(), StartsApplication);
        const auto [oldFirst, oldLast] = FindApplication(items, first->AsText());
        const auto place = items.erase(oldFirst, oldLast);
        if (last - first > 1)
            items.insert(place, first, last);
        first = last;
    }
    return items;
}

size_t StoredSize(const ResBufList& items) {
    size_t size = 0;
    for (const resbuf& item : items) {
        const bool isPoint = std::holds_alternative<AcGePoint3d>(item.value);
        const size_t bytes = item.AsBytes().size() + item.AsText().GetLength() * sizeof(char16_t);
        size += 2 + (bytes > 0 ? bytes : (isPoint ? 3 : 1) * sizeof(double));
    }
    return size;
}

bool IsOnLockedLayer(const AcDbStub& stub) {
    if (!stub.inModelSpace)
        return false;
    const auto* layer = Peek<AcDbLayerTableRecord>(static_cast<const AcDbEntity&>(*stub.object).layerId());
    return layer && layer->isLocked();
}

Acad::ErrorStatus CheckOpen(const AcDbStub* stub, AcDb::OpenMode mode, const AcRxClass* type, bool openErased) {
    if (!stub)
        return Acad::eNullObjectId;
    if (stub->erased && !openErased)
        return Acad::eWasErased;
    if (!stub->object->isKindOf(type))
        return Acad::eWrongObjectType;
    if (mode == AcDb::kForUpkeep)
        return Acad::eOk;
    if (stub->writer)
        return Acad::eWasOpenForWrite;
    if (mode != AcDb::kForRead && stub->readers > 0)
        return Acad::eWasOpenForRead;
    return mode == AcDb::kForWrite && IsOnLockedLayer(*stub) ? Acad::eOnLockedLayer : Acad::eOk;
}

}  // namespace

const AcRxClass* AcDbObject::desc() {
    static const AcRxClass type{"AcDbObject", "", nullptr, nullptr};
    return &type;
}

AcDbObject* AcDbObject::NewClone() const {
    AcDbObject* copy = NewCopy();
    copy->m_links = {};
    copy->m_asRead = false;
    copy->OnCloned();
    return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcDbObject& other) {
    if (!other.isKindOf(isA()))
        return Acad::eWrongObjectType;
    const std::unique_ptr<AcDbObject> state = other.clone();
    assertWriteEnabled();
    state->m_links = m_links;
    state->m_source = m_source;
    AssignFrom(*state);
    return Acad::eOk;
}

AcDbObjectId AcDbObject::ownerId() const {
    return m_home.stub ? m_home.stub->owner : AcDbObjectId();
}

bool AcDbObject::isReadEnabled() const {
    return !isWriteEnabled() && m_home.stub->readers > 0;
}

bool AcDbObject::isWriteEnabled() const {
    return !m_home.stub || m_home.stub->writer || m_home.stub->upkeepers > 0;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (isWriteEnabled())
        return Acad::eWasOpenForWrite;
    AcDbStub& stub = *m_home.stub;
    if (stub.readers != 1)
        return stub.readers == 0 ? Acad::eWasNotOpen : Acad::eWasOpenForRead;
    if (IsOnLockedLayer(stub))
        return Acad::eOnLockedLayer;
    stub.readers = 0;
    stub.writer = true;
    stub.database->BeforeChange(stub, false);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    AcDbStub* stub = m_home.stub;
    if (!stub || !stub->writer)
        return isWriteEnabled() ? Acad::eOk : isReadEnabled() ? Acad::eWasOpenForRead : Acad::eWasNotOpen;
    stub->writer = false;
    stub->readers = 1;
    stub->database->NoteModified(*stub);
    return Acad::eOk;
}

void AcDbObject::assertWriteEnabled() {
    if (AcDbStub* stub = m_home.stub) {
        CStringArray& faults = stub->database->m_state->accessFaults;
        if (!isWriteEnabled() && faults.empty())
            faults.push_back(Format("%s %s 未以写方式打开即被修改", isA()->name, HandleToText(stub->handle)));
        stub->database->BeforeChange(*stub, true);
    }
    m_asRead = false;
}

void AcDbObject::recordGraphicsModified() const {
    if (m_home.stub)
        m_home.stub->database->NoteGraphics(*m_home.stub);
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
    if (!m_home.stub)
        return Acad::eNotInDatabase;
    if (!isWriteEnabled())
        return isReadEnabled() ? Acad::eWasOpenForRead : Acad::eWasNotOpen;
    database()->SetErased(*m_home.stub, erasing);
    return Acad::eOk;
}

ResBufList AcDbObject::xData(const CString& application) const {
    const auto [first, last] = FindApplication(m_xData, application);
    return {first, last};
}

Acad::ErrorStatus AcDbObject::setXData(const ResBufList& data) {
    if (!data.empty() && !StartsApplication(data.front()))
        return Acad::eInvalidInput;
    ResBufList merged = WithApplications(m_xData, data);
    if (AcDbDatabase* home = database()) {
        if (const size_t size = StoredSize(merged); size > kMostXDataBytes && size > StoredSize(m_xData))
            return Acad::eXdataSizeExceeded;
        for (const resbuf& item : data) {
            if (StartsApplication(item) && !home->regAppTable().findOrAdd(item.AsText()))
                return Acad::eRegappIdNotFound;
        }
    }
    Set(m_xData, std::move(merged));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (!database())
        return Acad::eNotInDatabase;
    if (!extensionDictionary().isLive())
        setExtensionDictionary(database()->append(std::make_unique<AcDbDictionary>(), objectId()));
    return Acad::eOk;
}

void AcDbObject::setExtensionDictionary(AcDbObjectId dictionary) {
    Set(m_links.extensionDictionary, dictionary);
}

void AcDbObject::addPersistentReactor(AcDbObjectId id) {
    if (std::find(m_links.reactors.begin(), m_links.reactors.end(), id) != m_links.reactors.end())
        return;
    assertWriteEnabled();
    m_links.reactors.push_back(id);
}

void AcDbObject::removePersistentReactor(AcDbObjectId id) {
    assertWriteEnabled();
    std::erase(m_links.reactors, id);
}

void AcDbObject::setSource(std::shared_ptr<const SourceRecord> source) {
    m_source = std::move(source);
    m_asRead = m_source != nullptr;
}

OpenedObject::OpenedObject(AcDbObjectId id, AcDb::OpenMode mode, const AcRxClass* type, bool openErased)
    : m_status(CheckOpen(id.stub(), mode, type, openErased)), m_upkeep(mode == AcDb::kForUpkeep) {
    if (m_status != Acad::eOk)
        return;
    AcDbStub& stub = *id.stub();
    m_object = stub.object.get();
    ++stub.database->m_state->openCount;
    if (m_upkeep) {
        ++stub.upkeepers;
    } else if (mode == AcDb::kForRead) {
        ++stub.readers;
    } else {
        stub.writer = true;
        stub.database->BeforeChange(stub, false);
    }
}

OpenedObject& OpenedObject::operator=(OpenedObject&& other) noexcept {
    if (this != &other) {
        close();
        m_object = std::exchange(other.m_object, nullptr);
        m_status = other.m_status;
        m_upkeep = other.m_upkeep;
    }
    return *this;
}

void OpenedObject::close() {
    if (!m_object)
        return;
    AcDbStub& stub = *std::exchange(m_object, nullptr)->objectId().stub();
    if (!stub.IsOpen())
        return;
    --stub.database->m_state->openCount;
    if (m_upkeep)
        --stub.upkeepers;
    else if (std::exchange(stub.writer, false))
        stub.database->NoteModified(stub);
    else
        --stub.readers;
}

const AcDbObject* PeekObject(AcDbObjectId id, bool evenErased) {
    return id && (evenErased || !id.stub()->erased) ? id.stub()->object.get() : nullptr;
}

Acad::ErrorStatus EraseObject(AcDbObjectId id, bool erasing) {
    const auto object = OpenForWrite<AcDbObject>(id, !erasing);
    return object ? object->erase(erasing) : object.status();
}
