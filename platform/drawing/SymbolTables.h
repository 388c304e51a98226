#pragma once

#include <map>

#include "platform/drawing/AcDbEntity.h"

// A named record of one of a drawing's tables. The name is fixed once the record is in its table.
class AcDbSymbolTableRecord : public AcDbObject {
    DB_BASE_CLASS(AcDbSymbolTableRecord)

    const CString& getName() const { return m_name; }
    Acad::ErrorStatus setName(const CString& name);

protected:
    explicit AcDbSymbolTableRecord(CString name) : m_name(std::move(name)) {}

private:
    CString m_name;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
    DB_CLASS(AcDbLayerTableRecord)

    explicit AcDbLayerTableRecord(CString name = {}) : AcDbSymbolTableRecord(std::move(name)) {}

    int colorIndex() const { return m_colorIndex; }
    void setColorIndex(int index);
    int trueColor() const { return m_trueColor; }
    void setTrueColor(int rgb) { Set(m_trueColor, rgb); }
    const CString& linetype() const { return m_linetype; }
    void setLinetype(const CString& name) { Set(m_linetype, name); }
    int lineWeight() const { return m_lineWeight; }
    void setLineWeight(int weight) { Set(m_lineWeight, weight); }
    bool isOff() const { return m_off; }
    void setIsOff(bool off) { Set(m_off, off); }
    bool isFrozen() const { return m_frozen; }
    void setIsFrozen(bool frozen) { Set(m_frozen, frozen); }
    bool isLocked() const { return m_locked; }
    void setIsLocked(bool locked) { Set(m_locked, locked); }
    bool isPlottable() const { return m_plottable; }
    void setIsPlottable(bool plottable) { Set(m_plottable, plottable); }

private:
    int m_colorIndex = kColorForeground;
    int m_trueColor = kNoTrueColor;
    CString m_linetype = "Continuous";
    int m_lineWeight = kLineWeightDefault;
    bool m_off = false;
    bool m_frozen = false;
    bool m_locked = false;
    bool m_plottable = true;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
    DB_CLASS(AcDbLinetypeTableRecord)

    explicit AcDbLinetypeTableRecord(CString name = {}) : AcDbSymbolTableRecord(std::move(name)) {}

    const CString& comments() const { return m_comments; }
    void setComments(const CString& comments) { Set(m_comments, comments); }
    // Positive a dash, negative a gap, 0 a dot; none for a continuous line.
    const std::vector<double>& dashes() const { return m_dashes; }
    void setDashes(std::vector<double> dashes) { Set(m_dashes, std::move(dashes)); }

private:
    CString m_comments;
    std::vector<double> m_dashes;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
    DB_CLASS(AcDbTextStyleTableRecord)

    explicit AcDbTextStyleTableRecord(CString name = {}) : AcDbSymbolTableRecord(std::move(name)) {}

    const CString& fileName() const { return m_fileName; }
    void setFileName(const CString& name) { Set(m_fileName, name); }
    const CString& bigFontFileName() const { return m_bigFontFileName; }
    void setBigFontFileName(const CString& name) { Set(m_bigFontFileName, name); }
    double textSize() const { return m_textSize; }  // 0: not fixed
    void setTextSize(double size) { Set(m_textSize, size); }
    double xScale() const { return m_xScale; }
    void setXScale(double scale) { Set(m_xScale, scale); }
    double obliquingAngle() const { return m_obliquingAngle; }
    void setObliquingAngle(double radians) { Set(m_obliquingAngle, radians); }

private:
    CString m_fileName = "txt";
    CString m_bigFontFileName;
    double m_textSize = 0;
    double m_xScale = 1;
    double m_obliquingAngle = 0;
};

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
    DB_CLASS(AcDbDimStyleTableRecord)

    explicit AcDbDimStyleTableRecord(CString name = {}) : AcDbSymbolTableRecord(std::move(name)) {}
};

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
    DB_CLASS(AcDbRegAppTableRecord)

    explicit AcDbRegAppTableRecord(CString name = {}) : AcDbSymbolTableRecord(std::move(name)) {}
};

// A block definition, or a space. Entities join it through AcDbDatabase::append.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
    DB_CLASS(AcDbBlockTableRecord)

    explicit AcDbBlockTableRecord(CString name = {}) : AcDbSymbolTableRecord(std::move(name)) {}

    const AcGePoint3d& origin() const { return m_origin; }
    void setOrigin(const AcGePoint3d& origin) { Set(m_origin, origin); }
    bool isLayout() const;
    bool isAnonymous() const { return getName().StartsWith("*") && !isLayout(); }

    // Without the erased ones, in drawing order.
    AcDbObjectIdArray entityIds() const;
    // The erased ones too, for one who looks at each anyway. The list is the block's own, and lasts while nothing is
    // appended to it.
    const AcDbObjectIdArray& entityIdsWithErased() const;
    // The block references and custom entities that use this definition, without the erased ones, in handle order.
    AcDbObjectIdArray getBlockReferenceIds() const;
    AcDbExtents getGeomExtents() const;

private:
    AcGePoint3d m_origin;
};

// Whether DXF allows the name for a layer, block, style or application.
bool IsValidSymbolName(const CString& name);

// The records of one kind. Names ignore letter case, and erased records are not found.
class AcDbSymbolTable {
public:
    AcDbSymbolTable(AcDbDatabase& database, const AcRxClass* recordClass)
        : m_database(database), m_recordClass(recordClass) {}

    AcDbObjectId getAt(const CString& name) const;
    bool has(const CString& name) const { return !getAt(name).isNull(); }
    AcDbObjectIdArray ids() const;  // in the order of adding

    // Null for a name that is taken or not allowed. A block named "*U" gets the next free anonymous name.
    AcDbObjectId add(std::unique_ptr<AcDbSymbolTableRecord> record);
    // The record of that name, added with default values when it is missing.
    AcDbObjectId findOrAdd(const CString& name);
    // A record of this table's kind with default values, which no table holds yet.
    std::unique_ptr<AcDbSymbolTableRecord> newRecord(const CString& name) const;
    // For the reader: takes any name, under the given handle. Of two records of one name the first is found.
    AcDbObjectId load(std::unique_ptr<AcDbSymbolTableRecord> record, AcDbHandle handle);

private:
    AcDbDatabase& m_database;
    const AcRxClass* m_recordClass;
    AcDbObjectIdArray m_ids;
    std::map<CString, AcDbObjectIdArray, LessNoCase> m_byName;
    long long m_lastAnonymous = 0;
};
