#include "platform/ui/Ui.h"

#include <QApplication>
#include <QFont>

#include "platform/editor/Commands.h"
#include "platform/editor/Script.h"
#include "platform/ui/DialogScript.h"
#include "platform/ui/TextStyleDialog.h"
#include "platform/view/DrawingFont.h"

namespace {

constexpr int kFontPixels = 13;
constexpr KyCmdTable kCommands[] = {{"DDSTYLE", EditTextStyles, 0, "格式", "文字样式"}};

}  // namespace

void InstallUi() {
    // The Chinese font comes second because its ℃ is blank.
    QFont font(QStringList{"DejaVu Sans", kChineseFamily});
    font.setPixelSize(kFontPixels);
    QApplication::setStyle("Fusion");
    QApplication::setFont(font);
    InstallDrawingFont();
    SetControlLineHandler(DialogScript::Play);
    KyDefineCommand("UI", kCommands);
}
