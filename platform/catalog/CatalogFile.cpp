#include "platform/catalog/CatalogFile.h"

#include "platform/base/Paths.h"
#include "platform/editor/CommandLine.h"

CatalogFile::CatalogFile(CString path) : m_path(std::move(path)), m_loaded(ReadFromXML(m_path)) {
    if (!m_loaded)
        acutPrintf("\n无法读取数据文件 %s，文件不存在或已损坏。", ResolveFile(m_path).value_or(m_path));
}

bool CatalogFile::Save() const {
    const bool saved = SaveToXML(m_path);
    if (!saved)
        acutPrintf("\n无法保存数据文件 %s。", FileNameOf(m_path));
    return saved;
}
