// The results window's layout and texts. The whole result is text a screen
// reader reads: the headline label, then the details in a read-only box.
#include "game/ModeResults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "core/difficulty.h"
#include "game/PlayWords.h"
#include "i18n/ModeTexts.h"
#include "shell/CaptionFace.h"

namespace {

// Each arg call fills the lowest marker left, so the values keep their order: {3, 3, 8, 8} becomes
// "3 3 8 8".
QString ValuesText(const std::array<int, 4> &values) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(values[0])
        .arg(values[1])
        .arg(values[2])
        .arg(values[3]);
}

// Each line ends in a line break, so ShowChallenge can put its next heading straight after the
// list. An empty list gives an empty text and leaves the heading standing alone.
QString HandsText(const std::vector<zumeko::ChallengeHand> &hands) {
    QString text;
    for (const zumeko::ChallengeHand &hand : hands) {
        text += QStringLiteral("  %1  →  %2\n")
                    .arg(ValuesText(hand.values), ExpressionText(hand.solution));
    }
    return text;
}

}  // namespace

TModeResultsWindow::TModeResultsWindow(TSkinData *skinData, QWidget *parent) : TForm(parent) {
    setObjectName(QStringLiteral("ModeResultsWindow"));
    // Closing the results does not count as closing the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Shown again at the end of every challenge and day.
    SetKeepsNativeWindow(true);
    // The controls sit at fixed places within a margin of 8: 8 + 344 leaves 8 of the 360 at the
    // right. The details end at 260, and the buttons run from 268 to 293.
    SetClientSize(360, 300);

    FHeadline = new QLabel(Client());
    FHeadline->setObjectName(QStringLiteral("HeadlineLabel"));
    FHeadline->setGeometry(8, 8, 344, 48);
    FHeadline->setWordWrap(true);
    FHeadline->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FHeadline->setTextInteractionFlags(Qt::TextSelectableByMouse);

    FDetails = new QPlainTextEdit(Client());
    FDetails->setObjectName(QStringLiteral("DetailsText"));
    FDetails->setGeometry(8, 60, 344, 200);
    FDetails->setReadOnly(true);
    // The buddy makes the headline the label of the details for assistive tools.
    FHeadline->setBuddy(FDetails);

    FCopyButton = new TBitBtn(Client());
    FCopyButton->setObjectName(QStringLiteral("CopyButton"));
    FCopyButton->setGeometry(8, 268, 89, 25);
    FCopyButton->setText(tr("复制"));
    FCopyButton->setAutoDefault(false);
    FCloseButton = new TBitBtn(Client());
    FCloseButton->setObjectName(QStringLiteral("CloseButton"));
    FCloseButton->setGeometry(263, 268, 89, 25);
    FCloseButton->setText(tr("关闭"));
    FCloseButton->setAutoDefault(false);
    FCloseButton->SetCancel(true);
    // The window is the context of both connections, so they end with it and the captured pointer
    // is not used afterwards.
    connect(FCopyButton, &QPushButton::clicked, this,
            TApplication::Guarded([this] { CopyLine(); }));
    connect(FCloseButton, &QPushButton::clicked, this, [this] { close(); });
    UseCaptionFace();
    // The skin is bound after every control is made, so that one already loaded reaches them all.
    WinSkinForm1 = new TWinSkinForm(this);
    WinSkinForm1->setObjectName(QStringLiteral("WinSkinForm1"));
    WinSkinForm1->SetDisableTag(99);
    WinSkinForm1->SetSkinControls(TWinSkinForm::SkinControls::fromInt(TWinSkinForm::kAllControls));
    WinSkinForm1->SetSkinData(skinData);
}

TModeResultsWindow::~TModeResultsWindow() = default;

// Fills the window and leaves showing it to the caller. The same window serves challenges and days
// in turn, so this method and ShowDaily each set everything the other may have changed: caption,
// share line, copy button, texts and focus.
void TModeResultsWindow::ShowChallenge(const zumeko::ChallengeResult &result) {
    SetCaption(tr("限时挑战"));
    setAccessibleName(tr("限时挑战的成绩"));
    // With the line empty CopyLine does nothing, so Ctrl+C after a challenge cannot copy the line
    // of a day shown earlier.
    FShareLine.clear();
    FCopyButton->hide();
    FHeadline->setText(tr("得分：%1\n这个设置的最好成绩：%2　名次：%3 / %4")
                           .arg(result.score)
                           .arg(result.standing.best)
                           .arg(result.standing.rank)
                           .arg(result.standing.of));
    // Two hands solved and one missed give a heading, two lines, a second heading and one line. A
    // count of 0 still gets its heading.
    FDetails->setPlainText(
        tr("解出 %1 手：\n").arg(result.solved.size()) + HandsText(result.solved) +
        tr("没解出 %1 手：\n").arg(result.missed.size()) + HandsText(result.missed));
    // The copy button is hidden here, so the focus goes to the close button.
    FCloseButton->setFocus();
}

// The dealt hands and the result's hands run in parallel: entry k of one belongs to entry k of the
// other. As with ShowChallenge, the caller shows the window.
void TModeResultsWindow::ShowDaily(
    const zumeko::CivilDate &date,
    const std::array<zumeko::DealtHand, zumeko::kDailyHandCount> &hands,
    const zumeko::DailyResult &result) {
    SetCaption(tr("每日一题"));
    setAccessibleName(tr("每日一题的成绩"));
    // The three texts go into one arg call, which fills all the markers in a single pass. The line
    // is kept because the headline, ShareLine and CopyLine all use it, so the player shares
    // exactly what the window shows.
    FShareLine = QCoreApplication::translate("Mode", zumeko::kDailyShareText)
                     .arg(QString::fromStdString(zumeko::IsoDate(date)),
                          QString::fromStdString(zumeko::DailyMarks(result)),
                          QString::fromStdString(zumeko::MinutesSeconds(result.solvedMs)));
    FCopyButton->show();
    FHeadline->setText(FShareLine);
    QString details;
    for (int k = 0; k < zumeko::kDailyHandCount; ++k) {
        // An empty optional is a hand not played, true one solved unaided, false one played
        // without that. The test on the optional must come before *hand is read. The solution is
        // worked out again from the dealt values by HintFor, and k + 1 numbers the hands from 1.
        const std::optional<bool> &hand = result.hands[k];
        // A hand not played yet keeps its solution to itself.
        details += !hand ? tr("第 %1 手  %2  还没玩\n").arg(k + 1).arg(ValuesText(hands[k].values))
                         : tr("第 %1 手  %2  %3：%4\n")
                               .arg(k + 1)
                               .arg(ValuesText(hands[k].values),
                                    *hand ? tr("独立解出") : tr("没有独立解出"),
                                    ExpressionText(zumeko::HintFor(hands[k].values).expression));
    }
    FDetails->setPlainText(details);
    FCopyButton->setFocus();
}

void TModeResultsWindow::keyPressEvent(QKeyEvent *event) {
    // Ctrl+C copies the line to share wherever the focus is in the window
    // but in the details, which copy what is selected there and take the key.
    if (event->matches(QKeySequence::Copy)) {
        // Guarded gives back a callable and the last pair of brackets runs it at once, so the key
        // goes through the same wrapper as the copy button.
        TApplication::Guarded([this] { CopyLine(); })();
        // An accepted key does not travel on to a parent widget. That holds after a challenge too,
        // when there is no line to copy.
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

// The copy button and Ctrl+C both end here. An empty line leaves the clipboard as it was instead
// of emptying it.
void TModeResultsWindow::CopyLine() {
    if (!FShareLine.isEmpty()) {
        QGuiApplication::clipboard()->setText(FShareLine);
    }
}
