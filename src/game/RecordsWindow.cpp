// The statistics window's layout and figures. Every figure is a label of its
// own whose accessible name says what it is, and each chart carries its
// figures as an accessible description, so a screen reader misses nothing
// the picture shows.
#include "game/RecordsWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>

#include "components/Application.h"
#include "components/BarChart.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/MessageForm.h"
#include "components/skin/SkinBrush.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "shell/CaptionFace.h"

namespace {

// The order is shared with RowName and with the values in ShowFigures, so a new row must go to the
// same place in all three. The keys make up object names such as "best_easy" and are not
// translated, which keeps those names the same in every language.
constexpr const char *kRowKeys[TRecordsWindow::kRows] = {
    "rounds", "solved", "unaided", "best", "median", "streak", "bestStreak", "skipped"};
// Column 0 is the total and band b stands in column b + 1, here as in ColumnName.
constexpr const char *kColumnKeys[TRecordsWindow::kColumns] = {"overall", "easy", "medium", "hard"};

// The macro just marks the names for translation. The lookup happens in tr at each call, so the
// static table holds no text of a particular language.
QString RowName(int row) {
    static const char *const names[TRecordsWindow::kRows] = {
        QT_TRANSLATE_NOOP("TRecordsWindow", "局数"),
        QT_TRANSLATE_NOOP("TRecordsWindow", "解出"),
        QT_TRANSLATE_NOOP("TRecordsWindow", "独立解出"),
        QT_TRANSLATE_NOOP("TRecordsWindow", "最快用时"),
        QT_TRANSLATE_NOOP("TRecordsWindow", "中位用时"),
        QT_TRANSLATE_NOOP("TRecordsWindow", "当前连胜"),
        QT_TRANSLATE_NOOP("TRecordsWindow", "最佳连胜"),
        QT_TRANSLATE_NOOP("TRecordsWindow", "跳过")};
    return TRecordsWindow::tr(names[row]);
}

QString ColumnName(int column) {
    static const char *const names[TRecordsWindow::kColumns] = {
        QT_TRANSLATE_NOOP("TRecordsWindow", "全部"), QT_TRANSLATE_NOOP("TRecordsWindow", "简单"),
        QT_TRANSLATE_NOOP("TRecordsWindow", "中等"), QT_TRANSLATE_NOOP("TRecordsWindow", "困难")};
    return TRecordsWindow::tr(names[column]);
}

// Seconds with one decimal, rounded to the nearest tenth.
QString Seconds(std::int64_t ms) {
    // Adding half a tenth before the whole division rounds: 1249 ms gives 12 tenths, "1.2", and
    // 1250 ms gives 13, "1.3". The time must not be negative, or the remainder would bring a sign
    // of its own.
    const std::int64_t tenths = (ms + 50) / 100;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QLabel *MakeLabel(QWidget *parent, const QString &name, QRect geometry, const QString &text,
                  Qt::Alignment alignment) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Callers pass the horizontal alignment alone; the vertical centring is added here.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

TBitBtn *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &text) {
    auto *button = new TBitBtn(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setText(text);
    button->setAutoDefault(false);
    return button;
}

// The question ClearClick asks when no FConfirm is set. True means that the records may go.
bool AskWithABox(TRecordsWindow *parent) {
    // Nobody could answer a box on a platform without a screen; the
    // records stay.
    if (TApplication::Headless(QGuiApplication::platformName())) {
        return false;
    }
    TMessageForm *box = parent->ClearQuestion();
    box->CenterOver(parent);
    // 0 is the place of 是 in the list ClearQuestion gives to SetButtons, so changing the order of
    // the buttons there would turn the answer round. Any other result keeps the records.
    return box->Ask() == 0;
}

// A set of rules in a few words: "JQK 11-13，30点，不用^".
QString RulesText(const zumeko::Rules &rules) {
    return TRecordsWindow::tr("%1，%2点，%3")
        .arg(rules.faces == zumeko::FaceValues::Ten ? QStringLiteral("JQK 10")
                                                    : QStringLiteral("JQK 11-13"))
        .arg(rules.target)
        .arg(rules.power ? TRecordsWindow::tr("可用^") : TRecordsWindow::tr("不用^"));
}

}  // namespace

// Makes the controls, then binds the skin, then shows an empty summary. The loader is just stored
// here and first asked when the window is shown, through showEvent and Refresh.
TRecordsWindow::TRecordsWindow(Loader load, Clearer clear, TSkinData *skinData, QWidget *parent)
    : TForm(parent), FLoad(std::move(load)), FClear(std::move(clear)) {
    setObjectName(QStringLiteral("RecordsWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // Opened again and again.
    SetKeepsNativeWindow(true);
    SetCaption(tr("成绩"));
    setAccessibleName(tr("成绩"));
    SetClientSize(kClientWidth, kClientHeight);

    FFigures = new TFlatPanel(Client());
    FFigures->setObjectName(QStringLiteral("FiguresPanel"));
    FFigures->setGeometry(8, 8, 440, 196);
    // The last column starts at 10 + 120 + 3 * 75 = 355 and ends at 430, inside the panel's 440.
    // Wider cells or another column need a wider panel.
    constexpr int kHeaderWidth = 120, kCellWidth = 75, kLine = 20, kTop = 8;
    for (int column = 0; column < kColumns; ++column) {
        MakeLabel(FFigures, QStringLiteral("header_%1").arg(QLatin1String(kColumnKeys[column])),
                  QRect(10 + kHeaderWidth + column * kCellWidth, kTop, kCellWidth, kLine),
                  ColumnName(column), Qt::AlignRight);
    }
    for (int row = 0; row < kRows; ++row) {
        const int y = kTop + (row + 1) * kLine;
        MakeLabel(FFigures, QStringLiteral("header_%1").arg(QLatin1String(kRowKeys[row])),
                  QRect(10, y, kHeaderWidth, kLine), RowName(row), Qt::AlignLeft);
        for (int column = 0; column < kColumns; ++column) {
            // The value labels are kept because ShowFigures fills them again and again; the
            // headings stay as made.
            FCells[row][column] =
                MakeLabel(FFigures,
                          QStringLiteral("%1_%2").arg(QLatin1String(kRowKeys[row]),
                                                      QLatin1String(kColumnKeys[column])),
                          QRect(10 + kHeaderWidth + column * kCellWidth, y, kCellWidth, kLine),
                          QString(), Qt::AlignRight);
        }
    }

    FNote = new QLabel(tr("独立解出：不偷看答案、不用提示而解出，用时和连胜只算这些局；"
                          "跳过：发牌后什么也没试。"),
                       Client());
    FNote->setObjectName(QStringLiteral("NoteLabel"));
    FNote->setGeometry(8, 208, 440, 30);
    FNote->setWordWrap(true);
    FNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    FTimesCaption =
        MakeLabel(Client(), QStringLiteral("TimesCaption"), QRect(8, 240, 300, 16),
                  tr("最近 %1 次独立解出用时（秒）").arg(zumeko::kRecentSolveTimes), Qt::AlignLeft);
    FTimes = new TBarChart(Client());
    FTimes->setObjectName(QStringLiteral("SolveTimesChart"));
    FTimes->setGeometry(8, 258, 300, 112);
    FTimes->setAccessibleName(FTimesCaption->text());
    // ShowCharts reads this text back for the chart's accessible description, so sight and speech
    // agree when there are no solves.
    FTimes->SetEmptyText(tr("还没有解出的局"));
    FTimesCaption->setBuddy(FTimes);

    FBandsCaption = MakeLabel(Client(), QStringLiteral("BandsCaption"), QRect(318, 240, 130, 16),
                              tr("各难度：解出 / 局数"), Qt::AlignLeft);
    FBands = new TBarChart(Client());
    FBands->setObjectName(QStringLiteral("BandsChart"));
    FBands->setGeometry(318, 258, 130, 112);
    FBands->setAccessibleName(tr("各难度的解出局数"));
    FBands->SetEmptyText(tr("还没有记录"));

    FClearButton = MakeButton(Client(), "ClearButton", QRect(8, 380, 89, 25), tr("清除记录"));
    FCloseButton = MakeButton(Client(), "CloseButton", QRect(359, 380, 89, 25), tr("关闭"));
    FCloseButton->SetCancel(true);
    FRulesChoice = new QComboBox(Client());
    FRulesChoice->setObjectName(QStringLiteral("RulesChoice"));
    FRulesChoice->setGeometry(kChoiceLeft, kChoiceTop, kChoiceWidth, kChoiceHeight);
    FRulesChoice->setAccessibleName(tr("显示哪种规则的成绩"));
    FRulesChoice->hide();
    // The activated signal comes from the player's choice and not from setCurrentIndex, so
    // FillRulesChoice can rebuild the list without setting off ShowChosenRules.
    connect(FRulesChoice, &QComboBox::activated, this,
            TApplication::Guarded([this](int) { ShowChosenRules(); }));
    connect(FClearButton, &QPushButton::clicked, this,
            TApplication::Guarded([this] { ClearClick(); }));
    connect(FCloseButton, &QPushButton::clicked, this, [this] { close(); });
    MakeModeView();
    // MakeModeView must have run, as it makes FModeChoice. The three calls form one chain, clear,
    // mode, rules, close, which follows the places on the screen and not the order in which the
    // controls were made.
    setTabOrder(FClearButton, FModeChoice);
    setTabOrder(FModeChoice, FRulesChoice);
    setTabOrder(FRulesChoice, FCloseButton);
    // Enter or Space right after opening must not start clearing.
    FCloseButton->setFocus();

    // Bound last, so that a skin already loaded reaches every control.
    // Its title bar draws the caption in the game's face.
    UseCaptionFace();
    WinSkinForm1 = new TWinSkinForm(this);
    WinSkinForm1->setObjectName(QStringLiteral("WinSkinForm1"));
    WinSkinForm1->SetDisableTag(99);
    WinSkinForm1->SetSkinControls(TWinSkinForm::SkinControls::fromInt(TWinSkinForm::kAllControls));
    WinSkinForm1->SetSkinData(skinData);
    // The skin data may be null. A skin loaded later reaches the charts through this signal; one
    // loaded already is covered by the call to DressCharts below.
    if (skinData) {
        connect(skinData, &TSkinData::SkinLoaded, this, &TRecordsWindow::DressCharts);
    }
    DressCharts();
    // Until the first Refresh the counts read 0 and the times a dash.
    ShowSummary();
}

TRecordsWindow::~TRecordsWindow() = default;

void TRecordsWindow::showEvent(QShowEvent *event) {
    // A spontaneous event comes from the window system, as when a minimised window returns; the
    // figures are read just when the program shows the window.
    if (!event->spontaneous()) {
        TApplication::Guarded([this] { Refresh(); })();
    }
    TForm::showEvent(event);
}

// The order matters. FillModeChoice finds out whether other modes were played, which
// ShowChosenMode needs, and FillRulesChoice builds the list ShowChosenRules reads from.
// ShowChosenMode comes last because it hides the rules' choice again outside the classic view and
// places both choices.
void TRecordsWindow::Refresh() {
    FillModeChoice();
    FillRulesChoice();
    ShowChosenRules();
    ShowChosenMode();
}

// Nothing is read here; the sources take effect at the next Refresh. Without loadRules the rules'
// choice stays hidden and the figures come from FLoad.
void TRecordsWindow::SetRulesSources(RulesLoader loadRules, RuleSetsLoader loadSets) {
    FLoadRules = std::move(loadRules);
    FLoadSets = std::move(loadSets);
}

void TRecordsWindow::SetRulesInForce(const zumeko::Rules &rules) {
    // The same rules again leave the player's choice in the list as it is.
    if (rules == FRulesInForce) {
        return;
    }
    FRulesInForce = rules;
    // The new rules in force are the ones shown.
    FChoices.clear();
    // A hidden window needs nothing now, since showEvent refreshes it.
    if (isVisible()) {
        Refresh();
    }
}

// An empty result stands for the rounds of all rules together, not for a failure.
std::optional<zumeko::Rules> TRecordsWindow::RulesShown() const {
    if (!FLoadRules) {
        return std::nullopt;  // every round, as the figures come
    }
    const int item = FRulesChoice->currentIndex();
    // The item's index is also the index into FChoices. When it points at nothing, as with an
    // empty list, the rules in force are shown.
    return item >= 0 && std::size_t(item) < FChoices.size() ? FChoices[std::size_t(item)]
                                                            : std::optional(FRulesInForce);
}

void TRecordsWindow::FillRulesChoice() {
    if (!FLoadRules) {
        return;
    }
    // Must be read before FChoices and the combo box are rebuilt, since it depends on both.
    const std::optional<zumeko::Rules> shown = RulesShown();
    // Place 0 is the rules in force and place 1, empty, all rules; the items added below must keep
    // this order.
    FChoices = {FRulesInForce, std::nullopt};
    for (const zumeko::Rules &rules : FLoadSets ? FLoadSets() : std::vector<zumeko::Rules>()) {
        // Leaves out what the list already has: with A in force and the sets A and B, the choices
        // are A, all, B.
        if (std::find(FChoices.begin(), FChoices.end(), std::optional(rules)) == FChoices.end()) {
            FChoices.push_back(rules);
        }
    }
    FRulesChoice->clear();
    FRulesChoice->addItem(tr("本规则：%1").arg(RulesText(FRulesInForce)));
    FRulesChoice->addItem(tr("全部规则"));
    // From place 2 on each entry holds a set of rules, so it can be read without a test.
    for (std::size_t k = 2; k < FChoices.size(); ++k) {
        FRulesChoice->addItem(RulesText(*FChoices[k]));
    }
    // The player's choice is found again by value, because its place may have moved. If it is
    // gone, the rules in force are chosen.
    const auto again = std::find(FChoices.begin(), FChoices.end(), shown);
    FRulesChoice->setCurrentIndex(again == FChoices.end() ? 0 : int(again - FChoices.begin()));
    FRulesChoice->setVisible(RulesOffered());
}

bool TRecordsWindow::RulesOffered() const {
    // Nothing to tell or to choose: the default rules and no other rounds.
    return FLoadRules && (FChoices.size() > 2 || !FRulesInForce.IsDefault());
}

void TRecordsWindow::ShowChosenRules() {
    // The figures kept up to date by the store: nothing is read again.
    const std::optional<zumeko::Rules> shown = RulesShown();
    // Without a set of rules the general loader is asked, and if that is not set either there is
    // no summary.
    std::optional<zumeko::RecordSummary> summary =
        shown ? FLoadRules(*shown) : (FLoad ? FLoad() : std::nullopt);
    // No summary becomes an empty one, so that figures shown before do not stay.
    FSummary = summary ? std::move(*summary) : zumeko::RecordSummary{};
    ShowSummary();
}

// Shows what FSummary holds without loading anything. The total fills column 0 and bands 0 to 2
// fill columns 1 to 3.
void TRecordsWindow::ShowSummary() {
    ShowFigures(0, FSummary.overall);
    for (int band = 0; band < 3; ++band) {
        ShowFigures(band + 1, FSummary.bands[band]);
    }
    ShowCharts();
}

// A count of 0 reads "0", while a time that does not exist gives an empty text. That one is shown
// as a dash and spoken as 无. A best time of 12340 ms reads "12.3 秒".
void TRecordsWindow::ShowFigures(int column, const zumeko::RecordFigures &figures) {
    const auto count = [](std::size_t n) { return QString::number(n); };
    const auto time = [](const std::optional<std::int64_t> &ms) {
        return ms ? tr("%1 秒").arg(Seconds(*ms)) : QString();
    };
    // The same order as kRowKeys and RowName; a value out of place would stand beside the wrong
    // heading.
    const QString values[kRows] = {count(figures.rounds),     count(figures.solved),
                                   count(figures.unaided),    time(figures.bestMs),
                                   time(figures.medianMs),    count(figures.streak),
                                   count(figures.bestStreak), count(figures.skipped)};
    for (int row = 0; row < kRows; ++row) {
        QLabel *cell = FCells[row][column];
        const QString &value = values[row];
        cell->setText(value.isEmpty() ? QStringLiteral("—") : value);
        cell->setAccessibleName(
            tr("%1 %2：%3")
                .arg(ColumnName(column), RowName(row), value.isEmpty() ? tr("无") : value));
    }
}

void TRecordsWindow::ShowCharts() {
    QList<TBarChart::Bar> times;
    QStringList spoken;
    std::int64_t slowest = 0;
    // The times are used in the order they come, and the description calls them earliest to
    // latest, so recentSolveMs has to be oldest first.
    for (const std::int64_t ms : FSummary.recentSolveMs) {
        times.append({double(ms) / 1000.0, -1, QString()});
        spoken << Seconds(ms);
        slowest = std::max(slowest, ms);
    }
    FTimes->SetBars(times);
    FTimes->SetScaleText(times.isEmpty() ? QString() : tr("最长 %1 秒").arg(Seconds(slowest)));
    FTimes->setAccessibleDescription(
        times.isEmpty()
            ? FTimes->EmptyText()
            : tr("%1 次，从早到晚，单位秒：%2。").arg(times.size()).arg(spoken.join(tr("、"))));

    QList<TBarChart::Bar> bands;
    QStringList bandsSpoken;
    std::size_t most = 0;
    for (int band = 0; band < 3; ++band) {
        const zumeko::RecordFigures &figures = FSummary.bands[band];
        bands.append({double(figures.rounds), double(figures.solved), ColumnName(band + 1)});
        bandsSpoken << tr("%1：解出 %2 局，共 %3 局")
                           .arg(ColumnName(band + 1))
                           .arg(figures.solved)
                           .arg(figures.rounds);
        // The scale follows the rounds played, not those solved: bands of 5, 9 and 2 rounds give
        // "最多 9 局". With no rounds at all it stays empty.
        most = std::max(most, figures.rounds);
    }
    FBands->SetBars(bands);
    FBands->SetScaleText(most == 0 ? QString() : tr("最多 %1 局").arg(most));
    FBands->setAccessibleDescription(tr("%1。").arg(bandsSpoken.join(tr("；"))));
}

// Made at the first call and then kept, with this window as its parent. It takes the skin data the
// window has at that moment.
TMessageForm *TRecordsWindow::ClearQuestion() {
    if (!FClearQuestion) {
        FClearQuestion = new TMessageForm(WinSkinForm1 ? WinSkinForm1->SkinData() : nullptr, this);
        FClearQuestion->setObjectName(QStringLiteral("ClearQuestion"));
        FClearQuestion->SetCaption(tr("清除记录"));
        FClearQuestion->SetText(tr("要清除全部成绩记录吗？清除后无法恢复。"));
        // No by default: clearing cannot be undone, so Enter alone must not do it.
        FClearQuestion->SetButtons({tr("是"), tr("否")}, 1);
    }
    return FClearQuestion;
}

void TRecordsWindow::ClearClick() {
    const QString title = tr("清除记录");
    const QString question = tr("要清除全部成绩记录吗？清除后无法恢复。");
    // FConfirm, when set, answers in place of the box and gets the title and the question. The box
    // has its own copies of both from ClearQuestion, so a change of wording belongs in both
    // places.
    const bool yes = FConfirm ? FConfirm(this, title, question) : AskWithABox(this);
    if (!yes) {
        return;
    }
    if (FClear) {
        FClear();
    }
    // The figures are loaded again and not just set to zero, so rounds that could not be cleared
    // still show.
    Refresh();
}

// Gives the charts the colours the skin has for edit fields. It runs once at the end of the
// constructor and again whenever a skin is loaded.
void TRecordsWindow::DressCharts() {
    const TSkinData *data = WinSkinForm1 ? WinSkinForm1->SkinData() : nullptr;
    for (TBarChart *chart : {FTimes, FBands}) {
        if (!data || !data->Loaded()) {
            // Without a loaded skin the default palette returns, so no colours of an earlier skin
            // remain.
            chart->setPalette(QPalette());
            continue;
        }
        const zumeko::SkinEdit &edit = data->Skin().edit;
        // Starting from the chart's own palette keeps the roles that are not set below.
        QPalette pal = chart->palette();
        pal.setColor(QPalette::Base, SkinColor(edit.background));
        pal.setColor(QPalette::Text, SkinColor(edit.text));
        pal.setColor(QPalette::Mid, SkinColor(edit.border));
        pal.setColor(QPalette::Highlight, SkinColor(edit.selection));
        chart->setPalette(pal);
    }
}
