/*
 * Answers help, version and an unusable language on the terminal before main builds the
 * application object. ReadCommandLine scans the arguments, settles the language and loads the
 * catalogue before it prints, because Tr finds no translation until then. Help fits its text to
 * the terminal through WrapText, which measures in columns, not characters, so that Chinese and
 * Latin text fill the same visible width.
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTranslator>

#include <cstdio>
#include <cstring>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The columns a character takes in a terminal: two for the wide ones of
// East Asian scripts and the full-width forms.
int Columns(char32_t c) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

// Counts code points, since toUcs4 joins surrogate pairs: “算24点” takes 2 + 1 + 1 + 2 = 6.
int Columns(QStringView text) {
    int columns = 0;
    for (const char32_t c : text.toUcs4()) {
        columns += Columns(c);
    }
    return columns;
}

// The terminal's width when standard output is one, else 80; at most 100.
int TerminalColumns() {
    winsize size{};
    // The call fails on a pipe or file; a width under 20, such as 0 for an unknown size, also
    // falls through to 80.
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col >= 20) {
        return size.ws_col < 100 ? size.ws_col : 100;
    }
    return 80;
}

QTranslator &Catalogue() {
    static QTranslator catalogue;
    return catalogue;
}

QString Tr(const char *text) {
    // An empty result means the catalogue has no entry, so the Chinese source text stands in.
    const QString translated = Catalogue().translate("CommandLine", text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void Print(std::FILE *to, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

QString Help() {
    // The last column stays free: a terminal of 80 gives lines of 79, and the meanings beside the
    // options get 79 - 18 = 61.
    const int columns = TerminalColumns() - 1;
    constexpr int kOptionColumns = 18;
    QString text = WrapText(Tr(QT_TRANSLATE_NOOP("CommandLine", "用法：zumeko [选项]")), columns) +
                   QLatin1Char('\n');
    text += WrapText(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                          "算24点的纸牌游戏，还有扑克算命和六种皮肤。zumeko-cli(6) "
                                          "在终端里玩、求解和检查牌局。")),
                     columns) +
            QStringLiteral("\n\n");
    text += Tr(QT_TRANSLATE_NOOP("CommandLine", "选项：")) + QLatin1Char('\n');
    const struct {
        const char *option;
        const char *meaning;
    } options[] = {
        {"-h, --help", QT_TRANSLATE_NOOP("CommandLine", "显示这段说明，然后退出。")},
        {"-v, --version", QT_TRANSLATE_NOOP("CommandLine", "显示版本号，然后退出。")},
        {"--lang <zh|en>",
         QT_TRANSLATE_NOOP("CommandLine",
                           "窗口的语言：zh（中文）或 en（英文）。不给时，桌面的语言是英文就用英文，"
                           "否则用中文。")},
    };
    for (const auto &o : options) {
        const QString option = QStringLiteral("  ") + QLatin1String(o.option);
        text += option.leftJustified(kOptionColumns, QLatin1Char(' '), false) +
                WrapText(Tr(o.meaning), columns - kOptionColumns, kOptionColumns) +
                QLatin1Char('\n');
    }
    text += QLatin1Char('\n') +
            WrapText(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                          "每个 Qt 程序都接受的选项（例如 -platform）也可以用。")),
                     columns) +
            QLatin1Char('\n');
    return text;
}

bool IsOneOf(const char *argument, std::initializer_list<const char *> options) {
    for (const char *option : options) {
        if (std::strcmp(argument, option) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Fills each line greedily, piece by piece. The indent comes on top of `columns`, as `used`
// restarts at 0 after the margin. With 10 columns, "aaaa bbbb cccc" breaks before "cccc", since 10
// + 4 is too wide.
QString WrapText(const QString &text, int columns, int indent) {
    QString out;
    int used = 0;  // columns on the line so far
    const QString margin(indent, QLatin1Char(' '));
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = breaks.toNextBoundary();
        // The finder returns -1 when it has no further boundary; taking the rest of the text then
        // keeps the loop advancing to its end.
        if (to <= from || to > text.size()) {
            to = text.size();
        }
        // A piece runs to the next place a line may break, its spaces last;
        // spaces at the end of a line take no room.
        const QString piece = text.mid(from, to - from);
        // Without the test for `used` > 0, a word wider than the line would leave an empty line
        // before it.
        if (used > 0 && used + Columns(QStringView(piece).trimmed()) > columns) {
            while (out.endsWith(QLatin1Char(' '))) {
                out.chop(1);
            }
            out += QLatin1Char('\n') + margin;
            used = 0;
        }
        out += piece;
        used += Columns(piece);
        from = to;
    }
    while (out.endsWith(QLatin1Char(' '))) {
        out.chop(1);
    }
    return out;
}

TCommandLine ReadCommandLine(int argc, char **argv) {
    TCommandLine line;
    bool help = false;
    bool version = false;
    QString keyword;
    bool named = false;
    for (int k = 1; k < argc; ++k) {
        const char *argument = argv[k];
        if (IsOneOf(argument, {"-h", "--help", "-?", "--help-all"})) {
            help = true;
        } else if (IsOneOf(argument, {"-v", "--version"})) {
            version = true;
        } else if (std::strcmp(argument, "--lang") == 0 && k + 1 < argc) {
            // Stepping over the value keeps it from being read as an option: in "--lang -h", -h is
            // the keyword. A later --lang replaces an earlier one.
            keyword = QString::fromLocal8Bit(argv[++k]);
            named = true;
        } else if (std::strncmp(argument, "--lang=", 7) == 0) {
            keyword = QString::fromLocal8Bit(argument + 7);
            named = true;
        }
    }
    if (named) {
        line.language = zumeko::i18n::ParseLanguage(keyword);
    }
    // Waits for the whole scan, so that "--help --lang en" is answered in English.
    zumeko::i18n::LoadCatalogue(Catalogue(), zumeko::i18n::ChooseLanguage(line.language));
    // A bad language outranks help, and help outranks version, so one run prints at most one
    // answer.
    if (named && !line.language) {
        Print(stderr,
              Tr(QT_TRANSLATE_NOOP("CommandLine", "zumeko：--lang 只接受 zh 或 en，不接受“%1”。"))
                      .arg(keyword) +
                  QLatin1Char('\n'));
        line.status = 2;
    } else if (help) {
        Print(stdout, Help());
        line.status = 0;
    } else if (version) {
        Print(stdout, QStringLiteral("zumeko " ZUMEKO_VERSION "\n"));
        line.status = 0;
    }
    return line;
}
