// The wording of a damaged skin file's fault. The checker reports a kind and
// its figures; each sentence here is translated on its own, and every text
// taken from the file goes in through one arg() call, so that a "%1" in the
// file is never read as a place for another figure.
#include "components/skin/SkinFaultText.h"

#include "components/skin/SkinData.h"
#include "core/utf8.h"

namespace {

using zumeko::SkinProblem;
using zumeko::StyleSheetFault;

// Figures become strings first, because the arg() call that fills several places at once takes
// strings only; one call per figure would scan file text already inserted.
QString Number(long long n) {
    return QString::number(n);
}

// Pads to two digits before raising the case, so byte 10 shows as 0A and byte 230 as E6.
QString Hex(long long byte) {
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// The character or text a style-sheet problem found, or where the sheet ends.
QString Found(const std::string &found) {
    // An empty text means the sheet ended where more was expected, so it gets words of its own
    // instead of empty quotation marks.
    if (found.empty())
        return TSkinData::tr("样式表的末尾");
    // The quotation marks belong to this piece, so the sentences that take it leave their place
    // for it bare.
    return TSkinData::tr("“%1”").arg(ShownFileText(found));
}

// What the style-sheet check expected where it found something else.
QString Expected(const zumeko::StyleSheetProblem &problem) {
    // `name` is the text of the sheet that the missing piece should have followed, or whose value
    // is missing; the sentences without a place for it ignore it.
    const QString name = ShownFileText(problem.name);
    switch (problem.fault) {
        case StyleSheetFault::ExpectedNameAfter:
            return TSkinData::tr("“%1”后面的名字").arg(name);
        case StyleSheetFault::ExpectedBlock:
            return TSkinData::tr("选择器后面的“{”或“,”");
        case StyleSheetFault::ExpectedSelector:
            return TSkinData::tr("选择器（控件的类名或 *）");
        case StyleSheetFault::ExpectedSelectorAfter:
            return TSkinData::tr("“%1”后面的选择器").arg(name);
        case StyleSheetFault::ExpectedNameOrText:
            return TSkinData::tr("用来比较的名字或引号里的文字");
        case StyleSheetFault::ExpectedCloseBracket:
            return TSkinData::tr("“]”");
        case StyleSheetFault::ExpectedProperty:
            return TSkinData::tr("属性名");
        case StyleSheetFault::ExpectedColon:
            return TSkinData::tr("“%1”后面的“:”").arg(name);
        case StyleSheetFault::ExpectedEndOfValue:
            return TSkinData::tr("“%1”的值后面的“;”或“}”").arg(name);
        case StyleSheetFault::ExpectedValue:
            return TSkinData::tr("“%1”的值").arg(name);
        case StyleSheetFault::ExpectedValueAfter:
            return TSkinData::tr("“%1”后面的值").arg(name);
        case StyleSheetFault::ExpectedColour:
            return TSkinData::tr("“#”后面的颜色");
        // Reached only by a fault that has no case here or in SheetText. Its sentence would name
        // nothing as expected, so a new fault needs a case in one of the two switches.
        default:
            return QString();
    }
}

// Faults with a sentence of their own are worded here; the rest share the last sentence, "expected
// this, found that", whose first half comes from Expected.
QString SheetText(const zumeko::StyleSheetProblem &problem) {
    switch (problem.fault) {
        case StyleSheetFault::Backslash:
            return TSkinData::tr("[StyleSheet] 节里不能用反斜杠。");
        case StyleSheetFault::AtRule:
            return TSkinData::tr("[StyleSheet] 节里不能用以 @ 开头的规则。");
        case StyleSheetFault::QProperty:
            return TSkinData::tr("[StyleSheet] 节里不能用 qproperty- 设置。");
        case StyleSheetFault::CommentUnclosed:
            return TSkinData::tr("样式表里有一个没有结尾的注释。");
        case StyleSheetFault::QuoteUnclosed:
            return TSkinData::tr("引号里的文字没有在本行结束。");
        case StyleSheetFault::NonAscii:
            return TSkinData::tr("汉字等非西文字符只能写在引号或注释里。");
        case StyleSheetFault::CloseWithoutOpen:
            return TSkinData::tr("“}”前面没有与它配对的“{”。");
        case StyleSheetFault::OpenWithoutSelector:
            return TSkinData::tr("“{”前面没有选择器。");
        case StyleSheetFault::NestedRule:
            return TSkinData::tr("规则里面又出现了“{”：规则不能嵌套。");
        case StyleSheetFault::BlockUnclosed:
            return TSkinData::tr("“{”没有与它配对的“}”。");
        case StyleSheetFault::SelectorWithoutBlock:
            return TSkinData::tr("样式表末尾的选择器后面没有 { } 块。");
        case StyleSheetFault::SettingOutsideBlock:
            return TSkinData::tr("“:”后面应有名字；属性的设置要写在 { } 块里。");
        case StyleSheetFault::BlankBeforeParenthesis:
            return TSkinData::tr("“(”必须紧跟在函数名后面，中间不能有空白。");
        case StyleSheetFault::ParenthesisUnclosed:
            // With nothing found the sheet ran out; otherwise the sentence names what stood where
            // the bracket should have been closed by then.
            if (problem.found.empty())
                return TSkinData::tr("“(”没有与它配对的“)”。");
            return TSkinData::tr("“(”在%1之前没有与它配对的“)”。").arg(Found(problem.found));
        case StyleSheetFault::NestedTooDeep:
            // The figure is the checker's own limit, so the sentence follows when that constant
            // changes.
            return TSkinData::tr("括号嵌套超过了 %1 层。").arg(zumeko::kMaxStyleSheetNesting);
        case StyleSheetFault::NotInFunction:
            return TSkinData::tr("%1不能写在函数的括号里。").arg(Found(problem.found));
        case StyleSheetFault::OnlyImportant:
            return TSkinData::tr("“!”后面只能跟 important。");
        case StyleSheetFault::BadColour:
            // This sentence has its own quotation marks, so the text comes from ShownFileText
            // directly; Found would put a second pair inside them.
            return TSkinData::tr("颜色“%1”写得不对：要写成 #rgb、#rrggbb 或 #aarrggbb。")
                .arg(ShownFileText(problem.found));
        case StyleSheetFault::UrlUnclosed:
            return TSkinData::tr("url( 没有与它配对的“)”。");
        case StyleSheetFault::UrlNotOneName:
            return TSkinData::tr("url(...) 里必须正好是一个图片文件名。");
        default:
            return TSkinData::tr("这里应有%1，却是%2。")
                .arg(Expected(problem), Found(problem.found));
    }
}

}  // namespace

// Decodes one character at a time: DecodeUtf8 moves `at` on, while `from` keeps where the
// character began in case it must be shown as a byte. An empty text gives an empty string, or just
// "…" when cut.
QString ShownFileText(std::string_view text, bool cut) {
    QString shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        bool valid = true;
        const char32_t c = zumeko::DecodeUtf8(text, at, &valid);
        // Tabs and line breaks are escaped as well, which keeps the message on its line. U+0085,
        // stored as C2 85, is valid UTF-8 but a control character: it shows as \xC2\x85, its
        // second byte failing alone in the next round.
        if (!valid || c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            // Without the cast, a byte above 7F would reach Hex as a negative number wherever char
            // is signed.
            shown += QStringLiteral("\\x") +
                     Hex(static_cast<unsigned char>(text[from]));  // one byte at a time
            // Goes on right behind the bad byte, wherever DecodeUtf8 had stopped, so that good
            // text after it is kept: the bytes E6 41 show as \xE6 and then the letter A.
            at = from + 1;
        } else {
            // The length is passed because `c` is one value with no closing zero; a character
            // above U+FFFF takes two QChars.
            shown += QString::fromUcs4(&c, 1);
        }
    }
    if (cut)
        shown += QStringLiteral("…");
    return shown;
}

// The sentence leaves out the line of the fault: Refusal in SkinData.cpp puts it in front when it
// is above 0.
QString SkinFaultText(const zumeko::SkinFault &fault) {
    const QString section = ShownFileText(fault.section);
    const QString key = ShownFileText(fault.key);
    // The cut flag belongs to this text alone; section and key never get the "…".
    const QString text = ShownFileText(fault.text, fault.cut);
    // The figures change meaning with the problem. For TooLarge, `number` is the file's size and
    // `high` the limit; for NewerFormat they are the file's format and the one this program reads;
    // for GradientStops, `low` and `high` bound the count given in `number`.
    switch (fault.problem) {
        case SkinProblem::TooLarge:
            return TSkinData::tr("文件太大，不会是皮肤文件（%1 字节，最多 %2 字节）。")
                .arg(Number(fault.number), Number(fault.high));
        case SkinProblem::ByteOrderMarkAtStart:
            return TSkinData::tr("文件以字节顺序标记开头；请存成不带该标记的 UTF-8 文本。");
        case SkinProblem::ByteOrderMarkInside:
            return TSkinData::tr("文件中间有一个字节顺序标记。");
        case SkinProblem::WindowsLineEnding:
            return TSkinData::tr("这一行以回车符加换行符结尾；请存成只用换行符的文件。");
        case SkinProblem::LoneCarriageReturn:
            return TSkinData::tr("行中有一个不在行尾的回车符。");
        case SkinProblem::NotUtf8:
            // Here `number` is the offending byte itself and not a count, hence Hex.
            return TSkinData::tr("文件里有二进制数据或不是 UTF-8 的文字（字节 0x%1）。")
                .arg(Hex(fault.number));
        case SkinProblem::ControlCharacter:
            return TSkinData::tr("文件里有二进制数据（控制字符 0x%1）。").arg(Hex(fault.number));
        case SkinProblem::Empty:
            return TSkinData::tr("文件是空的。");
        case SkinProblem::NoSkinSection:
            return TSkinData::tr("这不是皮肤文件：里面没有写明 Format 的 [Skin] 节。");
        case SkinProblem::NotSkinFile:
            return TSkinData::tr("这不是皮肤文件：皮肤文件必须以 [Skin] 节开头。");
        case SkinProblem::BadSectionHeader:
            return TSkinData::tr("节的标题“%1”写得不对。").arg(text);
        case SkinProblem::FormatNotFirst:
            return TSkinData::tr("[Skin] 节必须以 Format = %1 开头。").arg(Number(fault.number));
        case SkinProblem::FormatNotNumber:
            return TSkinData::tr("Format 必须是整数，而不是“%1”。").arg(text);
        case SkinProblem::NewerFormat:
            return TSkinData::tr("这个文件是给更新版本的程序用的（格式 %1；本程序读的是格式 %2）。")
                .arg(Number(fault.number), Number(fault.high));
        case SkinProblem::UnknownSection:
            return TSkinData::tr("没有 [%1] 这样的节。").arg(section);
        case SkinProblem::SectionTwice:
            // `firstLine` is where the section stood the first time, which is not the line the
            // whole message starts with.
            return TSkinData::tr("[%1] 节出现了两次（第一次在第 %2 行）。")
                .arg(section, Number(fault.firstLine));
        case SkinProblem::NotKeyLine:
            return TSkinData::tr("这里应是 [节名]、“键 = 值”或注释，而不是“%1”。").arg(text);
        case SkinProblem::BadKeyName:
            return TSkinData::tr("键名“%1”写得不对。").arg(text);
        case SkinProblem::UnknownKey:
            // In this and the later sentences about a key, %1 is the key and %2 the section,
            // whichever comes first in the wording; a translation may swap them freely but must
            // keep the numbers.
            return TSkinData::tr("[%2] 节里没有“%1”这个键。").arg(key, section);
        case SkinProblem::KeyTwice:
            return TSkinData::tr("[%2] 节的 %1 设了两次。").arg(key, section);
        case SkinProblem::BadColour:
            return TSkinData::tr("[%2] 节 %1 的颜色“%3”写得不对：颜色要写成 #RRGGBB。")
                .arg(key, section, text);
        case SkinProblem::BadFill:
            return TSkinData::tr(
                       "[%2] 节 %1 的填充“%3”写得不对：要写成 #RRGGBB、"
                       "gradient(#RRGGBB, #RRGGBB) 或 hgradient(...)。")
                .arg(key, section, text);
        case SkinProblem::GradientUnclosed:
            return TSkinData::tr("[%2] 节 %1 的渐变缺少右括号。").arg(key, section);
        case SkinProblem::GradientStops:
            return TSkinData::tr("渐变要有 %3 到 %4 种颜色，[%2] 节的 %1 却有 %5 种。")
                .arg(key, section, Number(fault.low), Number(fault.high), Number(fault.number));
        case SkinProblem::BadNumber:
            return TSkinData::tr("[%2] 节的 %1 必须是 %3 到 %4 之间的整数，而不是“%5”。")
                .arg(key, section, Number(fault.low), Number(fault.high), text);
        case SkinProblem::TextLength:
            return TSkinData::tr("[%2] 节的 %1 必须有 %3 到 %4 个字符。")
                .arg(key, section, Number(fault.low), Number(fault.high));
        case SkinProblem::PictureOutsideFolder:
            return TSkinData::tr("url(%1) 必须是皮肤所在文件夹里的一个图片文件名。").arg(text);
        case SkinProblem::StyleSheet:
            // A style-sheet fault carries its details in `sheet`, so section, key and text play no
            // part in its sentence.
            return SheetText(fault.sheet);
        case SkinProblem::MissingSection:
            return TSkinData::tr("缺少 [%1] 节。").arg(section);
        case SkinProblem::MissingKey:
            return TSkinData::tr("[%2] 节缺少 %1。").arg(key, section);
    }
    // A problem without a case above gives an empty text. The switch has no default, so a compiler
    // that warns about unhandled enum values can point such a problem out.
    return QString();
}
