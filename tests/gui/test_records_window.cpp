// The records the main window keeps and the statistics window 成绩: rounds
// played through the window's own buttons end at the next deal or with the
// program and land in the store; the window's figures and charts after
// scripted rounds; clearing only after a yes; a store that cannot be used
// told once while the game goes on; the skin's colours on the charts; Esc.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Form1Access.h"
#include "GuiTestTools.h"
#include "MadeUpWindow.h"
#include "TestHome.h"
#include "Unit1.h"
#include "components/Application.h"
#include "components/BarChart.h"
#include "components/MessageForm.h"
#include "components/skin/WinSkinForm.h"
#include "core/deal.h"
#include "core/difficulty.h"
#include "core/records.h"
#include "core/recordsdb.h"
#include "core/skinfile.h"
#include "core/solver.h"
#include "game/RecordsWindow.h"

namespace {

using Access = TForm1TestAccess;
using zumeko::Band;

const char *const kRows[] = {"rounds", "solved", "unaided",    "best",
                             "median", "streak", "bestStreak", "skipped"};
const char *const kColumns[] = {"overall", "easy", "medium", "hard"};

// A few solvable hands of each band whose values do not add up to 24 (so
// their sum is a wrong answer), as the rating puts them.
const std::map<char, std::vector<QString>> &HandsByBand() {
    static const std::map<char, std::vector<QString>> hands = [] {
        std::map<char, std::vector<QString>> found;
        const std::map<Band, char> letter = {
            {Band::Easy, 'e'}, {Band::Medium, 'm'}, {Band::Hard, 'h'}};
        for (const std::array<int, 4> &values : zumeko::ValueMultisets()) {
            const std::optional<zumeko::Rating> rating = zumeko::RateHand(values);
            if (!rating || values[0] + values[1] + values[2] + values[3] == 24) {
                continue;
            }
            auto &list = found[letter.at(rating->band)];
            if (list.size() < 4) {
                list.push_back(QStringLiteral("%1 %2 %3 %4")
                                   .arg(values[0])
                                   .arg(values[1])
                                   .arg(values[2])
                                   .arg(values[3]));
            }
        }
        return found;
    }();
    return hands;
}

QString ShippedSkin(const QString &name) {
    return QDir(ZUMEKO_SKINS_DIR).filePath(name + ".skn");
}

QColor SelectionOf(const QString &skin) {
    const zumeko::Skin s = zumeko::ReadSkinFile(ShippedSkin(skin).toStdU16String());
    return QColor(s.edit.selection.r, s.edit.selection.g, s.edit.selection.b);
}

// The figures of one column as the window shows them, blank-separated.
QString ColumnText(const TRecordsWindow &window, const char *column) {
    QStringList texts;
    for (const char *row : kRows) {
        texts
            << Named<QLabel>(window, qPrintable(QStringLiteral("%1_%2").arg(row, column)))->text();
    }
    return texts.join(' ');
}

QString AccessibleName(QWidget *w) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void figuresAfterScriptedRounds_data();
    void figuresAfterScriptedRounds();
    void onlyEndedRoundsCountAndShowingRefreshes();
    void aDealThatFailsEndsNoRound();
    void endOfProgramKeepsTheRound_data();
    void endOfProgramKeepsTheRound();
    void clearsOnlyAfterYes_data();
    void clearsOnlyAfterYes();
    void storeProblemToldOnceAndGameGoesOn_data();
    void storeProblemToldOnceAndGameGoesOn();
    void chartsTakeTheSkinsColours();
    void clearQuestionWearsTheSkin();
    void barChartDraws_data();
    void barChartDraws();
    void barCaptionsShrinkToFit();
    void escapeCloses();
    void closedAndOpenedAgainKeepsItsNativeWindow();

private:
    void MakeForm();
    void CloseForm();
    // Plays one round written as a band letter (e, m, h) and the player's
    // steps: w a wrong answer, p a peek, s<seconds> the right answer that
    // many seconds after the deal, - nothing.
    void Play(const QString &round);
    void Deal(char band);
    void Check(const QString &answer);
    TRecordsWindow *OpenWindow();
    std::vector<zumeko::RoundRecord> Stored() const;

    std::unique_ptr<QTemporaryDir> FData;
    std::unique_ptr<MadeUpWindow> FWindow;
    TForm1 *FForm = nullptr;
    const Form1Controls *FControls = nullptr;
    QStringList FReports;
    std::map<char, std::size_t> FNextHand;
    std::int64_t FNow = 1'766'000'000'000;
    std::int64_t FDealtAt = 0;
};

void RecordsTest::initTestCase() {
    // Whatever the test runner hands down, nothing here reaches the real
    // home: the windows' folders all point into the test's own (TestHome.h).
    QVERIFY(qEnvironmentVariable("XDG_DATA_HOME").startsWith(TestHomePath()));
    TApplication::InstallAccessibility();
    QCOMPARE(HandsByBand().size(), 3u);
}

void RecordsTest::init() {
    FReports.clear();
    FNextHand.clear();
    FData = std::make_unique<QTemporaryDir>();
    QVERIFY(FData->isValid());
    TApplication::SetReporter(
        [this](const QString &, const QString &message) { FReports << message; });
    TApplication::SetSkinMessageSink([](const QString &text) { QFAIL(qPrintable(text)); });
}

void RecordsTest::cleanup() {
    CloseForm();
    TApplication::SetReporter({});
    TApplication::SetSkinMessageSink({});
}

void RecordsTest::MakeForm() {
    FWindow = std::make_unique<MadeUpWindow>();
    FForm = FWindow->form.get();
    FControls = &FWindow->controls;
    FForm->SetRecordsFolder(FData->path().toStdString());
    // One clock dates the deals and times the answers.
    FForm->Session().SetEpochClock([this] { return FNow; });
    FForm->Session().SetSteadyClock([this] { return FNow; });
    QVERIFY(FWindow->active);
}

void RecordsTest::CloseForm() {
    FControls = nullptr;
    FForm = nullptr;
    FWindow.reset();
}

void RecordsTest::Deal(char band) {
    const std::vector<QString> &hands = HandsByBand().at(band);
    FWindow->GiveHands({hands[FNextHand[band]++ % hands.size()]});
    FNow += 60'000;
    FDealtAt = FNow;
    QTest::mouseClick(FControls->BitBtn1, Qt::LeftButton);
}

void RecordsTest::Check(const QString &answer) {
    FControls->Edit1->setText(answer);
    QTest::mouseClick(FControls->BitBtn2, Qt::LeftButton);
    FControls->suiMSNPopForm1->ClosePop();
}

void RecordsTest::Play(const QString &round) {
    Deal(round.at(0).toLatin1());
    const zumeko::Round &dealt = Access::Round(*FForm);
    const std::array<int, 4> v = dealt.Values();
    for (qsizetype k = 1; k < round.size(); ++k) {
        const QChar step = round.at(k);
        if (step == 'w') {
            Check(QStringLiteral("%1+%2+%3+%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
        } else if (step == 'p') {
            QTest::mouseClick(FControls->BitBtn3, Qt::LeftButton);
            FControls->suiMSNPopForm1->ClosePop();
        } else if (step == 's') {
            qsizetype end = k + 1;
            while (end < round.size() && (round.at(end).isDigit() || round.at(end) == '.')) {
                ++end;
            }
            const double seconds = round.mid(k + 1, end - k - 1).toDouble();
            FNow = FDealtAt + std::llround(seconds * 1000);
            Check(QString::fromStdString(dealt.Solution().expression));
            k = end - 1;
        }
    }
}

TRecordsWindow *RecordsTest::OpenWindow() {
    FForm->ShowRecords();
    TRecordsWindow *window = Access::RecordsWindow(*FForm);
    if (!window) {
        qFatal("ShowRecords made no statistics window");
    }
    return window;
}

std::vector<zumeko::RoundRecord> RecordsTest::Stored() const {
    zumeko::RecordsDb db(std::filesystem::path(FData->path().toStdString()));
    std::vector<zumeko::RoundRecord> rounds;
    std::vector<zumeko::StoreProblem> problems;
    db.ForEachRound([&](const zumeko::RoundRecord &r) { rounds.push_back(r); }, problems);
    return rounds;
}

void RecordsTest::figuresAfterScriptedRounds_data() {
    QTest::addColumn<QStringList>("rounds");
    // rounds solved unaided best median streak bestStreak skipped, per column
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QString>("times");  // the chart's bars, in seconds
    QTest::addColumn<QString>("bands");  // solved/rounds of each band's bar

    const QString none = "0 0 0 — — 0 0 0";
    QTest::newRow("no rounds") << QStringList() << QStringList({none, none, none, none}) << ""
                               << "0/0 0/0 0/0";
    // A run of three unaided solves broken by an unsolved round; the
    // median of an even count is the mean of the middle two.
    QTest::newRow("streaks and an even median")
        << QStringList({"es2.96", "hs7", "ms4", "ew", "ms5", "hp"})
        << QStringList({"6 4 4 3.0 秒 4.5 秒 0 3 0", "2 1 1 3.0 秒 3.0 秒 0 1 0",
                        "2 2 2 4.0 秒 4.5 秒 2 2 0", "2 1 1 7.0 秒 7.0 秒 0 1 0"})
        << "2.96 7 4 5"
        << "1/2 2/2 1/2";
    // A peek before or after the right answer makes a solve aided, and its
    // time no record; a wrong answer first does not; a round dealt on
    // untried is skipped, which keeps the streak.
    QTest::newRow("help and idle rounds")
        << QStringList({"eps2", "es3p", "ews4.04", "m-"})
        << QStringList(
               {"4 3 1 4.0 秒 4.0 秒 1 1 1", "3 3 1 4.0 秒 4.0 秒 1 1 0", "1 0 0 — — 0 0 1", none})
        << "4.04"
        << "3/3 0/1 0/0";
}

void RecordsTest::figuresAfterScriptedRounds() {
    QFETCH(QStringList, rounds);
    QFETCH(QStringList, figures);
    QFETCH(QString, times);
    QFETCH(QString, bands);
    MakeForm();
    for (const QString &round : rounds) {
        Play(round);
    }
    Deal('e');  // ends the last round of the script
    TRecordsWindow *window = OpenWindow();
    QVERIFY(window->isVisible());
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
    QCOMPARE(window->Caption(), QStringLiteral("成绩"));
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(ColumnText(*window, kColumns[column]), figures.at(column));
    }

    const auto *timesChart = Named<TBarChart>(*window, "SolveTimesChart");
    QStringList bars;
    for (const TBarChart::Bar &bar : timesChart->Bars()) {
        bars << QString::number(bar.value);
    }
    QCOMPARE(bars.join(' '), times);
    const auto *bandsChart = Named<TBarChart>(*window, "BandsChart");
    QStringList bandBars;
    for (const TBarChart::Bar &bar : bandsChart->Bars()) {
        bandBars << QStringLiteral("%1/%2").arg(bar.part).arg(bar.value);
    }
    QCOMPARE(bandBars.join(' '), bands);

    // What a screen reader hears: each figure with its band and its row,
    // and the charts' figures in words.
    QCOMPARE(AccessibleName(Named<QLabel>(*window, "rounds_overall")),
             QStringLiteral("全部 局数：%1").arg(figures.at(0).section(' ', 0, 0)));
    const QString hardBest = Named<QLabel>(*window, "best_hard")->text();
    QCOMPARE(AccessibleName(Named<QLabel>(*window, "best_hard")),
             QStringLiteral("困难 最快用时：") + (hardBest == "—" ? "无" : hardBest));
    QVERIFY(!timesChart->accessibleName().isEmpty());
    for (const TBarChart::Bar &bar : timesChart->Bars()) {
        const std::int64_t tenths = std::llround(bar.value * 10);
        const QString spoken = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        QVERIFY2(timesChart->accessibleDescription().contains(spoken),
                 qPrintable(timesChart->accessibleDescription()));
    }
    QVERIFY2(
        bandsChart->accessibleDescription().contains(QStringLiteral("简单：解出 %1 局，共 %2 局")
                                                         .arg(bandsChart->Bars()[0].part)
                                                         .arg(bandsChart->Bars()[0].value)),
        qPrintable(bandsChart->accessibleDescription()));
}

void RecordsTest::onlyEndedRoundsCountAndShowingRefreshes() {
    MakeForm();
    Play("es3");
    TRecordsWindow *window = OpenWindow();
    QCOMPARE(Named<QLabel>(*window, "rounds_overall")->text(), QStringLiteral("0"));
    Deal('m');             // the solved round ends
    FForm->ShowRecords();  // already open: read again
    QCOMPARE(Named<QLabel>(*window, "solved_overall")->text(), QStringLiteral("1"));
    window->close();
    Deal('h');
    FForm->ShowRecords();  // shown again: read again
    QVERIFY(window->isVisible());
    QCOMPARE(Named<QLabel>(*window, "rounds_overall")->text(), QStringLiteral("2"));
    QCOMPARE(Stored().size(), 2u);
}

void RecordsTest::aDealThatFailsEndsNoRound() {
    MakeForm();
    Play("es3");
    const zumeko::Round before = Access::Round(*FForm);
    // Without pictures the deal stops before the new hand is on the table.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             Access::CardsLib(*FForm).Load(FData->filePath("missing/cards.dll")));
    Deal('m');
    QCOMPARE(FReports.size(), 1);  // the picture's error, nothing about the records
    QVERIFY(Access::Round(*FForm) == before);
    QVERIFY(Stored().empty());
    CloseForm();
    const std::vector<zumeko::RoundRecord> stored = Stored();
    QCOMPARE(stored.size(), 1u);
    QCOMPARE(stored[0].values, before.Values());
    QCOMPARE(stored[0].solveMs, std::optional<std::int64_t>(3000));
}

void RecordsTest::endOfProgramKeepsTheRound_data() {
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("window closed") << true;
    QTest::newRow("window destroyed") << false;
}

void RecordsTest::endOfProgramKeepsTheRound() {
    QFETCH(bool, closeFirst);
    MakeForm();
    Play("hps6.5");
    QVERIFY(Stored().empty());
    if (closeFirst) {
        FForm->close();
    }
    CloseForm();
    const std::vector<zumeko::RoundRecord> stored = Stored();
    QCOMPARE(stored.size(), 1u);  // once, also when closed and then destroyed
    QVERIFY(stored[0].solved);
    QCOMPARE(stored[0].solveMs, std::optional<std::int64_t>(6500));
    QVERIFY(stored[0].peeked);
    QCOMPARE(stored[0].band, std::optional<Band>(Band::Hard));
    QCOMPARE(stored[0].dealtAtMs, FDealtAt);
}

void RecordsTest::clearsOnlyAfterYes_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("roundsAfter");
    QTest::newRow("yes") << true << "0";
    QTest::newRow("no") << false << "2";
}

void RecordsTest::clearsOnlyAfterYes() {
    QFETCH(bool, answer);
    QFETCH(QString, roundsAfter);
    MakeForm();
    Play("es2");
    Play("mw");
    Deal('e');
    TRecordsWindow *window = OpenWindow();
    QCOMPARE(Named<QLabel>(*window, "rounds_overall")->text(), QStringLiteral("2"));
    QStringList asked;
    window->SetConfirm([&](QWidget *parent, const QString &title, const QString &question) {
        asked << title + '|' + question;
        return parent == window && answer;
    });
    QTest::mouseClick(Named<QPushButton>(*window, "ClearButton"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].startsWith(QStringLiteral("清除记录|")));
    QCOMPARE(Named<QLabel>(*window, "rounds_overall")->text(), roundsAfter);
    QCOMPARE(QString::number(Stored().size()), roundsAfter);
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
}

void RecordsTest::storeProblemToldOnceAndGameGoesOn_data() {
    QTest::addColumn<QByteArray>("content");   // of records.txt; "dir": the folder is a file
    QTest::addColumn<QString>("told");         // what the one message says
    QTest::addColumn<QString>("roundsShown");  // after two more rounds
    QTest::addColumn<bool>("fileUntouched");

    QTest::newRow("damaged text store")
        << QByteArray("zumeko-records 1\nnot a round at all\n") << "已损坏"
        << "2" << false;
    QTest::newRow("unreadable text store") << QByteArray("\x01\x02garbage") << "已改名"
                                           << "2" << false;
    QTest::newRow("not a database") << QByteArray("database?") << "不是完好的数据库"
                                    << "2" << false;
    QTest::newRow("folder is a file") << QByteArray("dir") << "不会保存"
                                      << "0" << true;
}

void RecordsTest::storeProblemToldOnceAndGameGoesOn() {
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    QFETCH(QString, roundsShown);
    QFETCH(bool, fileUntouched);
    const bool folderIsAFile = content == "dir";
    const bool database = content == "database?";
    QString target = FData->filePath(folderIsAFile ? "blocked"
                                     : database    ? "records.sqlite3"
                                                   : "records.txt");
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MakeForm();
    if (folderIsAFile) {
        FForm->SetRecordsFolder(target.toStdString());
    }
    Play("es2");
    Play("mw");
    Deal('h');
    // Found while the rounds are written in the background, and told on the
    // window's thread as soon as it is, before anything reads the records.
    QTRY_COMPARE_WITH_TIMEOUT(FReports.size(), 1, 60'000);
    TRecordsWindow *window = OpenWindow();
    window->close();
    OpenWindow();
    Deal('e');
    QCOMPARE(FReports.size(), 1);
    QVERIFY2(FReports[0].contains(told), qPrintable(FReports[0]));
    // The game went on: the last deal is a round in force.
    QVERIFY(Access::Round(*FForm).IsDealt());
    QCOMPARE(Named<QLabel>(*window, "rounds_overall")->text(), roundsShown);
    QFile file(target);
    const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QCOMPARE(now == content, fileUntouched);
    if (!fileUntouched) {
        // The file was kept beside the store, under a name of its own.
        const QStringList kept =
            QDir(FData->path())
                .entryList({database ? "records-damaged-*.sqlite3" : "records-imported-*.txt"},
                           QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile aside(FData->filePath(kept[0]));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
    }
}

void RecordsTest::chartsTakeTheSkinsColours() {
    MakeForm();
    TRecordsWindow *window = OpenWindow();
    const auto *chart = Named<TBarChart>(*window, "SolveTimesChart");
    const auto *skin = Named<TWinSkinForm>(*window, "WinSkinForm1");
    QCOMPARE(skin->SkinData(), FControls->SkinData1);
    QCOMPARE(skin->SkinName(), FControls->WinSkinForm1->SkinName());
    QCOMPARE(chart->palette().color(QPalette::Highlight), SelectionOf("古色古香"));
    // A skin chosen while the window is open reaches it and its charts.
    FControls->N5->trigger();
    const QString chosen = FControls->N5->text();
    QVERIFY(chosen != QStringLiteral("古色古香"));
    QCOMPARE(skin->SkinName(), FControls->WinSkinForm1->SkinName());
    QCOMPARE(chart->palette().color(QPalette::Highlight), SelectionOf(chosen));
    QCOMPARE(Named<TBarChart>(*window, "BandsChart")->palette().color(QPalette::Highlight),
             SelectionOf(chosen));
}

// The question 清除记录 asks comes in a window of the game's own, in the skin the
// statistics window wears: 是 and 否, with 否 for Enter and Esc.
void RecordsTest::clearQuestionWearsTheSkin() {
    MakeForm();
    TRecordsWindow *window = OpenWindow();
    TMessageForm *question = window->ClearQuestion();
    QCOMPARE(question, window->ClearQuestion());
    QCOMPARE(question->Caption(), QStringLiteral("清除记录"));
    QCOMPARE(question->Text(), QStringLiteral("要清除全部成绩记录吗？清除后无法恢复。"));
    QCOMPARE(question->Buttons().size(), 2);
    QCOMPARE(question->Buttons()[0]->text(), QStringLiteral("是"));
    QCOMPARE(question->Buttons()[1]->text(), QStringLiteral("否"));
    QVERIFY(question->Buttons()[1]->isDefault());
    QVERIFY(question->Buttons()[1]->Cancel());
    const auto *skin = Named<TWinSkinForm>(*question, "WinSkinForm1");
    QCOMPARE(skin->SkinData(), FControls->SkinData1);
    question->show();
    QVERIFY(QTest::qWaitForWindowExposed(question));
    QVERIFY(question->TitleBar());
    QCOMPARE(skin->SkinName(), FControls->WinSkinForm1->SkinName());
    FControls->N5->trigger();
    QCOMPARE(skin->SkinName(), FControls->WinSkinForm1->SkinName());
    question->close();
}

// Captions that would run into each other are drawn smaller, until each fits its bar's share
// of the width; captions that fit keep the chart's font.
void RecordsTest::barCaptionsShrinkToFit() {
    TBarChart chart;
    QFont font = chart.font();
    font.setPixelSize(13);
    chart.setFont(font);
    chart.resize(128, 90);
    chart.SetBars({{1, -1, QStringLiteral("Easy")},
                   {2, -1, QStringLiteral("Medium")},
                   {3, -1, QStringLiteral("Hard")}});
    const int room = (chart.width() - 8) / 3;
    const QFontMetrics wide(font);
    QVERIFY(wide.horizontalAdvance(QStringLiteral("Medium")) > room);
    const QFont caption = chart.CaptionFont();
    QVERIFY(caption.pixelSize() < font.pixelSize());
    QVERIFY(QFontMetrics(caption).horizontalAdvance(QStringLiteral("Medium")) <= room);
    chart.SetBars({{1, -1, QStringLiteral("A")}, {2, -1, QStringLiteral("B")}});
    QCOMPARE(chart.CaptionFont().pixelSize(), font.pixelSize());
}

void RecordsTest::barChartDraws_data() {
    QTest::addColumn<QList<TBarChart::Bar>>("bars");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");  // bar, rest (of a bar with a part) or ground

    // 100 x 60: three slots about 31 pixels wide from x = 4, the base line at
    // y = 55, the tallest bar (4) 51 pixels high.
    const QList<TBarChart::Bar> bars = {{2, -1, {}}, {4, 1, {}}, {0, -1, {}}};
    QTest::newRow("a whole bar") << bars << QPoint(19, 52) << "bar";
    QTest::newRow("above a bar half as tall") << bars << QPoint(19, 20) << "ground";
    QTest::newRow("the filled part of a bar") << bars << QPoint(50, 52) << "bar";
    QTest::newRow("the rest of a bar") << bars << QPoint(50, 30) << "rest";
    QTest::newRow("a bar of 0") << bars << QPoint(81, 52) << "ground";
    QTest::newRow("between two bars") << bars << QPoint(36, 52) << "ground";
    QTest::newRow("no bars") << QList<TBarChart::Bar>() << QPoint(50, 52) << "ground";
    QTest::newRow("a huge bar fills the height")
        << QList<TBarChart::Bar>({{1e300, -1, {}}}) << QPoint(50, 6) << "bar";
}

void RecordsTest::barChartDraws() {
    QFETCH(QList<TBarChart::Bar>, bars);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    TBarChart chart;
    chart.resize(100, 60);
    QPalette pal;
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 200));
    pal.setColor(QPalette::Mid, Qt::gray);
    pal.setColor(QPalette::Text, Qt::black);
    chart.setPalette(pal);
    chart.SetBars(bars);
    const QImage image = chart.grab().toImage();
    const QColor seen = image.pixelColor(at * image.devicePixelRatio());
    const std::map<QString, QColor> colours = {
        {"bar", QColor(0, 0, 200)}, {"rest", QColor(178, 178, 238)}, {"ground", Qt::white}};
    const QColor want = colours.at(expected);
    QVERIFY2(std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) +
                     std::abs(seen.blue() - want.blue()) <
                 12,
             qPrintable(seen.name() + " instead of " + want.name()));
}

void RecordsTest::escapeCloses() {
    MakeForm();
    TRecordsWindow *window = OpenWindow();
    // A window of its own, which the player can work in.
    QVERIFY(window->isWindow());
    QVERIFY(QTest::qWaitForWindowActive(window));
    Named<QPushButton>(*window, "ClearButton")->setFocus();
    window->SetConfirm([](QWidget *, const QString &, const QString &) {
        qFatal("Esc must not clear the records");
        return false;
    });
    QTest::keyClick(Named<QPushButton>(*window, "ClearButton"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(FForm->isVisible());
}

void RecordsTest::closedAndOpenedAgainKeepsItsNativeWindow() {
    MakeForm();
    TRecordsWindow *window = OpenWindow();
    const WId native = window->winId();
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    FForm->ShowRecords();
    QVERIFY(window->isVisible());
    QCOMPARE(window->winId(), native);
    Named<QPushButton>(*window, "CloseButton")->click();
    QVERIFY(!window->isVisible());
    FForm->ShowRecords();
    QCOMPARE(window->winId(), native);
}

QTEST_MAIN(RecordsTest)
#include "test_records_window.moc"
