// The fortune panel driven through its controls: timing of a draw, restarts,
// speed changes, a hidden panel, and a card picture that cannot be had. The
// draw's timer counts in manual time, so each test steps through the order of
// events at once; one test checks the pace in real time, coarsely.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Form1Access.h"
#include "TestHome.h"
#include "Unit1.h"
#include "components/AccessibleTree.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Image.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "core/fortune.h"
#include "core/random.h"
#include "fortune/FortuneTexts.h"

namespace {

constexpr int kSlow = 0, kMedium = 1, kFast = 2;
// Real timers may fire a little early, and a busy machine makes them late.
constexpr int kEarly = 30;

int CardOfText(const QString &text) {
    for (int card = 0; card < zumeko::kFortuneCards; ++card) {
        if (FortuneText(card) == text)
            return card;
    }
    return -1;
}

QStringList ListLines(const QListWidget &list) {
    QStringList lines;
    for (int row = 0; row < list.count(); ++row) {
        lines << list.item(row)->text();
    }
    return lines;
}

// Records each card text as it lands in the list, when it landed, and
// whether Image5 showed that very card at that moment.
class DrawWatch : public QObject {
public:
    struct Step {
        qint64 ms;
        int card;
    };

    // Times steps by `now`.
    DrawWatch(TForm1 &form, std::function<qint64()> now)
        : FForm(form), FControls(form), FNow(std::move(now)) {
        connect(FControls.ListBox1->model(), &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    for (int row = first; row <= last; ++row) {
                        Record(FControls.ListBox1->item(row)->text());
                    }
                });
    }

    qint64 Now() const { return FNow(); }
    const std::vector<Step> &Steps() const { return FSteps; }
    int PictureMismatches() const { return FPictureMismatches; }
    int ForeignTexts() const { return FForeignTexts; }

private:
    void Record(const QString &text) {
        if (text.isEmpty()) {
            return;
        }
        const int card = CardOfText(text);
        if (card < 0) {
            ++FForeignTexts;
            return;
        }
        FSteps.push_back({FNow(), card});
        try {
            if (FControls.Image5->Picture() !=
                TForm1TestAccess::CardsLib(FForm).Picture(card + 1)) {
                ++FPictureMismatches;
            }
        } catch (const std::exception &) {
            ++FPictureMismatches;
        }
    }

    TForm1 &FForm;
    const Form1Controls FControls;
    std::function<qint64()> FNow;
    std::vector<Step> FSteps;
    int FPictureMismatches = 0;
    int FForeignTexts = 0;
};

}  // namespace

class TestFortune : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spadeKingReadsRight();
    void firstCardComesOneIntervalAfterStart_data();
    void firstCardComesOneIntervalAfterStart();
    void fullDrawAtFast();
    void restartDuringDrawKeepsTheCountdown();
    void speedChangeDuringDraw_data();
    void speedChangeDuringDraw();
    void drawGoesOnWhileGamePanelShown();
    void missingPictureStopsTheDraw_data();
    void missingPictureStopsTheDraw();
    void spoiledOrderMemoDoesNotSteerTheDraw_data();
    void spoiledOrderMemoDoesNotSteerTheDraw();
    void realTimeKeepsThePace();
    void eachLineIsAnnouncedAsItComes();
    void helpLinesTakeTheirTextsSizeOnceShown();

private:
    void PickSpeed(int item);
    DrawWatch Watch() {
        return DrawWatch(*FForm, [this] { return FTime->Now(); });
    }
    // Lets the draw's ticks come until `cards` steps are recorded, for at
    // most `limitMs` of its time.
    bool RunUntilCards(const DrawWatch &watch, std::size_t cards, qint64 limitMs);
    // Lets time pass until at most `ms` remain of the countdown.
    void RunUntilRemaining(int ms);

    QString FLibraryPath;
    std::unique_ptr<TManualTime> FTime;
    std::unique_ptr<TForm1> FForm;
    std::unique_ptr<Form1Controls> FControls;
    QStringList FErrors;
    std::vector<std::uint32_t> FSeeds;
};

// The last card of the draw, the king of spades, says "enemies, maybe", in the words a
// Chinese reader expects: 倒是, not the homophone 道是.
void TestFortune::spadeKingReadsRight() {
    const QString king = FortuneText(zumeko::kFortuneCards - 1);
    QVERIFY2(king.contains(QStringLiteral("仇家倒是可能")), qPrintable(king));
    QVERIFY(!king.contains(QStringLiteral("道是")));
}

void TestFortune::initTestCase() {
    FLibraryPath = QDir(ZUMEKO_BIN_DIR).filePath("cards.dll");
    QVERIFY2(QFileInfo::exists(FLibraryPath),
             qPrintable("the card library is built beside the program: " + FLibraryPath));
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FErrors << caption + ": " + message;
    });
}

void TestFortune::init() {
    ForgetSettings();
    FErrors.clear();
    FSeeds.clear();
    FTime = std::make_unique<TManualTime>();
    FForm = std::make_unique<TForm1>(QString(ZUMEKO_BIN_DIR));
    FControls = std::make_unique<Form1Controls>(*FForm);
    FControls->Timer2->SetTimeSource(FTime.get());
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    // Each tick reads the clock once; a counting clock makes the suits of a
    // draw known and lets the test see which seed each step used.
    FForm->SetClock([this] {
        const std::uint32_t now = 4321000u + 7u * static_cast<std::uint32_t>(FSeeds.size());
        FSeeds.push_back(now);
        return now;
    });
    FForm->show();
    FControls->BitBtn6->click();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    QVERIFY(FControls->Panel1->isVisible());
}

void TestFortune::cleanup() {
    FControls.reset();
    FForm.reset();
    FTime.reset();
}

void TestFortune::PickSpeed(int item) {
    // The way a player does it: a click on the radio button.
    FControls->RadioGroup2->Button(item)->click();
    QCOMPARE(FControls->RadioGroup2->ItemIndex(), item);
}

bool TestFortune::RunUntilCards(const DrawWatch &watch, std::size_t cards, qint64 limitMs) {
    const qint64 until = FTime->Now() + limitMs;
    while (watch.Steps().size() < cards && FTime->Now() < until && FTime->AdvanceToNextTick()) {
    }
    return watch.Steps().size() >= cards;
}

void TestFortune::RunUntilRemaining(int ms) {
    const int remaining = FControls->Timer2->RemainingTime();
    QVERIFY(remaining >= 0);
    FTime->Advance(std::max(0, remaining - ms));
    QCOMPARE(FControls->Timer2->RemainingTime(), std::min(remaining, ms));
}

void TestFortune::firstCardComesOneIntervalAfterStart_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("interval");
    QTest::newRow("slow") << kSlow << 800;
    QTest::newRow("medium, the start setting") << kMedium << 500;
    QTest::newRow("fast") << kFast << 200;
}

void TestFortune::firstCardComesOneIntervalAfterStart() {
    QFETCH(int, item);
    QFETCH(int, interval);
    QCOMPARE(FControls->RadioGroup2->ItemIndex(), kMedium);
    QCOMPARE(FControls->Timer2->Interval(), 500);
    if (item != kMedium) {
        PickSpeed(item);
    }
    // Picked while idle: the speed waits for the start.
    QCOMPARE(FControls->Timer2->Interval(), interval);
    QVERIFY(!FControls->Timer2->Enabled());

    DrawWatch watch = Watch();
    QTest::mouseClick(FControls->Button2, Qt::LeftButton);
    QCOMPARE(ListLines(*FControls->ListBox1), QStringList{QString()});
    FTime->Advance(interval - 1);
    QVERIFY(watch.Steps().empty());
    FTime->Advance(1);
    QCOMPARE(watch.Steps().size(), std::size_t(1));
    QCOMPARE(watch.Steps()[0].ms, qint64(interval));

    const int ace = 13 * zumeko::Random(FSeeds.at(0)).Below(4);
    QCOMPARE(watch.Steps()[0].card, ace);
    QCOMPARE(ListLines(*FControls->ListBox1), (QStringList{QString(), FortuneText(ace)}));
    QCOMPARE(watch.PictureMismatches(), 0);
}

void TestFortune::fullDrawAtFast() {
    PickSpeed(kFast);
    DrawWatch watch = Watch();
    FControls->Button2->click();
    QVERIFY(RunUntilCards(watch, 13, 13 * 200));
    QCOMPARE(FControls->ListBox1->count(), 15);

    // The steps: ace to king, each suit the one the generator gave for the
    // seed its tick read, each picture the card of the text just added.
    QCOMPARE(FSeeds.size(), std::size_t(13));
    QCOMPARE(watch.Steps().size(), std::size_t(13));
    QStringList expected{QString()};
    for (int round = 0; round < 13; ++round) {
        const int card = 13 * zumeko::Random(FSeeds[round]).Below(4) + round;
        QCOMPARE(watch.Steps()[round].card, card);
        if (round == 12) {
            expected << QString();
        }
        expected << FortuneText(card);
    }
    QCOMPARE(ListLines(*FControls->ListBox1), expected);
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Lines().size(), std::size_t(expected.size()));
    QCOMPARE(watch.PictureMismatches(), 0);
    QCOMPARE(watch.ForeignTexts(), 0);

    // The pace: one interval before each card, 2.6 s in all.
    qint64 previous = 0;
    for (const DrawWatch::Step &step : watch.Steps()) {
        QCOMPARE(step.ms - previous, qint64(200));
        previous = step.ms;
    }

    // The draw is over: no further tick, the king stays.
    QVERIFY(!FControls->Timer2->Enabled());
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Rounds(), 13);
    FTime->Advance(3 * 200);
    QCOMPARE(FControls->ListBox1->count(), 15);
    QCOMPARE(FSeeds.size(), std::size_t(13));
    QCOMPARE(FControls->Image5->Picture(),
             TForm1TestAccess::CardsLib(*FForm).Picture(watch.Steps().back().card + 1));
    // A screen reader names the king on show, not the card back of the start.
    const QString suits[] = {"梅花", "方块", "红桃", "黑桃"};
    const QString name =
        QAccessible::queryAccessibleInterface(FControls->Image5)->text(QAccessible::Name);
    QCOMPARE(name, "抽出的牌：" + suits[watch.Steps().back().card / 13] + " K");
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));

    // A new draw starts with a fresh list.
    FControls->Button2->click();
    QCOMPARE(ListLines(*FControls->ListBox1), QStringList{QString()});
    QVERIFY(FControls->Timer2->Enabled());
}

void TestFortune::restartDuringDrawKeepsTheCountdown() {
    DrawWatch watch = Watch();
    FControls->Button2->click();
    QVERIFY(RunUntilCards(watch, 3, 3 * 500));
    QCOMPARE(FControls->ListBox1->count(), 4);

    // Well into the countdown to the fourth card, start again.
    RunUntilRemaining(250);
    QCOMPARE(watch.Steps().size(), std::size_t(3));
    const qint64 restartedAt = watch.Now();
    QTest::mouseClick(FControls->Button2, Qt::LeftButton);
    QCOMPARE(ListLines(*FControls->ListBox1), QStringList{QString()});
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Rounds(), 0);
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Slot(), 0);
    QVERIFY(FControls->Timer2->Enabled());
    QCOMPARE(FControls->Timer2->RemainingTime(), 250);  // the countdown runs on undisturbed
    QCOMPARE(FControls->Image5->Picture(),
             TForm1TestAccess::CardsLib(*FForm).Picture(watch.Steps()[2].card + 1));

    // The card that was due comes on the old schedule, and it is an ace.
    QVERIFY(RunUntilCards(watch, 4, 500));
    const DrawWatch::Step next = watch.Steps()[3];
    QCOMPARE(next.ms - restartedAt, qint64(250));
    QCOMPARE(next.card % 13, 0);
    QCOMPARE(FControls->ListBox1->count(), 2);

    // From there a whole draw of thirteen, at another speed.
    PickSpeed(kFast);
    QVERIFY(RunUntilCards(watch, 3 + 13, 12 * 200));
    QCOMPARE(FControls->ListBox1->count(), 15);
    for (int round = 0; round < 13; ++round) {
        QCOMPARE(watch.Steps()[3 + round].card % 13, round);
    }
    FTime->Advance(3 * 200);
    QCOMPARE(FControls->ListBox1->count(), 15);
    QCOMPARE(watch.Steps().size(), std::size_t(3 + 13));
    QCOMPARE(watch.PictureMismatches(), 0);
}

void TestFortune::speedChangeDuringDraw_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("restarts");
    QTest::newRow("slow to fast") << kSlow << kFast << true;
    QTest::newRow("fast to slow") << kFast << kSlow << true;
    QTest::newRow("medium to medium") << kMedium << kMedium << false;
}

void TestFortune::speedChangeDuringDraw() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, restarts);
    const int oldInterval = *zumeko::FortuneIntervalMs(from);
    const int newInterval = *zumeko::FortuneIntervalMs(to);
    if (from != kMedium) {
        PickSpeed(from);
    }
    DrawWatch watch = Watch();
    FControls->Button2->click();
    QVERIFY(RunUntilCards(watch, 1, oldInterval));

    // Part of the way to the second card, change the speed.
    RunUntilRemaining(oldInterval / 2);
    QCOMPARE(watch.Steps().size(), std::size_t(1));
    const qint64 changedAt = watch.Now();
    if (to != from) {
        PickSpeed(to);
    } else {
        // Choosing the chosen item again sends no click; the handler itself
        // must leave an unchanged interval alone.
        FForm->RadioGroup2Click(FControls->RadioGroup2);
    }
    QCOMPARE(FControls->Timer2->Interval(), newInterval);
    QVERIFY(FControls->Timer2->Enabled());
    const int due = restarts ? newInterval : oldInterval / 2;
    QCOMPARE(FControls->Timer2->RemainingTime(), due);

    QVERIFY(RunUntilCards(watch, 2, std::max(oldInterval, newInterval)));
    QCOMPARE(watch.Steps()[1].ms - changedAt, qint64(due));
    QCOMPARE(watch.Steps()[1].card % 13, 1);
}

void TestFortune::drawGoesOnWhileGamePanelShown() {
    PickSpeed(kFast);
    DrawWatch watch = Watch();
    FControls->Button2->click();
    QVERIFY(RunUntilCards(watch, 1, 200));
    QTest::mouseClick(FControls->Button1, Qt::LeftButton);
    QVERIFY(FControls->FlatPanel3->isVisible());
    QVERIFY(!FControls->Panel1->isVisible());

    QVERIFY(RunUntilCards(watch, 13, 12 * 200));
    QVERIFY(!FControls->Panel1->isVisible());
    QCOMPARE(FControls->ListBox1->count(), 15);

    QTest::mouseClick(FControls->BitBtn6, Qt::LeftButton);
    QVERIFY(FControls->Panel1->isVisible());
    QCOMPARE(FControls->ListBox1->count(), 15);
    QCOMPARE(FControls->Image5->Picture(),
             TForm1TestAccess::CardsLib(*FForm).Picture(watch.Steps().back().card + 1));
    QCOMPARE(watch.PictureMismatches(), 0);
}

void TestFortune::missingPictureStopsTheDraw_data() {
    QTest::addColumn<int>("cardsBefore");
    QTest::newRow("at the first card") << 0;
    QTest::newRow("after three cards") << 3;
}

void TestFortune::missingPictureStopsTheDraw() {
    QFETCH(int, cardsBefore);
    PickSpeed(kFast);
    DrawWatch watch = Watch();
    FControls->Button2->click();
    QVERIFY(RunUntilCards(watch, cardsBefore, cardsBefore * 200));
    const QStringList before = ListLines(*FControls->ListBox1);
    const QImage shown = FControls->Image5->Picture();

    // The library goes away under the running draw.
    const QString missing = QDir(QDir::tempPath()).filePath("zumeko-no-such-folder/cards.dll");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, TForm1TestAccess::CardsLib(*FForm).Load(missing));
    QVERIFY(!TForm1TestAccess::CardsLib(*FForm).IsLoaded());

    FTime->Advance(200);
    QCOMPARE(FErrors.size(), 1);
    QVERIFY2(FErrors[0].startsWith("Zumeko: "), qPrintable(FErrors[0]));
    // The draw has stopped: no text, the round not counted, no more ticks.
    QVERIFY(!FControls->Timer2->Enabled());
    QVERIFY(!FTime->AdvanceToNextTick());
    QCOMPARE(FErrors.size(), 1);
    QCOMPARE(ListLines(*FControls->ListBox1), before);
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Rounds(), cardsBefore);
    QCOMPARE(FControls->Image5->Picture(), shown);

    // With the library back, "开始游戏" starts a whole new draw.
    TForm1TestAccess::CardsLib(*FForm).Load(FLibraryPath);
    FControls->Button2->click();
    QVERIFY(RunUntilCards(watch, cardsBefore + 13, 13 * 200));
    QCOMPARE(FControls->ListBox1->count(), 15);
    QCOMPARE(FErrors.size(), 1);
    QCOMPARE(watch.PictureMismatches(), 0);
}

void TestFortune::spoiledOrderMemoDoesNotSteerTheDraw_data() {
    QTest::addColumn<QString>("memo");
    QTest::newRow("too few lines") << "0\n13\n26";
    QTest::newRow("not numbers") << "x\nx\nx\nx";
    QTest::newRow("beyond the deck") << "52\n52\n52\n52";
}

// The memo only shows the draw order; whatever its lines say, the draw goes
// by the order itself.
void TestFortune::spoiledOrderMemoDoesNotSteerTheDraw() {
    QFETCH(QString, memo);
    FControls->Memo1->setPlainText(memo);
    // A clock whose every tick draws spades, the last line of each round's four.
    std::uint32_t spades = 0;
    while (zumeko::Random(spades).Below(4) != 3) {
        ++spades;
    }
    FForm->SetClock([spades] { return spades; });
    PickSpeed(kFast);
    const DrawWatch watch = Watch();
    FControls->Button2->click();
    QVERIFY(RunUntilCards(watch, 2, 2 * 200));
    QCOMPARE(watch.Steps()[0].card, 39);  // the ace of spades
    QCOMPARE(watch.Steps()[1].card, 40);
    QCOMPARE(watch.PictureMismatches(), 0);
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
}

// The same draw on the real clock: the cards come in order, never sooner
// than their interval, and well within a generous bound.
void TestFortune::realTimeKeepsThePace() {
    // Started first, so that every countdown starts after it.
    QElapsedTimer since;
    since.start();
    FControls->Timer2->SetTimeSource(nullptr);
    PickSpeed(kFast);
    DrawWatch watch(*FForm, [&since] { return since.elapsed(); });
    FControls->Button2->click();
    // Only a draw that stops fails this bound, however busy the machine.
    QTRY_VERIFY_WITH_TIMEOUT(watch.Steps().size() >= 3, 60000);
    qint64 previous = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(watch.Steps()[i].card % 13, int(i));
        QVERIFY2(
            watch.Steps()[i].ms - previous >= 200 - kEarly,
            qPrintable(QString("card %1 after %2 ms").arg(i).arg(watch.Steps()[i].ms - previous)));
        previous = watch.Steps()[i].ms;
    }
}

// Screen readers hear each line of a draw as it appears: an insertion into
// the list's text (its lines, each ended by a line break) at the place the
// line takes, and nothing for the empty line before the king.
void TestFortune::eachLineIsAnnouncedAsItComes() {
    std::vector<std::pair<int, QString>> heard;
    const AnnouncementSink previous =
        SetAnnouncementSink([&](QWidget *widget, int position, const QString &line) {
            QCOMPARE(widget, FControls->ListBox1);
            heard.emplace_back(position, line);
        });
    FControls->Button2->click();
    FControls->Timer2->SetEnabled(false);
    std::vector<std::size_t> heardAfterStep;
    for (int step = 0; step < 13; ++step) {
        FForm->Timer2Timer(FControls->Timer2);
        FControls->Timer2->SetEnabled(false);
        heardAfterStep.push_back(heard.size());
    }
    SetAnnouncementSink(previous);
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));

    const QStringList lines = ListLines(*FControls->ListBox1);
    QCOMPARE(lines.size(), 15);
    int position = 0;
    std::vector<std::pair<int, QString>> expected;
    for (const QString &line : lines) {
        if (!line.isEmpty()) {
            expected.emplace_back(position, line + '\n');
        }
        position += int(line.size()) + 1;
    }
    QCOMPARE(expected.size(), std::size_t(13));
    QCOMPARE(heard.size(), std::size_t(13));
    // What a screen reader then reads from the list agrees with what it heard.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(FControls->ListBox1);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 15);
    QCOMPARE(list->child(11)->text(QAccessible::Name), lines[11]);
    QCOMPARE(list->child(11)->role(), QAccessible::ListItem);
    QCOMPARE(list->indexOfChild(list->child(11)), 11);
    QCOMPARE(list->child(11)->parent(), list);
    QAccessibleTextInterface *text = list->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), position);
    for (const auto &[at, line] : heard) {
        QCOMPARE(text->text(at, at + int(line.size())), line);
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(heard[i].second, expected[i].second);
        QCOMPARE(heard[i].first, expected[i].first);
        QCOMPARE(heardAfterStep[i], i + 1);  // at its own step, not later
    }
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    TestFortune test;
    return QTest::qExec(&test, argc, argv);
}

// The help beside the drawn card is sized when the panel first opens, as the
// game's rules are at start: a line on its own as wide as its text, a
// wrapping one tall enough for all of it. Texts longer than the places the
// lines start with (a translation's) show that the sizing happens.
void TestFortune::helpLinesTakeTheirTextsSizeOnceShown() {
    TForm1 form{QString(ZUMEKO_BIN_DIR)};
    const Form1Controls c(form);
    const QStringList names{"Label11", "Label12", "Label13", "Label14"};
    for (const QString &name : names) {
        auto *label = form.findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        label->setText(label->text().repeated(2));
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    c.BitBtn6->click();
    QVERIFY(c.Panel1->isVisible());
    for (const QString &name : names) {
        auto *label = form.findChild<QLabel *>(name);
        if (label->wordWrap()) {
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(name));
            QVERIFY2(label->height() > 13, qPrintable(name));
        } else {
            QCOMPARE(label->size(), label->sizeHint());
        }
    }
}

#include "test_fortune.moc"
