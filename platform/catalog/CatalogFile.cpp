#include "platform/catalog/CatalogFile.h"

#include "platform/base/Paths.h"
#include "platform/editor/CommandLine.h"

CatalogFile::CatalogFile(CString path) : m_path(std::move(path)), m_loaded(ReadFromXML(m_path)) {
    if (!m_loaded && !ResolveFile(m_path))
        acutPrintf("\n找不到数据文件 %s。", m_path);
}

bool CatalogFile::Save() const {
    const bool saved = SaveToXML(m_path);
    if (!saved)
        acutPrintf("\n无法保存数据文件 %s。", FileNameOf(m_path));
    return saved;
}
