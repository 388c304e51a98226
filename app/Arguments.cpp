#include "app/Arguments.h"

std::variant<Arguments, CString> ParseArguments(const CStringArray& words) {
    Arguments arguments;
    const std::map<CString, CString*> options{
        {"--script", &arguments.script}, {"--output", &arguments.output}, {"--png", &arguments.png}};
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (const auto option = options.find(*word); option != options.end()) {
            if (++word == words.end() || word->IsEmpty() || word->StartsWith("--"))
                return option->first + " 缺少文件名";
            if (!option->second->IsEmpty())
                return option->first + " 只能给出一次";
            *option->second = *word;
        } else if (*word == "--help" || *word == "-h") {
            arguments.help = true;
        } else if (word->StartsWith("-") || !arguments.drawing.IsEmpty()) {
            return "无法识别的参数 " + *word;
        } else {
            arguments.drawing = *word;
        }
    }
    return arguments;
}
