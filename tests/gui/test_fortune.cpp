// The fortune panel driven through its controls: timing of a draw, restarts,
// speed changes, a hidden panel, and a card picture that cannot be had.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "Form1Access.h"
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

namespace {

constexpr int kSlow = 0, kMedium = 1, kFast = 2;
// Timers may fire a little early and a busy machine makes them late: the
// lower bounds allow the first, the upper bounds are loose for the second.
constexpr int kEarly = 30;
constexpr int kLate = 400;

int CardOfText(const QString &text) {
    const std::string utf8 = text.toStdString();
    const auto found = std::find(zumeko::kFortuneTexts.begin(), zumeko::kFortuneTexts.end(), utf8);
    return found == zumeko::kFortuneTexts.end()
               ? -1
               : static_cast<int>(found - zumeko::kFortuneTexts.begin());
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

    explicit DrawWatch(TForm1 &form) : FForm(form), FControls(form) {
        FSince.start();
        connect(FControls.ListBox1->model(), &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    for (int row = first; row <= last; ++row) {
                        Record(FControls.ListBox1->item(row)->text());
                    }
                });
    }

    void Restart() { FSince.restart(); }
    qint64 Now() const { return FSince.elapsed(); }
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
        FSteps.push_back({FSince.elapsed(), card});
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
    QElapsedTimer FSince;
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
    void eachLineIsAnnouncedAsItComes();

private:
    void PickSpeed(int item);
    bool WaitForCards(const DrawWatch &watch, std::size_t cards, int timeoutMs);
    bool WaitForRemaining(int atMostMs);

    QString FLibraryPath;
    std::unique_ptr<TForm1> FForm;
    std::unique_ptr<Form1Controls> FControls;
    QStringList FErrors;
    std::vector<std::uint32_t> FSeeds;
};

void TestFortune::initTestCase() {
    FLibraryPath = QDir(ZUMEKO_BIN_DIR).filePath("cards.dll");
    QVERIFY2(QFileInfo::exists(FLibraryPath),
             qPrintable("the card library is built beside the program: " + FLibraryPath));
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FErrors << caption + ": " + message;
    });
}

void TestFortune::init() {
    FErrors.clear();
    FSeeds.clear();
    FForm = std::make_unique<TForm1>(QString(ZUMEKO_BIN_DIR));
    FControls = std::make_unique<Form1Controls>(*FForm);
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
}

void TestFortune::PickSpeed(int item) {
    // The way a player does it: a click on the radio button.
    FControls->RadioGroup2->Button(item)->click();
    QCOMPARE(FControls->RadioGroup2->ItemIndex(), item);
}

bool TestFortune::WaitForCards(const DrawWatch &watch, std::size_t cards, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (watch.Steps().size() < cards && waited.elapsed() < timeoutMs) {
        QTest::qWait(5);
    }
    return watch.Steps().size() >= cards;
}

// Polls finely so that the countdown is caught before it runs out.
bool TestFortune::WaitForRemaining(int atMostMs) {
    QElapsedTimer waited;
    waited.start();
    while (FControls->Timer2->RemainingTime() > atMostMs && waited.elapsed() < 5000) {
        QTest::qWait(2);
    }
    return FControls->Timer2->RemainingTime() <= atMostMs;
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

    DrawWatch watch(*FForm);
    QTest::mouseClick(FControls->Button2, Qt::LeftButton);
    QCOMPARE(ListLines(*FControls->ListBox1), QStringList{QString()});
    QVERIFY(WaitForCards(watch, 1, interval + 3000));

    const qint64 first = watch.Steps()[0].ms;
    QVERIFY2(first >= interval - kEarly && first <= interval + kLate,
             qPrintable(QString("first card after %1 ms").arg(first)));
    const int ace = 13 * zumeko::Random(FSeeds.at(0)).Below(4);
    QCOMPARE(watch.Steps()[0].card, ace);
    QCOMPARE(ListLines(*FControls->ListBox1),
             (QStringList{QString(), QString::fromUtf8(zumeko::kFortuneTexts[ace])}));
    QCOMPARE(watch.PictureMismatches(), 0);
}

void TestFortune::fullDrawAtFast() {
    PickSpeed(kFast);
    DrawWatch watch(*FForm);
    FControls->Button2->click();
    QTRY_COMPARE_WITH_TIMEOUT(FControls->ListBox1->count(), 15, 13 * 200 + 5000);
    const qint64 finished = watch.Now();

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
        expected << QString::fromUtf8(zumeko::kFortuneTexts[card]);
    }
    QCOMPARE(ListLines(*FControls->ListBox1), expected);
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Lines().size(), std::size_t(expected.size()));
    QCOMPARE(watch.PictureMismatches(), 0);
    QCOMPARE(watch.ForeignTexts(), 0);

    // The pace: one interval before each card, about 2.6 s in all.
    qint64 previous = 0;
    for (const DrawWatch::Step &step : watch.Steps()) {
        QVERIFY2(step.ms - previous >= 200 - kEarly,
                 qPrintable(QString("a card %1 ms after the one before").arg(step.ms - previous)));
        previous = step.ms;
    }
    QVERIFY2(finished >= 13 * 200 - kEarly && finished <= 13 * 200 + 13 * kLate,
             qPrintable(QString("draw took %1 ms").arg(finished)));

    // The draw is over: no further tick, the king stays.
    QVERIFY(!FControls->Timer2->Enabled());
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Rounds(), 13);
    QTest::qWait(3 * 200);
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
    DrawWatch watch(*FForm);
    FControls->Button2->click();
    QVERIFY(WaitForCards(watch, 3, 3 * 500 + 5000));
    QCOMPARE(FControls->ListBox1->count(), 4);

    // Well into the countdown to the fourth card, start again.
    QVERIFY(WaitForRemaining(250));
    QCOMPARE(watch.Steps().size(), std::size_t(3));
    const int remainingBefore = FControls->Timer2->RemainingTime();
    const qint64 restartedAt = watch.Now();
    QTest::mouseClick(FControls->Button2, Qt::LeftButton);
    QCOMPARE(ListLines(*FControls->ListBox1), QStringList{QString()});
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Rounds(), 0);
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Slot(), 0);
    QVERIFY(FControls->Timer2->Enabled());
    QVERIFY2(FControls->Timer2->RemainingTime() <= remainingBefore,
             "the countdown runs on undisturbed");
    QCOMPARE(FControls->Image5->Picture(),
             TForm1TestAccess::CardsLib(*FForm).Picture(watch.Steps()[2].card + 1));

    // The card that was due comes on the old schedule, and it is an ace.
    QVERIFY(WaitForCards(watch, 4, 5000));
    const DrawWatch::Step next = watch.Steps()[3];
    QVERIFY2(next.ms - restartedAt <= remainingBefore + kLate / 2,
             qPrintable(QString("next card %1 ms after the restart").arg(next.ms - restartedAt)));
    QCOMPARE(next.card % 13, 0);
    QCOMPARE(FControls->ListBox1->count(), 2);

    // From there a whole draw of thirteen; faster, to keep the test short.
    PickSpeed(kFast);
    QTRY_COMPARE_WITH_TIMEOUT(FControls->ListBox1->count(), 15, 12 * 200 + 5000);
    QCOMPARE(watch.Steps().size(), std::size_t(3 + 13));
    for (int round = 0; round < 13; ++round) {
        QCOMPARE(watch.Steps()[3 + round].card % 13, round);
    }
    QTest::qWait(3 * 200);
    QCOMPARE(FControls->ListBox1->count(), 15);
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
    DrawWatch watch(*FForm);
    FControls->Button2->click();
    QVERIFY(WaitForCards(watch, 1, oldInterval + 5000));

    // Part of the way to the second card, change the speed.
    QVERIFY(WaitForRemaining(oldInterval / 2));
    QCOMPARE(watch.Steps().size(), std::size_t(1));
    const int remainingBefore = FControls->Timer2->RemainingTime();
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
    const int remainingAfter = FControls->Timer2->RemainingTime();
    if (restarts) {
        QVERIFY2(remainingAfter > newInterval - 50 && remainingAfter <= newInterval,
                 qPrintable(QString("%1 ms left").arg(remainingAfter)));
    } else {
        QVERIFY(remainingAfter <= remainingBefore);
    }

    QVERIFY(WaitForCards(watch, 2, std::max(oldInterval, newInterval) + 5000));
    const qint64 delay = watch.Steps()[1].ms - changedAt;
    const qint64 due = restarts ? newInterval : remainingBefore;
    QVERIFY2(delay >= due - kEarly && delay <= due + kLate / 2,
             qPrintable(
                 QString("next card %1 ms after the change, due after %2 ms").arg(delay).arg(due)));
    QCOMPARE(watch.Steps()[1].card % 13, 1);
}

void TestFortune::drawGoesOnWhileGamePanelShown() {
    PickSpeed(kFast);
    DrawWatch watch(*FForm);
    FControls->Button2->click();
    QVERIFY(WaitForCards(watch, 1, 5000));
    QTest::mouseClick(FControls->Button1, Qt::LeftButton);
    QVERIFY(FControls->FlatPanel3->isVisible());
    QVERIFY(!FControls->Panel1->isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(watch.Steps().size(), std::size_t(13), 12 * 200 + 5000);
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
    DrawWatch watch(*FForm);
    FControls->Button2->click();
    QVERIFY(WaitForCards(watch, cardsBefore, 5000));
    const QStringList before = ListLines(*FControls->ListBox1);
    const QImage shown = FControls->Image5->Picture();

    // The library goes away under the running draw.
    const QString missing = QDir(QDir::tempPath()).filePath("zumeko-no-such-folder/cards.dll");
    TForm1TestAccess::CardsLib(*FForm).Load(missing);
    QVERIFY(!TForm1TestAccess::CardsLib(*FForm).IsLoaded());

    QTRY_COMPARE_WITH_TIMEOUT(FErrors.size(), 1, 5000);
    QVERIFY2(FErrors[0].startsWith("Zumeko: "), qPrintable(FErrors[0]));
    // The draw has stopped: no text, the round not counted, no more ticks.
    QTest::qWait(4 * 200);
    QCOMPARE(FErrors.size(), 1);
    QCOMPARE(ListLines(*FControls->ListBox1), before);
    QCOMPARE(TForm1TestAccess::Fortune(*FForm).Rounds(), cardsBefore);
    QVERIFY(!FControls->Timer2->Enabled());
    QCOMPARE(FControls->Image5->Picture(), shown);

    // With the library back, "开始游戏" starts a whole new draw.
    QVERIFY(TForm1TestAccess::CardsLib(*FForm).Load(FLibraryPath));
    FControls->Button2->click();
    QTRY_COMPARE_WITH_TIMEOUT(FControls->ListBox1->count(), 15, 13 * 200 + 5000);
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
    DrawWatch watch(*FForm);
    FControls->Button2->click();
    QVERIFY(WaitForCards(watch, 2, 2 * 200 + 5000));
    QCOMPARE(watch.Steps()[0].card, 39);  // the ace of spades
    QCOMPARE(watch.Steps()[1].card, 40);
    QCOMPARE(watch.PictureMismatches(), 0);
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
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

#include "test_fortune.moc"
