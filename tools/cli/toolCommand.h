#pragma once

// The command line of every tool under tools/, on CLI11. Each tool gives its arguments once, to
// one table; the same table reads the arguments, prints the usage line and the --help text, so
// the three can never disagree. Every tool answers alike: --help on standard output with status
// 0, wrong usage as "TOOL: PROBLEM" and the usage line on standard error with status 2.
#include <CLI/CLI.hpp>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The exit status of wrong usage, in every tool.
constexpr int wrongUsage = 2;

// Digits alone, within [least, most]: no sign, no space, no other base and nothing after them, so
// "9z", "+5", " 5" and "0x10" are refused rather than read as something the user did not write.
std::optional<unsigned long long> wholeNumber(const std::string& text, unsigned long long least,
                                              unsigned long long most);

// What a number option takes, as its refusal says it: "a positive whole number", "a whole number
// from 1 to 256".
std::string wholeNumberRange(unsigned long long least, unsigned long long most);

class toolCommand {
public:
    // tool: the name the usage line and messages give, whatever the program is installed as.
    // about: the help's paragraphs between the usage line and the options; footer: what follows
    // the options (the exit statuses).
    toolCommand(std::string tool, std::string about, std::string footer);

    // The table, in the order the usage line and the help list them. Operands (names without
    // dashes) appear in the usage line and are described in the about text; options get a line
    // each in the help. Descriptions may hold line breaks: the help indents what follows them.
    CLI::Option* operand(const std::string& name, std::string& value);
    CLI::Option* optionalOperand(const std::string& name, std::string& value);
    CLI::Option* operands(const std::string& name, std::vector<std::string>& values);  // one or more
    CLI::Option* flag(const std::string& name, bool& value, const std::string& description);
    CLI::Option* text(const std::string& name, std::string& value, const std::string& valueName,
                      const std::string& description);
    // Given as often as wanted, the values kept in their order.
    CLI::Option* texts(const std::string& name, std::vector<std::string>& values, const std::string& valueName,
                       const std::string& description);

    template <typename number>
    CLI::Option* wholeNumberOption(const std::string& name, number& value, unsigned long long least,
                                   unsigned long long most, const std::string& description) {
        return numberOption(
            name, [&value](unsigned long long n) { value = static_cast<number>(n); }, least, most, description);
    }

    // The search bound that the solver, the checker and the generator share.
    CLI::Option* maxStates(long long& value, const std::string& description, unsigned long long most = LLONG_MAX);

    // For a tool called in several ways that one line cannot show: each form lists names from the
    // table, an optional one in brackets ("[--title]"); the value names come from the table.
    void forms(const std::vector<std::vector<std::string>>& namesOfEachForm);

    // Reads the arguments. Returns the status to exit with when the tool is done already: 0 after
    // printing the help, wrongUsage after saying what is wrong; nothing when the tool goes on.
    std::optional<int> parse(int argc, const char* const argv[]);

    // Wrong usage that only the tool can see (a path that is not a folder): the problem, when
    // there is one, and the usage line on standard error. Returns wrongUsage.
    int refuse(const std::string& problem) const;

    // The usage lines: the program's name after the prefix, each further form under the first and
    // a line too long for a terminal going on under the first operand.
    std::string usageLines(const std::string& prefix, const std::string& program) const;

private:
    CLI::Option* numberOption(const std::string& name, std::function<void(unsigned long long)> store,
                              unsigned long long least, unsigned long long most, const std::string& description);
    std::vector<std::string> formWords(const std::vector<std::string>& names) const;
    // The words after the program's name, the options first, each value joined to its option,
    // then "--" and the operands.
    std::vector<std::string> operandsLast(int argc, const char* const argv[]) const;

    std::string tool_;
    std::vector<std::vector<std::string>> forms_;
    CLI::App app_;
};
