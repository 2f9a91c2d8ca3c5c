// The two languages of the windows: which one a desktop gets, that the English
// catalogue is built in, and that every text of either language fits the
// fixed layout (this program runs once at scale 1 and once at scale 2).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "Form1Access.h"
#include "Unit1.h"
#include "Unit3.h"
#include "components/Application.h"
#include "components/BarChart.h"
#include "components/MessageForm.h"
#include "components/MsnPopForm.h"
#include "core/fortune.h"
#include "fortune/FortuneTexts.h"
#include "game/RecordsWindow.h"
#include "i18n/Language.h"
#include "i18n/SystemReason.h"

using zumeko::i18n::Language;
Q_DECLARE_METATYPE(Language)

namespace {

// Room a push button keeps between its frame and its caption, each side.
constexpr int kButtonMargin = 3;
// Room between a button's glyph and its caption.
constexpr int kGlyphGap = 4;

QString Describe(const QWidget *widget, const QString &text) {
    return QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
}

// Every text of `root` that does not fit its control: one line each, naming
// the control. Hidden controls count too: each is shown at some point.
QStringList Misfits(const QWidget &root) {
    QStringList misfits;
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics = label->fontMetrics();
        if (label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
            if (needed.height() > room.height() || needed.width() > room.width())
                misfits << Describe(label, text) +
                               QStringLiteral(" needs %1 lines' height").arg(needed.height());
        } else if (metrics.horizontalAdvance(text) > room.width()) {
            misfits << Describe(label, text) + QStringLiteral(" is %1 wide in %2")
                                                   .arg(metrics.horizontalAdvance(text))
                                                   .arg(room.width());
        }
        // A label that grew with its text must stay inside its panel.
        if (const QWidget *parent = label->parentWidget();
            parent && !parent->contentsRect().contains(label->geometry()))
            misfits << Describe(label, text) +
                           QStringLiteral(" runs out of %1").arg(parent->objectName());
    }
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>()) {
        const QString text = button->text();
        if (text.isEmpty())
            continue;
        int needed = button->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<const QRadioButton *>(button))
            needed += button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                      button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        else
            needed += 2 * kButtonMargin;
        if (!button->icon().isNull())
            needed += button->iconSize().width() + kGlyphGap;
        if (needed > button->width())
            misfits << Describe(button, text) +
                           QStringLiteral(" needs %1 of %2").arg(needed).arg(button->width());
    }
    return misfits;
}

// Every item of a choice whose text would not show whole in its field, the
// item shown or not.
QStringList ChoiceMisfits(const QWidget &root) {
    QStringList misfits;
    for (const QComboBox *choice : root.findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(choice);
        option.frame = choice->hasFrame();
        // The style draws the text a pixel in from the field's edges.
        const int room =
            choice->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, choice)
                .width() -
            2;
        for (int item = 0; item < choice->count(); ++item) {
            const QString text = choice->itemText(item);
            const int wide = choice->fontMetrics().horizontalAdvance(text);
            if (wide > room)
                misfits << Describe(choice, text) +
                               QStringLiteral(" is %1 wide in %2").arg(wide).arg(room);
        }
    }
    return misfits;
}

// The choices and buttons shown in `root` that cover each other.
QStringList ShownOverlaps(const QWidget &root) {
    QList<const QWidget *> shown;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if ((qobject_cast<const QComboBox *>(widget) ||
             qobject_cast<const QAbstractButton *>(widget)) &&
            widget->isVisibleTo(&root))
            shown << widget;
    }
    QStringList overlaps;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                overlaps << shown[i]->objectName() + QStringLiteral(" and ") +
                                shown[j]->objectName();
        }
    }
    return overlaps;
}

// The texts a chart draws that do not fit it: its scale line, its text for
// no bars and each bar's caption under its share of the width.
QStringList ChartMisfits(const QWidget &root) {
    QStringList misfits;
    for (const TBarChart *chart : root.findChildren<TBarChart *>()) {
        const QFontMetrics metrics = chart->fontMetrics();
        const auto check = [&](const QString &text, int room) {
            if (metrics.horizontalAdvance(text) > room)
                misfits << Describe(chart, text) + QStringLiteral(" is %1 wide in %2")
                                                       .arg(metrics.horizontalAdvance(text))
                                                       .arg(room);
        };
        check(chart->ScaleText(), chart->width() - 10);
        check(chart->EmptyText(), chart->width() - 2);
        const QList<TBarChart::Bar> &bars = chart->Bars();
        const QFontMetrics captionMetrics(chart->CaptionFont());
        for (const TBarChart::Bar &bar : bars) {
            const int room = (chart->width() - 8) / int(bars.size());
            if (captionMetrics.horizontalAdvance(bar.caption) > room)
                misfits << Describe(chart, bar.caption) +
                               QStringLiteral(" is %1 wide in %2")
                                   .arg(captionMetrics.horizontalAdvance(bar.caption))
                                   .arg(room);
        }
    }
    return misfits;
}

// Rounds that give the statistics window its widest figures: every band
// played, times of an hour and more, counts in the thousands.
std::vector<zumeko::RoundRecord> LongRecords() {
    std::vector<zumeko::RoundRecord> rounds;
    const zumeko::Band bands[] = {zumeko::Band::Easy, zumeko::Band::Medium, zumeko::Band::Hard};
    for (int k = 0; k < 3000; ++k) {
        zumeko::RoundRecord round;
        round.dealtAtMs = 1'700'000'000'000 + k * 10'000'000LL;
        round.values = {1, 2, 3, 4};
        round.band = bands[k % 3];
        round.solved = true;
        round.solveMs = 3'599'949 + k;
        rounds.push_back(round);
    }
    return rounds;
}

// Two controls of one panel that cover each other (the panel's own frames and
// pictures aside): a text grown too long reaches into its neighbour.
QStringList Overlaps(const QWidget &root) {
    QStringList overlaps;
    for (const QWidget *panel : root.findChildren<QWidget *>()) {
        QList<const QWidget *> texts;
        for (const QObject *child : panel->children()) {
            if (qobject_cast<const QLabel *>(child) || qobject_cast<const QAbstractButton *>(child))
                texts << static_cast<const QWidget *>(child);
        }
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                if (texts[i]->geometry().intersects(texts[j]->geometry()))
                    overlaps << texts[i]->objectName() + QStringLiteral(" and ") +
                                    texts[j]->objectName();
            }
        }
    }
    return overlaps;
}

// Where each label of a window made without a catalogue stands: the layout
// as it was made for its Chinese texts.
QHash<QString, QRect> ChinesePlaces(const QWidget &root) {
    QHash<QString, QRect> places;
    for (const QLabel *label : root.findChildren<QLabel *>())
        places.insert(label->objectName(), label->geometry());
    return places;
}

// Labels that grew taller than in Chinese: a wrapped text that takes more
// lines than the layout gives it runs into the frame below.
QStringList Taller(const QWidget &root, const QHash<QString, QRect> &chinese) {
    QStringList taller;
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        const auto place = chinese.constFind(label->objectName());
        if (place != chinese.cend() && label->height() > place->height())
            taller << Describe(label, label->text()) + QStringLiteral(" is %1 high, not %2")
                                                           .arg(label->height())
                                                           .arg(place->height());
    }
    return taller;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void desktopLanguage_data();
    void desktopLanguage();
    void keyword_data();
    void keyword();
    void textsFitTheLayout_data();
    void textsFitTheLayout();
    void noticesFit_data();
    void noticesFit();
    void fortuneTexts_data();
    void fortuneTexts();
    void oneFace_data();
    void oneFace();
    void rulesBoxButton_data();
    void rulesBoxButton();
    void entryMenu_data();
    void entryMenu();
    void systemReasons_data();
    void systemReasons();

private:
    void Use(Language language);

    std::unique_ptr<QTranslator> FCatalogue;
};

void LanguageTest::init() {
    TApplication::SetReporter([](const QString &, const QString &) {});
}

void LanguageTest::cleanup() {
    if (FCatalogue)
        QCoreApplication::removeTranslator(FCatalogue.get());
    FCatalogue.reset();
    TApplication::SetReporter({});
}

void LanguageTest::Use(Language language) {
    FCatalogue = std::make_unique<QTranslator>();
    QVERIFY(zumeko::i18n::LoadCatalogue(*FCatalogue, language));
    QCOMPARE(FCatalogue->isEmpty(), language == Language::Chinese);
    if (!FCatalogue->isEmpty())
        QCoreApplication::installTranslator(FCatalogue.get());
}

void LanguageTest::desktopLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("none set") << QStringList() << Language::Chinese;
    QTest::newRow("C locale") << QStringList{"C"} << Language::Chinese;
    QTest::newRow("POSIX locale") << QStringList{"POSIX"} << Language::Chinese;
    QTest::newRow("Chinese") << QStringList{"zh-CN", "zh"} << Language::Chinese;
    QTest::newRow("American English") << QStringList{"en-US", "en"} << Language::English;
    QTest::newRow("British English") << QStringList{"en-GB"} << Language::English;
    QTest::newRow("bare English") << QStringList{"en"} << Language::English;
    QTest::newRow("Chinese before English") << QStringList{"zh-TW", "en-US"} << Language::Chinese;
    QTest::newRow("German before English") << QStringList{"de-DE", "en-US"} << Language::Chinese;
    // A language whose code only begins with the letters e and n is not English.
    QTest::newRow("not English") << QStringList{"eno"} << Language::Chinese;
}

void LanguageTest::desktopLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    QCOMPARE(zumeko::i18n::LanguageOfDesktop(uiLanguages), expected);
}

void LanguageTest::keyword_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("expected");  // -1 refused
    QTest::newRow("zh") << "zh" << int(Language::Chinese);
    QTest::newRow("en") << "en" << int(Language::English);
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("upper case") << "EN" << -1;
    QTest::newRow("a locale") << "en_US" << -1;
    QTest::newRow("another language") << "de" << -1;
}

void LanguageTest::keyword() {
    QFETCH(QString, keyword);
    QFETCH(int, expected);
    const std::optional<Language> parsed = zumeko::i18n::ParseLanguage(keyword);
    QCOMPARE(parsed ? int(*parsed) : -1, expected);
    // Asked for, a language wins over the desktop's.
    if (parsed)
        QCOMPARE(zumeko::i18n::ChooseLanguage(parsed), *parsed);
}

void LanguageTest::textsFitTheLayout_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("deal");  // the deal button's caption once dealt
    QTest::newRow("Chinese") << Language::Chinese << QStringLiteral("重新发牌");
    QTest::newRow("English") << Language::English << QStringLiteral("Redeal");
}

void LanguageTest::textsFitTheLayout() {
    QFETCH(Language, language);
    QFETCH(QString, deal);
    QHash<QString, QRect> chinese;
    const auto records = [] { return std::optional(zumeko::Summarize(LongRecords())); };
    {
        const TForm1 plain(QStringLiteral(ZUMEKO_BIN_DIR));
        const TForm3 plainAbout;
        TRecordsWindow plainRecords(
            records, [] {}, nullptr);
        plainRecords.Refresh();
        chinese = ChinesePlaces(plain);
        chinese.insert(ChinesePlaces(plainAbout));
        chinese.insert(ChinesePlaces(plainRecords));
    }
    Use(language);
    auto about = std::make_unique<TForm3>();
    // The statistics window twice: with the widest figures, and with none,
    // when the charts say there is nothing yet.
    TRecordsWindow full(
        records, [] {}, nullptr);
    full.Refresh();
    TRecordsWindow empty([] { return std::optional<zumeko::RecordSummary>(); }, [] {}, nullptr);
    empty.Refresh();
    // And with both its choices, a mode played and the widest rules in force.
    TRecordsWindow choices(
        records, [] {}, nullptr);
    choices.SetRulesSources([&records](const zumeko::Rules &) { return records(); },
                            [] {
                                return std::vector<zumeko::Rules>{
                                    {}, {zumeko::FaceValues::ElevenToThirteen, 100, false}};
                            });
    choices.SetModesSource([](bool) {
        zumeko::ModeFigures figures;
        figures.challenges = 1;
        return std::optional(figures);
    });
    choices.SetRulesInForce({zumeko::FaceValues::ElevenToThirteen, 100, true});
    choices.Refresh();
    QVERIFY(Named<QComboBox>(choices, "ModeChoice")->isVisibleTo(&choices));
    QVERIFY(Named<QComboBox>(choices, "RulesChoice")->isVisibleTo(&choices));
    TForm1 form(QStringLiteral(ZUMEKO_BIN_DIR));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Form1Controls c(form);
    // The longest texts the window shows once a round is on: a dealt hand and
    // a clock that has run long.
    c.BitBtn1->click();
    QCOMPARE(c.BitBtn1->text(), deal);
    c.Label5->setText(form.tr("计算用时：%1 秒").arg(999));
    c.Label5->resize(c.Label5->sizeHint());

    QStringList misfits =
        Misfits(form) + Misfits(*about) + Taller(form, chinese) + Taller(*about, chinese);
    for (const TRecordsWindow *window : {&full, &empty, &choices})
        misfits += Misfits(*window) + ChartMisfits(*window) + Taller(*window, chinese);
    misfits += ChoiceMisfits(choices);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    const QStringList overlaps =
        Overlaps(form) + Overlaps(*about) + Overlaps(full) + ShownOverlaps(choices);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
    // The skin menu's items carry the translated names, the files keep theirs.
    QCOMPARE(c.PopupMenu1->actions().size(), 6);
    for (const QAction *item : c.PopupMenu1->actions()) {
        QVERIFY(!item->text().isEmpty());
        QVERIFY(QFile::exists(
            QDir(QStringLiteral(ZUMEKO_BIN_DIR))
                .filePath(QStringLiteral("skins/%1.skn").arg(item->data().toString()))));
        QCOMPARE(item->text() == item->data().toString(), language == Language::Chinese);
    }
}

void LanguageTest::oneFace_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Chinese") << Language::Chinese;
    QTest::newRow("English") << Language::English;
}

// English texts are drawn in one proportional Latin face, in the windows and in their
// menus alike, smoothed; the Chinese face keeps the Song face, unsmoothed.
void LanguageTest::oneFace() {
    QFETCH(Language, language);
    Use(language);
    const TForm1 form(QStringLiteral(ZUMEKO_BIN_DIR));
    const TForm3 about;
    const Form1Controls c(form);
    QSet<QString> faces;
    for (const QWidget *root :
         {static_cast<const QWidget *>(&form), static_cast<const QWidget *>(&about)}) {
        faces << QFontInfo(root->font()).family();
        for (const QWidget *w : root->findChildren<QWidget *>()) {
            const auto *label = qobject_cast<const QLabel *>(w);
            const auto *button = qobject_cast<const QAbstractButton *>(w);
            if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()))
                faces << QFontInfo(w->font()).family();
        }
    }
    const QFont menu = c.XPBarMenu1->ItemFont();
    if (language == Language::English) {
        QCOMPARE(faces, QSet<QString>{QStringLiteral("DejaVu Sans")});
        QVERIFY(!QFontInfo(form.font()).fixedPitch());
        QVERIFY(form.font().styleStrategy() != QFont::NoAntialias);
        QCOMPARE(menu.families(), QStringList{QStringLiteral("DejaVu Sans")});
        // Each line of text still fits the height the layout gives it.
        QVERIFY(QFontMetrics(form.font()).height() <= 13);
    } else {
        QVERIFY2(faces.size() == 1 && !faces.contains(QStringLiteral("DejaVu Sans")),
                 qPrintable(faces.values().join(QLatin1Char(','))));
    }
}

void LanguageTest::rulesBoxButton_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Chinese") << Language::Chinese << QStringLiteral("确定");
    QTest::newRow("English") << Language::English << QStringLiteral("OK");
}

// The box F1 opens closes with a button in the window's language, not in
// the one Qt's own catalogue would give (none is loaded).
void LanguageTest::rulesBoxButton() {
    QFETCH(Language, language);
    QFETCH(QString, caption);
    Use(language);
    TForm1 form(QStringLiteral(ZUMEKO_BIN_DIR));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keySequence(&form, QKeySequence(Qt::Key_F1));
    auto *rules = form.findChild<TMessageForm *>(QStringLiteral("RulesBox"));
    QVERIFY(rules && rules->isVisible());
    QCOMPARE(rules->Buttons().size(), 1);
    QCOMPARE(rules->Buttons().front()->text(), caption);
    // Every line is in the window's language, and the text fits its place.
    if (language == Language::English) {
        for (const QChar c : rules->Text())
            QVERIFY2(c.unicode() < 0x2E80, qPrintable(rules->Text()));
    }
    const auto *text = rules->findChild<QLabel *>(QStringLiteral("MessageText"));
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    rules->close();
}

void LanguageTest::entryMenu_data() {
    QTest::addColumn<Language>("language");
    // In the order of the items below.
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("Chinese") << Language::Chinese
                             << QStringList{"撤销", "重做", "剪切", "复制", "粘贴", "删除", "全选"};
    QTest::newRow("English") << Language::English
                             << QStringList{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                            "&Paste", "Delete", "Select All"};
}

// A right click in the answer entry opens its editing menu in the window's
// language (Qt's own captions would be English) and look, each item still
// showing its shortcut and doing its work.
void LanguageTest::entryMenu() {
    QFETCH(Language, language);
    QFETCH(QStringList, captions);
    Use(language);
    TForm1 form(QStringLiteral(ZUMEKO_BIN_DIR));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Form1Controls c(form);
    c.Edit1->setText(QStringLiteral("6*4"));
    const QPoint at = c.Edit1->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, c.Edit1->mapToGlobal(at));
    QApplication::sendEvent(c.Edit1, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("EntryMenu"));
    QVERIFY(c.XPBarMenu1->Draws(menu));

    const struct {
        const char *name;
        QKeySequence::StandardKey key;
    } items[] = {{"edit-undo", QKeySequence::Undo},      {"edit-redo", QKeySequence::Redo},
                 {"edit-cut", QKeySequence::Cut},        {"edit-copy", QKeySequence::Copy},
                 {"edit-paste", QKeySequence::Paste},    {"edit-delete", QKeySequence::UnknownKey},
                 {"select-all", QKeySequence::SelectAll}};
    QStringList shown;
    for (const auto &item : items) {
        auto *action = menu->findChild<QAction *>(QLatin1String(item.name));
        QVERIFY2(action, item.name);
        const QStringList parts = action->text().split(QLatin1Char('\t'));
        shown << parts.first();
        const QString shortcut = QKeySequence(item.key).toString(QKeySequence::NativeText);
        QCOMPARE(parts.value(1), shortcut);
    }
    QCOMPARE(shown, captions);
    // Nothing else in the menu is left in Qt's words.
    for (const QAction *action : menu->actions()) {
        QVERIFY2(action->isSeparator() || shown.contains(action->text().section('\t', 0, 0)),
                 qPrintable(action->text()));
    }

    menu->findChild<QAction *>(QStringLiteral("select-all"))->trigger();
    QCOMPARE(c.Edit1->selectedText(), QStringLiteral("6*4"));
    menu->close();
}

void LanguageTest::noticesFit_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Chinese") << Language::Chinese;
    QTest::newRow("English") << Language::English;
}

// Every notice's message, with the longest value a wrong answer shows, inside
// the notice's message area; every title on its line.
void LanguageTest::noticesFit() {
    QFETCH(Language, language);
    Use(language);
    TsuiMSNPopForm notice;
    notice.SetTitleFont(TForm::WindowFont(13), Qt::black);
    notice.SetMessageFont(TForm::WindowFont(13), Qt::black);
    const auto tr = [](const char *text) { return QCoreApplication::translate("Verdict", text); };
    QStringList titles{tr("你真行！！"), tr("输入错误！"), tr("输入错误"), tr("查看答案")};
    QStringList messages{
        tr("正确，恭喜你！"),
        tr("答案错误，请校对！\n\n计算结果为：%1 ！").arg(QStringLiteral("-10000000/729")),
        tr("数字至少有一个与扑克牌不符！"), tr("您的输入有误！请重新校对输入。"),
        // with the longest reasons an entry has no value
        tr("您的输入有误！请重新校对输入。") + QLatin1Char('\n') +
            QCoreApplication::translate(
                "EntryFault", "表达式以运算符 '%1' 开头（没有正负号，运算符只能写在两个数之间）")
                .arg(QLatin1Char('+')),
        tr("您的输入有误！请重新校对输入。") + QLatin1Char('\n') +
            QCoreApplication::translate("EntryFault", "第 %1 个字符处的 '^'：现在的规则不允许乘方")
                .arg(1000),
        QStringLiteral("(((10-4)*(10-4))-((10+2)))")};
    // The hint's notices: before a deal, the first two steps at their
    // longest, and the whole expression.
    const auto game = [](const char *text) { return QCoreApplication::translate("TForm1", text); };
    titles << game("提示");
    messages << game("还没有发牌，请先按“开始发牌”。")
             << game("第一步：%1").arg(QStringLiteral("10/7 × 10/9 = 100/63")) + QLatin1Char('\n') +
                    game("第二步：%1").arg(QStringLiteral("100/63 + 10/9 = 170/63"))
             << game("完整算式：%1").arg(QStringLiteral("((10-4)×(10-4))-(10+2)"));
    const QRect titleRoom(0, 0, TsuiMSNPopForm::kWidth - 2 - 8 - 28, TsuiMSNPopForm::kTitleHeight);
    const QRect messageRoom(0, 0, TsuiMSNPopForm::kWidth - 20,
                            TsuiMSNPopForm::kHeight - TsuiMSNPopForm::kTitleHeight - 16);
    const QFontMetrics titleMetrics(notice.TitleFont());
    for (const QString &title : titles)
        QVERIFY2(titleMetrics.horizontalAdvance(title) <= titleRoom.width(), qPrintable(title));
    const QFontMetrics messageMetrics(notice.MessageFont());
    for (const QString &message : messages) {
        const QRect needed =
            messageMetrics.boundingRect(messageRoom, Qt::AlignCenter | Qt::TextWordWrap, message);
        QVERIFY2(messageRoom.contains(needed), qPrintable(message));
    }
}

void LanguageTest::fortuneTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Chinese") << Language::Chinese;
    QTest::newRow("English") << Language::English;
}

// Each card's fortune names that card, the kings' tell the ending, no two are
// alike, and each fits one line of the list.
void LanguageTest::fortuneTexts() {
    QFETCH(Language, language);
    Use(language);
    const QStringList zhSuits{"草花", "方片", "红桃", "黑桃"};
    const QStringList enSuits{"clubs", "diamonds", "hearts", "spades"};
    const QStringList zhRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const QStringList enRanks{"Ace", "2", "3",  "4",    "5",     "6",   "7",
                              "8",   "9", "10", "Jack", "Queen", "King"};
    TForm1 form(QStringLiteral(ZUMEKO_BIN_DIR));
    const Form1Controls c(form);
    // The list's room as the player has it: in the open fortune panel.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    c.BitBtn6->click();
    QVERIFY(c.ListBox1->isVisible());
    const int room = c.ListBox1->viewport()->width();
    QSet<QString> distinct;
    QStringList tooWide;
    for (int card = 0; card < zumeko::kFortuneCards; ++card) {
        const QString text = FortuneText(card);
        const int suit = card / 13, rank = card % 13;
        const QString name = language == Language::Chinese
                                 ? zhSuits[suit] + zhRanks[rank] + QStringLiteral("，")
                                 : enRanks[rank] + QStringLiteral(" of ") + enSuits[suit];
        QVERIFY2(text.startsWith(name), qPrintable(text));
        const QString ending =
            language == Language::Chinese ? QStringLiteral("结局：") : QStringLiteral("the ending");
        QCOMPARE(text.contains(ending), rank == 12);
        if (c.ListBox1->fontMetrics().horizontalAdvance(text) > room)
            tooWide << QStringLiteral("%1 (%2 of %3)")
                           .arg(text)
                           .arg(c.ListBox1->fontMetrics().horizontalAdvance(text))
                           .arg(room);
        distinct.insert(text);
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
    QCOMPARE(distinct.size(), zumeko::kFortuneCards);
    QCOMPARE(FortuneText(zumeko::kBlankFortuneLine), QString());
}

void LanguageTest::systemReasons_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Chinese, a loop of links")
        << Language::Chinese << ELOOP << QStringLiteral("路径上的符号链接太多，或者绕成了圈");
    QTest::newRow("English, a loop of links")
        << Language::English << ELOOP
        << QStringLiteral("too many symbolic links on the way, or a loop of them");
    QTest::newRow("English, a full disk")
        << Language::English << ENOSPC << QStringLiteral("the disk is full");
    // A rare reason keeps the system's words, in either language.
    QTest::newRow("Chinese, a rare one")
        << Language::Chinese << EXDEV
        << QString::fromStdString(std::generic_category().message(EXDEV));
}

// Why the system refused a file, as the messages about the records, the
// settings, the skins and the card library give it.
void LanguageTest::systemReasons() {
    QFETCH(Language, language);
    QFETCH(int, error);
    QFETCH(QString, reason);
    Use(language);
    QCOMPARE(zumeko::i18n::SystemReason({error, std::generic_category()}), reason);
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    if (!Form3)
        Form3 = new TForm3();
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_language.moc"
