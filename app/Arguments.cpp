/*
 * Turns the command line's words into an Arguments value, or into a message about the first word
 * that does not fit. One pass takes the words in order, and options write straight into the fields
 * through a map of pointers, so a field that is still empty also means "not given yet".
 */
#include "app/Arguments.h"

#include <map>

#include "platform/base/Files.h"

std::variant<Arguments, CString> ParseArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    const std::map<CString, CString*> options{{"--script", &arguments.script},
                                              {"--output", &arguments.output},
                                              {"--png", &arguments.png},
                                              {"--sample", &arguments.sample}};
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (const auto option = options.find(*word); option != options.end()) {
            // A following option is not taken for the file name: "--png --output" ends here with
            // the message for --png.
            if (++word == words.end() || word->empty() || word->starts_with("--"))
                return option->first + " 缺少文件名";
            if (!option->second->IsEmpty())
                return option->first + " 只能给出一次";
            if (const auto refusal = WhyNameIsRefused(*word))
                return option->first + " 的" + *refusal;
            *option->second = *word;
        } else if (*word == "--help" || *word == "-h") {
            arguments.help = true;
        } else if (word->starts_with("-") || !arguments.drawing.IsEmpty()) {
            return "无法识别的参数 " + CString(*word);
        } else if (const auto refusal = WhyNameIsRefused(*word)) {
            return "图形的" + *refusal;
        } else {
            arguments.drawing = *word;
        }
    }
    // Checked after the loop, since the two may come in either order.
    if (!arguments.sample.IsEmpty() && !arguments.drawing.IsEmpty())
        return "图形 " + arguments.drawing + " 和 --sample 只能给出一个";
    return arguments;
}
