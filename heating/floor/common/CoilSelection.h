#pragma once

#include <optional>

#include "platform/drawing/ResBuf.h"

inline constexpr char kPlainCoilLayer[] = "地板-地板盘管";

// Coils, pipes, and the plain curves on these layers.
ResBufList CoilFilter(const CStringArray& layers);

// A lightweight polyline, a line or an arc.
bool IsPlainCurve(AcDbObjectId id);

// Whether a command works on whole loops or on the picked pieces only. The commands share the choice.
class CoilScope {
public:
    static constexpr char kSwitchKey[] = "Q";

    // The verb names what the command does, in its prompt.
    explicit CoilScope(CString verb);

    static ResBufList Filter();
    void Switch() { m_connected = !m_connected; }
    CString Current() const { return Describe(m_connected); }
    CString SwitchOption() const { return Describe(!m_connected) + "(" + kSwitchKey + ")"; }
    // Adds what is joined to the picks, if that is the choice.
    void Complete(AcDbObjectIdArray& picks) const;
    // Asks for coils and completes them. Nothing when the user cancels.
    std::optional<AcDbObjectIdArray> Select();
    void Store() const;

private:
    CString Describe(bool connected) const { return m_verb + (connected ? "相连盘管" : "选中盘管段"); }

    CString m_verb;
    bool m_connected;
};

// False when the user cancels.
bool SelectUntilAnswered(const CString& prompt, const ResBufList& filter, AcDbObjectIdArray& ids);
