/*
 * Runs one drag and tells which keyword or hot key ended it.
 */
#include "heating/common/KeyedJig.h"

#include "kernel/select/OrvoSelect.h"

KeyedJig::Answer KeyedJig::DragWithKeys(const CString& prompt, const CString& keywords, const CString& hotKeys) {
    setDispPrompt(prompt);
    setKeywordList(keywords);
    const HotKeyCapture capture(hotKeys);
    const DragStatus status = drag();
    // kKW1 stands for the first keyword, so with "A B" the status kKW1 + 1 gives B.
    return {status, status >= kKW1 ? keywords.Split(" ")[status - kKW1] : OrvoSelect::GetInstance()->GetPressKey()};
}
