#pragma once

#include "platform/base/Export.h"
#include "platform/base/StoredField.h"

// The scales and text heights of everything that is drawn. They are read from the default values once.
class TALMIRO_EXPORT CNTSystemSettings {
public:
    static CNTSystemSettings* GetInstance();

    // Without a stored output scale nothing is read.
    bool ReadData();
    bool SaveData();

    double GetOutDwgScale() const { return m_outputScale; }  // drawing units per paper millimetre
    double GetDrawingScale() const { return m_drawingScale; }
    double GetZwZg() const { return m_chineseTextHeight; }  // paper mm
    double GetXwZg() const { return m_westernTextHeight; }  // paper mm

    // These do not write the store; the functions of the same names in NT do.
    void SetOutDwgScale(double scale) { m_outputScale = scale; }
    void SetDrawingScale(double scale) { m_drawingScale = scale; }
    void SetZwZg(double height) { m_chineseTextHeight = height; }
    void SetXwZg(double height) { m_westernTextHeight = height; }

private:
    CNTSystemSettings() { ReadData(); }
    StoredFields Fields();

    double m_outputScale = 100;
    double m_drawingScale = 1;
    double m_chineseTextHeight = 3;
    double m_westernTextHeight = 3;
};

namespace NT {

TALMIRO_EXPORT double GetOutDwgScale();
TALMIRO_EXPORT double GetDrawingScale();
TALMIRO_EXPORT double GetZwZg();
TALMIRO_EXPORT double GetXwZg();

// False when the value could not be stored; it is in force all the same.
TALMIRO_EXPORT bool SetOutDwgScale(double scale);
TALMIRO_EXPORT bool SetDrawingScale(double scale);
TALMIRO_EXPORT bool SetZwZg(double height);
TALMIRO_EXPORT bool SetXwZg(double height);

}  // namespace NT
