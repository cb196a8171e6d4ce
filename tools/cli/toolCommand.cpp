#include "toolCommand.h"

#include <charconv>
#include <iostream>
#include <utility>

namespace {

// Usage lines longer than this go on under their first operand.
constexpr std::size_t usageWidth = 100;

// How an option shows in the usage line and the help: its name and the name of its value.
std::string shown(const CLI::Option& option) {
    if (!option.nonpositional()) return option.get_name(true) + (option.get_items_expected_max() > 1 ? "..." : "");
    std::string word = option.get_name();
    if (option.get_type_size_max() > 0 && !option.get_type_name().empty()) word += " " + option.get_type_name();
    return word;
}

// The words after the lead, a line going on under the first of them when it grows too long.
std::string wrapped(const std::string& lead, const std::vector<std::string>& words) {
    const std::string indent(lead.size() + 1, ' ');
    std::string out = lead;
    std::size_t lineLength = lead.size();
    for (const std::string& word : words) {
        if (lineLength > indent.size() && lineLength + 1 + word.size() > usageWidth) {
            out += "\n" + indent + word;
            lineLength = indent.size() + word.size();
        } else {
            out += " " + word;
            lineLength += 1 + word.size();
        }
    }
    return out;
}

// The help's layout. CLI11's own puts the description first and lists operands as options; the
// tools' help starts with the usage line, as their manual pages do, and describes the operands in
// its prose.
class toolHelp : public CLI::FormatterBase {
public:
    explicit toolHelp(const toolCommand& command) : command_(command) {}

    std::string make_help(const CLI::App* app, std::string program, CLI::AppFormatMode) const override {
        std::vector<std::pair<std::string, std::string>> rows;
        std::size_t width = 0;
        std::vector<const CLI::Option*> listed;
        for (const CLI::Option* option : app->get_options())
            if (option->nonpositional() && option != app->get_help_ptr()) listed.push_back(option);
        // --help closes the list, after the options that do the tool's work.
        listed.push_back(app->get_help_ptr());
        for (const CLI::Option* option : listed) {
            rows.emplace_back(shown(*option), option->get_description());
            width = std::max(width, rows.back().first.size());
        }
        std::string out = command_.usageLines("Usage: ", program) + "\n\n" + app->get_description() + "\n\nOptions:\n";
        const std::string hanging = "\n" + std::string(width + 4, ' ');
        for (const auto& [left, description] : rows) {
            out += "  " + left + std::string(width - left.size() + 2, ' ');
            for (char c : description) out += c == '\n' ? hanging : std::string(1, c);
            out += "\n";
        }
        return out + "\n" + app->get_footer() + "\n";
    }

private:
    const toolCommand& command_;
};

}  // namespace

std::optional<unsigned long long> wholeNumber(const std::string& text, unsigned long long least,
                                              unsigned long long most) {
    unsigned long long value = 0;
    const char* const end = text.data() + text.size();
    // from_chars takes no sign, no space and no base prefix, and says when the digits overflow.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most) return std::nullopt;
    return value;
}

std::string wholeNumberRange(unsigned long long least, unsigned long long most) {
    if (most == static_cast<unsigned long long>(LLONG_MAX) || most == ULLONG_MAX) {
        if (least == 0) return "a whole number";
        if (least == 1) return "a positive whole number";
        return "a whole number from " + std::to_string(least) + " up";
    }
    return "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
}

toolCommand::toolCommand(std::string tool, std::string about, std::string footer)
    : tool_(std::move(tool)), app_(std::move(about)) {
    app_.footer(std::move(footer));
    app_.set_help_flag("--help", "show this text and exit");
    app_.formatter(std::make_shared<toolHelp>(*this));
}

CLI::Option* toolCommand::operand(const std::string& name, std::string& value) {
    return app_.add_option(name, value)->required();
}

CLI::Option* toolCommand::optionalOperand(const std::string& name, std::string& value) {
    return app_.add_option(name, value);
}

CLI::Option* toolCommand::operands(const std::string& name, std::vector<std::string>& values) {
    return app_.add_option(name, values)->required();
}

CLI::Option* toolCommand::flag(const std::string& name, bool& value, const std::string& description) {
    return app_.add_flag(name, value, description)->disable_flag_override();
}

CLI::Option* toolCommand::text(const std::string& name, std::string& value, const std::string& valueName,
                               const std::string& description) {
    return app_.add_option(name, value, description)->type_name(valueName);
}

CLI::Option* toolCommand::texts(const std::string& name, std::vector<std::string>& values, const std::string& valueName,
                                const std::string& description) {
    // One value after each occurrence: "--piece 2x1 out" must not take "out" as a second piece.
    return app_.add_option(name, values, description)
        ->type_name(valueName)
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

CLI::Option* toolCommand::numberOption(const std::string& name, std::function<void(unsigned long long)> store,
                                       unsigned long long least, unsigned long long most,
                                       const std::string& description) {
    // Read here rather than by CLI11, whose reading takes "010" as octal and "0x10" as hex.
    CLI::callback_t read = [=](const CLI::results_t& results) {
        const std::optional<unsigned long long> n = wholeNumber(results.back(), least, most);
        if (!n)
            throw CLI::ValidationError(name + " takes " + wholeNumberRange(least, most) + ", not \"" + results.back() +
                                       "\"");
        store(*n);
        return true;
    };
    return app_.add_option(name, read, description)->type_name("N")->expected(1);
}

CLI::Option* toolCommand::maxStates(long long& value, const std::string& description, unsigned long long most) {
    return wholeNumberOption("--max-states", value, 1, most, description);
}

void toolCommand::forms(const std::vector<std::vector<std::string>>& namesOfEachForm) {
    forms_ = namesOfEachForm;
    // A name the table does not have would show in the usage line and be refused by the parser.
    for (const std::vector<std::string>& form : forms_) formWords(form);
}

std::vector<std::string> toolCommand::formWords(const std::vector<std::string>& names) const {
    std::vector<std::string> words;
    for (const std::string& name : names) {
        const bool optional = name.size() > 2 && name.front() == '[' && name.back() == ']';
        const std::string bare = optional ? name.substr(1, name.size() - 2) : name;
        const CLI::Option* option = app_.get_option_no_throw(bare);
        if (option == nullptr) throw std::logic_error(tool_ + ": the usage names " + bare + ", which is no option");
        words.push_back(optional ? "[" + shown(*option) + "]" : shown(*option));
    }
    return words;
}

std::string toolCommand::usageLines(const std::string& prefix, const std::string& program) const {
    if (forms_.empty()) {
        std::vector<std::string> words;
        for (const CLI::Option* option : app_.get_options()) {
            if (option == app_.get_help_ptr()) continue;
            const bool repeats =
                option->nonpositional() && option->get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll;
            words.push_back(option->get_required() ? shown(*option)
                                                   : "[" + shown(*option) + "]" + (repeats ? "..." : ""));
        }
        return wrapped(prefix + program, words);
    }
    std::string out;
    for (const std::vector<std::string>& form : forms_) {
        if (!out.empty()) out += "\n";
        out += wrapped((out.empty() ? prefix : std::string(prefix.size(), ' ')) + program, formWords(form));
    }
    return out;
}

int toolCommand::refuse(const std::string& problem) const {
    if (!problem.empty()) std::cerr << tool_ << ": " << problem << '\n';
    std::cerr << usageLines("usage: ", tool_) << '\n';
    return wrongUsage;
}

std::vector<std::string> toolCommand::operandsLast(int argc, const char* const argv[]) const {
    std::vector<std::string> options, operands;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") {
            operands.insert(operands.end(), argv + i + 1, argv + argc);
            break;
        }
        // No tool has a one-letter option, so a word with one dash is a path ("-", "-level").
        if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
            operands.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        const CLI::Option* option = app_.get_option_no_throw(word.substr(0, equals));
        options.push_back(word);  // an unknown one too, for CLI11 to refuse
        // As getopt does, an option that takes a value takes the next word whatever it is, so that
        // "--out -made" writes the folder "-made": joined to its option, CLI11 reads it as given.
        if (option == nullptr || equals != std::string::npos || option->get_items_expected_max() == 0 || i + 1 >= argc)
            continue;
        const std::string value = argv[++i];
        if (!value.empty() && value.front() == '-') options.back() += "=" + value;
        else options.push_back(value);
    }
    if (!operands.empty()) {
        options.push_back("--");
        options.insert(options.end(), operands.begin(), operands.end());
    }
    return options;
}

std::optional<int> toolCommand::parse(int argc, const char* const argv[]) {
    // CLI11 takes every word that begins with a dash for an option, a path too; after "--" it takes
    // every word as an operand. So the operands go after a "--", in their order.
    const std::vector<std::string> words = operandsLast(argc, argv);
    std::vector<const char*> arguments{argc > 0 ? argv[0] : ""};
    for (const std::string& word : words) arguments.push_back(word.c_str());
    try {
        app_.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        std::cout << app_.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return refuse(e.what());
    }
    return std::nullopt;
}
