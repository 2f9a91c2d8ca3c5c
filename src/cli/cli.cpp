/*
 * Routes a command line to one entry of a constant table and turns whatever happens into an exit
 * status. RunCli answers help and version requests itself. For a command it finds the table entry,
 * copies the remaining words, strips the rules options when that command follows them, and calls
 * its run function with a Context holding the words, streams and clocks. The parsing helpers
 * report bad input by throwing UsageError, which RunCli turns into text on err. RunCli has no case
 * for --lang, so a caller has to run TakeLanguageOption over the words first.
 */
#include "cli/cli.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <istream>
#include <ostream>

#include "cli/commands.h"
#include "cli/text.h"

namespace zumeko {
namespace cli {
namespace {

// The subcommands. A new one is a file with its Run function, a
// declaration in commands.h and one line here.
constexpr Command kCommands[] = {
    {"solve", "solve [A B C D] [RULES]",
     QT_TRANSLATE_NOOP("zumeko-cli", "打印求解器为一手牌找到的算式"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "按给出的顺序打印求解器为这四个点数找到的算式，没有解时打印“无解”；找到时\n"
         "退出码为 0，找不到为 1。点数是游戏按规则发的牌，1 到 10（--jqk 11-13 时 1 到 13），\n"
         "所以打印的每个算式 eval 和 check 都接受。\n"
         "不给点数时，从标准输入每行读一手牌（四个点数，用空白或逗号隔开），每手牌打印\n"
         "一行 \"A B C D -> 算式\"（没有解时为“无解”，退出码则为 1；不是一手牌的行打印\n"
         "\"error: 原因\"，退出码则为 2）。"),
     RunSolve},
    {"eval", "eval [EXPR] [--power on|off]",
     QT_TRANSLATE_NOOP("zumeko-cli", "打印一个算式的精确值"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "打印 EXPR 的精确值：一个整数，或最简的 p/q，符号在 p 上。输入有误时在标准错误\n"
         "上打印原因，退出码为 2。不给 EXPR 时，每行读一个算式，打印它的值或\n"
         "\"error: 原因\"（有一行出错则退出码为 2）。算式按游戏读入的方式读：记号之间的\n"
         "空白不计，全角的数字、运算符和括号以及 × ÷ 都可以用。"),
     RunEval},
    {"check", "check [A,B,C,D EXPR] [RULES]",
     QT_TRANSLATE_NOOP("zumeko-cli", "像游戏那样判定一个答案"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "打印游戏对算式 EXPR 和点数 A..D 给出的提示：先是标题，然后是一行消息。答案正确\n"
         "时退出码为 0，否则为 1；EXPR 为空时在标准错误上说明，退出码为 2。\n"
         "不给参数时，从标准输入每行读点数和算式（\"A,B,C,D EXPR\"），每行打印\n"
         "\"A B C D -> 标题 消息\"（有一个答案不对则退出码为 1，有一行出错则为 2）。"),
     RunCheck},
    {"deal", "deal [--time MS] [--difficulty any|easy|medium|hard] [RULES]",
     QT_TRANSLATE_NOOP("zumeko-cli", "像“开始发牌”按钮那样发一手牌"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "像“发牌”按钮那样发一手牌：随机数以当天的毫秒时刻为种子，每种花色一张，一直\n"
         "重发到这手牌有解为止。给出 MS 时，第一次发牌时钟读数为 MS，每重发一次多一毫秒，\n"
         "所以同样的 MS 总是发同样的牌。难度不是 any（默认）时，一直重发到这手牌也落在\n"
         "该难度内（见 rate）。\n"
         "打印牌、点数和求解器的算式；给出难度时还打印这手牌的评级。"),
     RunDeal},
    {"solutions", "solutions [A B C D] [RULES]",
     QT_TRANSLATE_NOOP("zumeko-cli", "列出一手牌的所有不同解法"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "打印用 + - * / 和括号把这些点数算成 N（不给时为 24）的所有不同算法，每个点数\n"
         "用一次：每行一个，按字节顺序，最后是个数；没有解时只打印“无解”。有解时退出码\n"
         "为 0，没有为 1。只是写法不同的同一种算法（交换或重组加数、因数，a-(b-c) 与\n"
         "a-b+c 等）只算一次。\n"
         "不给点数时，每行读一手牌，打印它的点数和个数（或“无解”）。"),
     RunSolutions},
    {"rate", "rate [A B C D] [RULES]", QT_TRANSLATE_NOOP("zumeko-cli", "评定一手牌有多难"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "打印这手牌有多难：难度（easy、medium 或 hard）和 0 到 100 的分数，例如\n"
         "\"hard 95\"；算不出 24 时打印“无解”，退出码为 1。评级按玩家的解题用时拟合：\n"
         "每种不同解法按最省事的算法计代价（乘积、除法、减法、分数、最后一步是加法、\n"
         "不能整除目标的中间结果），几种解法合起来看，不同的点数越少越容易。不给点数时，\n"
         "每行读一手牌，每手打印 \"A B C D -> BAND SCORE\"。"),
     RunRate},
    {"hint", "hint [A B C D] [--steps N] [RULES]",
     QT_TRANSLATE_NOOP("zumeko-cli", "打印一手牌最简单解法的前几步"),
     QT_TRANSLATE_NOOP("zumeko-cli",
                       "打印这手牌最简单解法的前 N 步（1 到 3；不给时为 1），每行一步，例如\n"
                       "\"8 / 3 = 8/3\"；没有解时打印“无解”，退出码为 1。不给点数时，每行读\n"
                       "一手牌，打印 \"A B C D -> STEP; STEP; STEP\"（N 步，不给时为 3）。"),
     RunHint},
    {"stats", "stats [--distinct] [RULES]",
     QT_TRANSLATE_NOOP("zumeko-cli", "统计没有解的牌和各难度的牌"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "统计没有解的牌：在规则允许的四个点数的所有组合里（1..10 有 715 种，1..13 有\n"
         "1,820 种），以及四张牌点数的 28,561 种等可能抽法里；\n"
         "再统计有解的组合在各难度中各有多少（见 rate）。\n"
         "--distinct 再加上恰好只有一种不同解法的组合数，以及解法最多的组合。"),
     RunStats},
    {"daily", "daily [--date YYYY-MM-DD]", QT_TRANSLATE_NOOP("zumeko-cli", "打印当天的每日一题"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "打印某一天（不给时为本地的今天）的五手每日一题，每行一手：牌、点数和评级。\n"
         "两手简单、两手中等、一手困难，按默认规则；同一天在每台机器上、每种语言和\n"
         "时区里都一样（见 docs/daily.md）。'zumeko-cli play --daily' 玩今天的五手。"),
     RunDaily},
    {"play",
     "play [--difficulty any|easy|medium|hard] [--daily|--practice|--challenge SECONDS] "
     "[--no-record] [RULES]",
     QT_TRANSLATE_NOOP("zumeko-cli", "在终端里玩 24 点"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "在终端里玩 24 点：每局发一手牌（按给出的难度，同 deal）并显示出来；输入答案，\n"
         "游戏会判定并给出到此的用时，计时一直走到答对为止，答对后发下一手牌；'h' 看\n"
         "提示（先是第一步，再是前两步，然后是整个解法），'?' 看提示所指向的解法，空行\n"
         "重新发牌。'q' 或输入结束则退出。每局结束时（下一次发牌时或退出时）都记入成绩\n"
         "记录（见 records）；--no-record 什么都不记。\n"
         "--daily 玩今天的五手每日一题，最后打印可以分享的一行；每手每天只记第一次。\n"
         "--practice 发成绩记录里没解出、看过提示或答案、或用时超过自己中位数两倍的牌，\n"
         "按 1、3、7 天的间隔再发，不同的两天都独立解出后不再发；没有时照常发牌。\n"
         "--challenge SECONDS 限时挑战：答对一手得一分并立刻发下一手，空行跳过，不能看\n"
         "提示或答案；时间到或退出时打印成绩，最后一行是 'score: N'。"),
     RunPlay},
    {"records", "records [--csv | --json]", QT_TRANSLATE_NOOP("zumeko-cli", "打印成绩记录的汇总"),
     QT_TRANSLATE_NOOP(
         "zumeko-cli",
         "以 'key: value' 行打印 $XDG_DATA_HOME/zumeko/records.sqlite3（默认在\n"
         "~/.local/share/zumeko/）中所记各局的汇总：rounds（局数）、solved（解出）、\n"
         "unaided（没有看解法或提示就解出）、skipped（发了牌却什么也没试）、unaided 的\n"
         "最快和中位用时（秒，一位小数，没有时为 '-'），以及连续 unaided 的局数和最长连续\n"
         "局数。各难度接着各有同样的几行，键前加难度名（'easy rounds: 3'）；没有局的一组\n"
         "只打印它的 rounds 行。--csv 打印表头和每局一行，--json 每局一行 JSON。文件的\n"
         "问题在标准错误上说明。\n"
         "模式的数字最后打印：challenges（结束的限时挑战数）、challenge best、challenge recent\n"
         "（最近 10 次的得分）、daily days（玩过每日一题的天数）、daily streak、daily today\n"
         "（今天五手的 ●○·）、practice hands（错题练习的牌数）、practice due（今天该练的）、\n"
         "practice solves（离开列表路上的独立解出次数）。"),
     RunRecords},
};

#ifndef ZUMEKO_VERSION
// Used just when the build has not defined a version; --version prints the value either way.
#define ZUMEKO_VERSION "unknown"
#endif

// The commands that follow the rules options (see TakeRulesOptions).
bool TakesRules(std::string_view name) {
    // A new command that reads ctx.rules has to be named here as well as in kCommands. Otherwise
    // RunCli leaves --jqk, --target and --power among its words, and ctx.rules keeps its initial
    // value.
    for (std::string_view ruled :
         {"solve", "eval", "check", "deal", "solutions", "rate", "hint", "stats", "play"}) {
        if (name == ruled)
            return true;
    }
    return false;
}

// Matches the whole word, so "--helper" is not a request for help. RunCli also passes this
// function to find_if as the predicate.
bool IsHelp(const std::string &arg) {
    return arg == "--help" || arg == "-h";
}

// QT_TRANSLATE_NOOP only marks a literal for translation and leaves it unchanged; Text looks it up
// when it is printed. So kCommands can be constexpr and still follow a language chosen at run
// time.
void PrintOverview(std::ostream &out) {
    out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "用法：%1")), {"zumeko-cli COMMAND [ARGS...]"})
        << '\n'
        << Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                  "终端里的 24 点游戏，用的是游戏自己的求解器和判定。"))
        << "\n\n"
        << Text(QT_TRANSLATE_NOOP("zumeko-cli", "命令：")) << '\n';
    // Walks the table in order, so a new entry shows up here by itself. The synopsis is printed as
    // it stands; only the summary goes through Text.
    for (const Command &c : kCommands)
        out << "  zumeko-cli " << c.synopsis << "\n      " << Text(c.summary) << '\n';
    out << '\n'
        << Text(QT_TRANSLATE_NOOP(
               "zumeko-cli",
               "'zumeko-cli help COMMAND' 或 'zumeko-cli COMMAND --help' 说明一个命令；\n"
               "'zumeko-cli --version' 打印版本。读标准输入的命令都拒绝长于 1 MiB 的行。\n"
               "'--lang zh|en' 写在命令行的任何位置，选择所有显示文字的语言（默认用桌面的语言）。"))
        << "\n\n"
        << Text(QT_TRANSLATE_NOOP(
               "zumeko-cli",
               "RULES 是游戏的规则，发牌、求解、评级、提示、判定和列出解法都按它来：\n"
               "  --jqk 10|11-13    J Q K 算 10（默认），或算 11、12、13（点数于是为 1 到 13）\n"
               "  --target N        要算成的数，1 到 100（默认 24）\n"
               "  --power on|off    是否允许乘方 ^（默认 on；eval 只接受这一个）"))
        << '\n';
}

// The usage line has the same wording as the one RunCli prints after a UsageError; both are built
// from the synopsis.
void PrintCommandHelp(std::ostream &out, const Command &command) {
    out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "用法：%1")),
                {"zumeko-cli " + std::string(command.synopsis)})
        << "\n\n"
        << Text(command.help) << '\n';
}

// Matches the exact name, with no abbreviations and no folding of case. The pointer leads into the
// constant table, so it stays valid for the whole run; null means there is no such command.
const Command *Find(std::string_view name) {
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const Command &c) { return c.name == name; });
    return it == std::end(kCommands) ? nullptr : it;
}

// Returns the status as well as writing the message, so RunCli and RunHelp can both end with
// "return UnknownCommand(...)".
int UnknownCommand(std::ostream &err, std::string_view name) {
    err << "zumeko-cli: "
        << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                       "没有 '%1' 这个命令（试试 'zumeko-cli --help'）")),
                {name})
        << '\n';
    return kExitUsage;
}

// zumeko-cli help [COMMAND]: what --help prints.
int RunHelp(std::span<const std::string> args, std::ostream &out, std::ostream &err) {
    // Help that was asked for goes to out with status 0. RunCli treats an empty command line
    // differently: a message on err and status 2.
    if (args.empty()) {
        PrintOverview(out);
        return kExitOk;
    }
    if (args.size() > 1) {
        err << "zumeko-cli: help: "
            << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "只接受一个命令，而不是 %1 个")),
                    {std::to_string(args.size())})
            << '\n';
        return kExitUsage;
    }
    // The lookup is the one RunCli uses, so "help solve" and "solve --help" print the same text.
    const Command *command = Find(args[0]);
    if (!command)
        return UnknownCommand(err, args[0]);
    PrintCommandHelp(out, *command);
    return kExitOk;
}

}  // namespace

// Puts one space between words, so a hand typed as four words and one quoted as a single word
// reach the parser as the same text: "3", "3", "8", "8" becomes "3 3 8 8". No words give an empty
// string.
std::string JoinArgs(std::span<const std::string> args) {
    std::string text;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (k > 0)
            text += ' ';
        text += args[k];
    }
    return text;
}

// Reads whole numbers split by any run of separators: "8,8  3,,3" gives 8, 8, 3, 3. Empty or blank
// text gives an empty vector, and neither the count nor the range is checked here, so callers must
// do that.
std::vector<int> ParseNumbers(std::string_view text) {
    std::vector<int> numbers;
    std::size_t k = 0;
    // '\r' counts as a separator so that a line ending in CRLF does not leave a carriage return
    // stuck to its last number.
    const auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
    while (k < text.size()) {
        if (isSeparator(text[k])) {
            ++k;
            continue;
        }
        // Here k stands on a character that is no separator, so the word has at least one
        // character and the loop moves forward.
        std::size_t end = k;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::string_view word = text.substr(k, end - k);
        // The whole word has to be a number; one bad word throws and drops the numbers already
        // read.
        const std::optional<int> value = WholeNumber<int>(word);
        if (!value)
            throw UsageError(Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "'%1' 不是整数")), {word}));
        numbers.push_back(*value);
        k = end;
    }
    return numbers;
}

// Reads an option at args[k], written "--steps 2" or "--steps=2". Nullopt means that args[k] is
// something else, and k is then unchanged. The view points into args, so it must not outlive those
// strings.
std::optional<std::string_view> OptionValue(std::span<const std::string> args, std::size_t &k,
                                            std::string_view name) {
    const std::string_view arg = args[k];
    if (arg == name) {
        // The option is the last word, so reading args[k + 1] would run past the end.
        if (k + 1 == args.size())
            throw UsageError(Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "%1 需要一个值")), {name}));
        // Moves k onto the value, so the caller's own ++k then steps past both words. The value is
        // taken as it is, even when it starts with a dash.
        return args[++k];
    }
    // The size test comes first because it makes arg[name.size()] a valid index. The '=' test
    // keeps a longer name from matching: with "--steps", the word "--stepsize" has 's' there.
    // "--steps=" matches and gives an empty value.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    return std::nullopt;
}

// Call this after the known options have been tried. "--foo" and "-x" throw, while "-3" passes
// because a digit follows the dash, and so does a lone "-"; judging those is left to whoever
// parses the words.
void RefuseOption(std::string_view arg) {
    if (arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9'))
        throw UsageError(Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个选项")), {arg}));
}

// Builds the output line for one hand read from input: values 3, 3, 8, 8 with the answer "hard 95"
// give "3 3 8 8 -> hard 95". No newline is added.
std::string ValuesAnswer(std::span<const int> values, std::string_view answer) {
    std::string text;
    for (int v : values)
        text += std::to_string(v) + ' ';
    text += "-> ";
    text += answer;
    return text;
}

}  // namespace cli

int RunCli(std::span<const std::string> args, std::istream &in, std::ostream &out,
           std::ostream &err, const CliEnv &env) {
    using namespace cli;
    // Has to come first, since the checks below read args[0].
    if (args.empty()) {
        err << "zumeko-cli: "
            << Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有给出命令（试试 'zumeko-cli --help'）"))
            << '\n';
        return kExitUsage;
    }
    // "--help solve" works like "help solve", because the words after the first go to RunHelp in
    // both cases.
    if (IsHelp(args[0]) || args[0] == "help")
        return RunHelp(args.subspan(1), out, err);
    if (args[0] == "--version") {
        out << "zumeko-cli " << ZUMEKO_VERSION << '\n';
        return kExitOk;
    }
    const Command *command = Find(args[0]);
    if (!command)
        return UnknownCommand(err, args[0]);
    const auto rest = args.subspan(1);
    // Help wins wherever it stands among the command's words and before any of them is parsed, so
    // "hint --steps 9 -h" prints the help with status 0 and never complains about the 9.
    if (std::find_if(rest.begin(), rest.end(), IsHelp) != rest.end()) {
        PrintCommandHelp(out, *command);
        return kExitOk;
    }
    // Every line of standard error starts with the program's name.
    std::vector<std::string> own(rest.begin(), rest.end());
    // The words are a copy because args is read-only, and taking out the rules options changes the
    // list. The copy lives in this function, so ctx can refer to it until the command returns.
    Context ctx{own, in, out, err, env};
    try {
        if (TakesRules(command->name)) {
            // Runs inside the try block so that a bad rules option is reported like any other
            // usage error. The flag is true for eval alone, which accepts only --power.
            ctx.rules = TakeRulesOptions(own, command->name == "eval");
            // Set again because own may have shrunk: a view taken before the options were removed
            // would still have the old length.
            ctx.args = own;
        }
        return command->run(ctx);
    } catch (const UsageError &e) {
        // Reached from the option parsing above as well as from the command itself. "hint --steps
        // 9" gives one line with the reason and one with the synopsis of hint. Anything the
        // command had already written to out stays there.
        err << "zumeko-cli: " << command->name << ": " << e.what() << '\n'
            << "zumeko-cli: "
            << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "用法：%1")),
                    {"zumeko-cli " + std::string(command->synopsis)})
            << '\n';
        return kExitUsage;
    } catch (const std::exception &e) {
        // Other failures get the same status but no usage line, since they need not come from how
        // the command was typed.
        err << "zumeko-cli: " << command->name << ": " << e.what() << '\n';
        return kExitUsage;
    }
}

// Edits args in place. When the option is repeated the last value wins, and without it language
// keeps what the caller put there. After a failure args and language may already reflect earlier,
// valid uses of the option.
int TakeLanguageOption(std::vector<std::string> &args, std::optional<std::string> &language,
                       std::ostream &err) {
    // Each reason is looked up before anything is written: the lookup may load a catalogue
    // first, which tells err when it cannot, and that must not land inside the line.
    for (std::size_t k = 0; k < args.size();) {
        // A copy, not a view: the erase below destroys the string the value came from.
        std::string value;
        // The number of words to erase: 1 for "--lang=en", 2 for "--lang en".
        std::size_t taken = 1;
        if (args[k] == "--lang") {
            if (k + 1 == args.size()) {
                const std::string reason =
                    cli::Text(QT_TRANSLATE_NOOP("zumeko-cli", "--lang 需要一个值：zh 或 en"));
                err << "zumeko-cli: " << reason << '\n';
                return cli::kExitUsage;
            }
            value = args[k + 1];
            taken = 2;
        } else if (args[k].rfind("--lang=", 0) == 0) {
            // 7 is the length of "--lang=". With nothing after it the value is empty and is
            // refused below.
            value = args[k].substr(7);
        } else {
            // Only a word that is kept moves k on. After an erase the next word has slid into
            // place k, and stepping there would skip it.
            ++k;
            continue;
        }
        if (value != "zh" && value != "en") {
            const std::string reason = cli::Fill(
                cli::Text(QT_TRANSLATE_NOOP("zumeko-cli", "--lang 的值是 zh 或 en，不是 '%1'")),
                {value});
            err << "zumeko-cli: " << reason << '\n';
            return cli::kExitUsage;
        }
        language = value;
        // For {"--lang", "en", "solve"} k is 0 and taken is 2, so {"solve"} is left and the loop
        // looks at index 0 again.
        args.erase(args.begin() + std::ptrdiff_t(k), args.begin() + std::ptrdiff_t(k + taken));
    }
    return cli::kExitOk;
}

double SteadySeconds() {
    using namespace std::chrono;
    // duration<double> counts in seconds and keeps the fraction. Only the difference of two
    // readings means anything, and changing the system's time does not disturb it.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int RunCli(std::span<const std::string> args, std::istream &in, std::ostream &out,
           std::ostream &err) {
    // A default CliEnv brings the real clocks; tests call the other overload with their own.
    return RunCli(args, in, out, err, CliEnv{});
}

}  // namespace zumeko
