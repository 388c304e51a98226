#include "platform/catalog/CatalogFile.h"

#include "platform/base/Paths.h"
#include "platform/editor/CommandLine.h"

CatalogFile::CatalogFile(CString path) : m_path(std::move(path)), m_loaded(ReadFromXML(m_path)) {
    if (!m_loaded && !ResolveFile(m_path))
        acutPrintf("\n找不到数据文件 %s。", m_path);
}

bool CatalogFile::Save() const {
    const bool saved = SaveToXML(m_path);
    // A save that failed on the disk has been told already; a damaged file is kept as it is.
    if (!saved && !m_loaded && ResolveFile(m_path))
        acutPrintf("\n数据文件 %s 已损坏，改动未保存。", FileNameOf(m_path));
    return saved;
}
