#pragma once

#include "platform/drawing/SymbolTables.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"

// Prompts as objects: set one up, go(), then read its value. The message gets a line of its own, the keywords unless
// it lists some itself, the default, and a colon. Points and angles are in the UCS.
class ArxDbgUiPrBase {
public:
    enum Status { kCancel, kNone, kKeyWord, kOk };

    virtual ~ArxDbgUiPrBase() = default;

    Status go();
    void setAllowNone(bool allow) { m_allowNone = allow; }  // otherwise Enter asks again
    const CString& keyWordPicked() const { return m_keywordPicked; }

protected:
    ArxDbgUiPrBase(CString message, CString keywords)
        : m_message(std::move(message)), m_keywords(std::move(keywords)) {}

    // One prompt, which returns its status; RTERROR asks again.
    virtual int Ask(const CString& prompt) = 0;
    // With a default, Enter leaves the value at it, and is kOk unless none is allowed.
    virtual std::optional<CString> DefaultText() const { return std::nullopt; }

    int m_refused = 0;  // RSG_ flags

private:
    CString m_message;
    CString m_keywords;
    CString m_keywordPicked;
    bool m_allowNone = false;
};

class ArxDbgUiPrPoint : public ArxDbgUiPrBase {
public:
    explicit ArxDbgUiPrPoint(CString message, CString keywords = {}, std::optional<AcGePoint3d> base = {})
        : ArxDbgUiPrBase(std::move(message), std::move(keywords)), m_base(base) {}

    const AcGePoint3d& value() const { return m_value; }

private:
    int Ask(const CString& prompt) override { return acedGetPoint(m_base, prompt, m_value); }

    std::optional<AcGePoint3d> m_base;
    AcGePoint3d m_value;
};

class ArxDbgUiPrDouble : public ArxDbgUiPrBase {
public:
    enum DoubleType { kAny, kNoZero, kNoNeg, kNoNegNoZero };

    explicit ArxDbgUiPrDouble(CString message, CString keywords = {}, DoubleType type = kAny);

    double value() const { return m_value; }

protected:
    double m_value = 0;

private:
    int Ask(const CString& prompt) override { return acedGetReal(prompt, m_value); }
};

class ArxDbgUiPrDoubleDef : public ArxDbgUiPrDouble {
public:
    ArxDbgUiPrDoubleDef(CString message, CString keywords, DoubleType type, double byDefault);

private:
    std::optional<CString> DefaultText() const override;
};

// The user types degrees; the value is in radians.
class ArxDbgUiPrAngle : public ArxDbgUiPrBase {
public:
    explicit ArxDbgUiPrAngle(CString message, CString keywords = {}, std::optional<AcGePoint3d> base = {})
        : ArxDbgUiPrBase(std::move(message), std::move(keywords)), m_base(base) {}

    double value() const { return m_value; }

protected:
    double m_value = 0;

private:
    int Ask(const CString& prompt) override { return acedGetAngle(m_base, prompt, m_value); }

    std::optional<AcGePoint3d> m_base;
};

class ArxDbgUiPrAngleDef : public ArxDbgUiPrAngle {
public:
    ArxDbgUiPrAngleDef(CString message, CString keywords, std::optional<AcGePoint3d> base, double byDefault);

private:
    std::optional<CString> DefaultText() const override;
};

// Enter alone is kNone.
class ArxDbgUiPrString : public ArxDbgUiPrBase {
public:
    explicit ArxDbgUiPrString(CString message, bool allowBlanks = false, CString keywords = {});

    const CString& value() const { return m_value; }

private:
    int Ask(const CString& prompt) override;

    bool m_allowBlanks;
    CString m_value;
};

// A keyword is kKeyWord.
class ArxDbgUiPrKeyWord : public ArxDbgUiPrBase {
public:
    ArxDbgUiPrKeyWord(CString message, CString keywords) : ArxDbgUiPrBase(std::move(message), std::move(keywords)) {}

private:
    int Ask(const CString& prompt) override;
};

// A miss, or an entity of another class, gets a message and the prompt again.
class ArxDbgUiPrEntity : public ArxDbgUiPrBase {
public:
    explicit ArxDbgUiPrEntity(CString message, CString keywords = {})
        : ArxDbgUiPrBase(std::move(message), std::move(keywords)) {}

    void addAllowedClass(const AcRxClass* type) { m_allowed.push_back(type); }  // with its derived classes
    AcDbObjectId objectId() const { return m_entity; }
    const AcGePoint3d& pickPoint() const { return m_pickPoint; }

private:
    int Ask(const CString& prompt) override;

    std::vector<const AcRxClass*> m_allowed;
    AcDbObjectId m_entity;
    AcGePoint3d m_pickPoint;
};

// A selection and its result. Without a prompt, SelectAll and SelectCrossing give the same more directly.
class ArxDbgSelSet {
public:
    enum SelSetStatus { kSelected, kNone, kCanceled };

    void setAllowSingleOnly(bool single) { m_prompt.single = single; }
    void setKeywordCallback(CString keywords, std::function<void(const CString&)> callback);

    SelSetStatus userSelect(const CString& prompt, const ResBufList& filter = {});
    const AcDbObjectIdArray& asArray() const { return m_ids; }

private:
    SelectionPrompt m_prompt;
    AcDbObjectIdArray m_ids;
};

// See also AddToCurrentSpace, UcsToWcs, WcsToUcs, ToDegrees and KyPtAskYesNo.
namespace ArxDbgUtils {

void rxErrorMsg(Acad::ErrorStatus status);  // on the command line
CString doubleToStr(double value, int precision);
AcDbObjectId defineNewAnonymousBlock();  // in the working drawing, which appends entities to it

}  // namespace ArxDbgUtils
